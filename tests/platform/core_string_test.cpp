/*
 * Checks UTF-8 conversion and exception messages. ToUtf8 and FromUtf8 round-trip Czech and astral
 * text, malformed bytes and lone surrogates become U+FFFD, and what() follows Message() even after
 * SetMessage.
 */
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {
namespace {

TEST(Utf8, CzechAndAstralTextSurvivesTheRoundTrip) {
  const String text = u"Příliš žluťoučký kůň úpěl ďábelské ódy \U0001F600";
  EXPECT_EQ(ToUtf8(u"č"), "\xC4\x8D");
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(Utf8, EveryInvalidSequenceBecomesReplacementCharacters) {
  struct Case {
    const char* name;
    std::string_view bytes;
    String expected;
  };
  // Each byte of a rejected sequence can give its own U+FFFD: the overlong pair gives two, the
  // encoded surrogate three and the out-of-range sequence four. A sequence cut short gives just
  // one.
  const Case cases[] = {
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"sequence cut off at the end", "a\xC4", u"a\uFFFD"},
      {"sequence cut off by ASCII", "\xE2\x82z", u"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"byte never used", "\xFF", u"\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;
  }
}

TEST(Utf8, LoneSurrogateIsWrittenAsReplacementCharacter) {
  const String text = {u'a', static_cast<char16_t>(0xD800), u'z'};
  EXPECT_EQ(ToUtf8(text), "a\xEF\xBF\xBDz");
}

TEST(Exception, WhatFollowsTheMessageAlsoAfterSetMessage) {
  EConvertError error(u"Chybné číslo");
  EXPECT_STREQ(error.what(), "Chybné číslo");
  error.SetMessage(u"Jiná zpráva");
  EXPECT_EQ(error.Message(), u"Jiná zpráva");
  // what() returns UTF-8 bytes that SetMessage updates, rather than text fixed at construction.
  EXPECT_STREQ(error.what(), "Jiná zpráva");
}

}  // namespace
}  // namespace plat
