// Reads a bitmap file back for the tests: checks the file header against the
// file and takes the pixels with the platform's reader of device-independent
// bitmaps, so that a test compares what a viewer would show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "platform/win/BmpFile.h"
#include "platform/win/Dib.h"

namespace tvtest {

inline std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A bitmap file of 24 bits per pixel without compression; an empty bitmap
// (and a test failure) for anything else.
inline plat::TBitmap ReadBmpFile(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = ReadFileBytes(file);
  constexpr size_t kSizeOffset = 2;
  constexpr size_t kBitsOffsetOffset = 10;
  constexpr uint16_t kBitCount = 24;
  plat::TIconImageLayout layout;
  const bool read = bytes.size() >= plat::kBitmapFileHeaderSize &&
                    plat::ReadBitmapInfoHeader(std::span(bytes).subspan(plat::kBitmapFileHeaderSize), layout.Header);
  EXPECT_TRUE(read) << file;
  if (!read) return {};
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(plat::ReadU32(bytes, kSizeOffset), bytes.size()) << "the size the file header gives";
  const plat::TBitmapInfoHeader& h = layout.Header;
  EXPECT_EQ(h.biSize, plat::kBitmapInfoHeaderSize);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biCompression, plat::BI_RGB);
  EXPECT_EQ(h.biBitCount, kBitCount);
  layout.Height = h.biHeight;
  layout.TableOffset = plat::kBitmapFileHeaderSize + plat::kBitmapInfoHeaderSize;
  layout.ColourOffset = plat::ReadU32(bytes, kBitsOffsetOffset);
  const uint64_t bits = plat::DibRowBytes(h.biWidth, kBitCount) * static_cast<uint64_t>(h.biHeight);
  EXPECT_EQ(h.biSizeImage, bits);
  const bool whole = h.biBitCount == kBitCount && layout.ColourOffset + bits == bytes.size();
  EXPECT_TRUE(whole) << "the colour bits end the file";
  if (!whole) return {};
  return plat::IconColourBitmap(bytes, layout);
}

}  // namespace tvtest
