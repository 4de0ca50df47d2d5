/*
 * Checks conversion between String and single-byte code pages. ToCodePage and FromCodePage
 * round-trip Czech text through 1250, and ToAnsi, FromAnsi and kAnsiCodePage give the same bytes
 * as 1250. Characters a page cannot hold become '?' in either direction, kUtf8CodePage yields
 * UTF-8, and an unknown page number raises EConvertError.
 */
#include <gtest/gtest.h>

#include "platform/core/CodePage.h"
#include "platform/core/Exception.h"

namespace plat {
namespace {

const String kCzech = u"Příliš žluťoučký kůň úpěl ďábelské ódy";

TEST(CodePage, Windows1250HoldsCzech) {
  const std::string bytes = ToCodePage(kCzech, 1250);
  // Equal sizes show that each UTF-16 unit of the Czech text becomes exactly one byte in 1250.
  EXPECT_EQ(bytes.size(), kCzech.size());
  EXPECT_EQ(bytes.substr(0, 6), "P\xF8\xEDli\x9A");
  EXPECT_EQ(FromCodePage(bytes, 1250), kCzech);
  EXPECT_EQ(ToAnsi(kCzech), bytes);
  EXPECT_EQ(FromAnsi(bytes), kCzech);
  EXPECT_EQ(ToCodePage(kCzech, kAnsiCodePage), bytes);
}

TEST(CodePage, OtherWindowsCodePages) {
  EXPECT_EQ(FromCodePage("\x80", 1252), u"€");
  EXPECT_EQ(FromCodePage("\xC0", 1251), u"А");
  EXPECT_EQ(ToCodePage(u"Grüße", 1252), "Gr\xFC\xDF" "e");
}

TEST(CodePage, WhatTheCodePageCannotHoldBecomesQuestionMark) {
  // The BMP character and the astral emoji each give a single '?', though the emoji is a surrogate
  // pair of two units, so the bytes come out shorter than the text.
  EXPECT_EQ(ToCodePage(u"a中b\U0001F600c", 1250), "a?b?c");
  const String loneSurrogate = {u'a', static_cast<char16_t>(0xDC00), u'b',
                                static_cast<char16_t>(0xD800)};
  // Each lone surrogate, whether low or high and wherever it sits, becomes its own '?'.
  EXPECT_EQ(ToCodePage(loneSurrogate, 1250), "a?b?");
  EXPECT_EQ(ToCodePage(u"ř", 1252), "?");
  // 0x81 has no character in Windows-1250.
  EXPECT_EQ(FromCodePage("a\x81z", 1250), u"a?z");
}

TEST(CodePage, Utf8IsCodePage65001) {
  EXPECT_EQ(ToCodePage(u"kůň", kUtf8CodePage), "k\xC5\xAF\xC5\x88");
  EXPECT_EQ(FromCodePage("k\xC5\xAF\xC5\x88", kUtf8CodePage), u"kůň");
}

TEST(CodePage, UnknownCodePageRaises) {
  EXPECT_THROW(ToCodePage(u"x", 12345), EConvertError);
  EXPECT_THROW(FromCodePage("x", -7), EConvertError);
}

}  // namespace
}  // namespace plat
