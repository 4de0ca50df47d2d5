/*
 * Builds icon images byte by byte as DIBs, with a colour table or bit-field masks where the depth
 * needs them. The images are then packed either into an .ico file or into RT_ICON and
 * RT_GROUP_ICON resources. MakeIconImage writes the header, palette, colour rows and mask rows.
 * IcoFile and AddGroupIcon share the directory-entry layout from PutEntry and differ only in what
 * follows each entry. RegisterHostIcons makes one three-size group icon per host icon name and
 * registers the whole module under the host program's name, which EnsureHostIcons checks first.
 */
#include "hostsim/SimIcons.h"

#include <algorithm>

#include "platform/core/SysUtils.h"
#include "platform/win/Dib.h"

namespace sim {

namespace {

// The reserved word, the type word and the image count come before the directory entries.
constexpr size_t kGroupHeaderSize = 6;
constexpr int32_t kLargestSide = 256;
constexpr uint16_t kIconType = 1;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kMaxPaletteBits = 8;
constexpr char16_t kHostProgram[] = u"Tarvos.exe";

// Writes one colour-table entry in the DIB order blue, green, red, reserved. The TColor keeps red
// in its low byte.
void PutColour(std::vector<uint8_t>& out, plat::TColor colour) {
  out.push_back(static_cast<uint8_t>(colour >> 16));
  out.push_back(static_cast<uint8_t>(colour >> 8));
  out.push_back(static_cast<uint8_t>(colour));
  out.push_back(0);
}

// The directory's side byte holds 1 to 255; any side of 256 or more is stored as 0.
uint8_t SideByte(int32_t side) { return side >= kLargestSide ? 0 : static_cast<uint8_t>(side); }

// The pixel's value in the image's depth: index 1 of the colour table for the
// palette depths, the colour itself for the others.
uint32_t Value(plat::TColor colour, uint16_t bitCount, bool opaque) {
  // Bits 0-7 of the TColor are red, 8-15 green and 16-23 blue. At 16 bits each channel keeps its
  // top five bits, so red 0xFF gives 31 << 10 = 0x7C00.
  const uint32_t r = colour & 0xFF;
  const uint32_t g = (colour >> 8) & 0xFF;
  const uint32_t b = (colour >> 16) & 0xFF;
  switch (bitCount) {
    case 1:
    case 4:
    case 8: return 1;
    case 16: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    case 24: return (r << 16) | (g << 8) | b;
    // At 32 bits the alpha byte is 0xFF when opaque and 0 for the transparent top row.
    default: return (opaque ? kOpaque : 0) | (r << 16) | (g << 8) | b;
  }
}

void PutRow(std::vector<uint8_t>& out, int32_t side, uint16_t bitCount, uint32_t value) {
  // Each row is sized to the DIB row size and starts zeroed, so the padding bytes stay 0.
  std::vector<uint8_t> row(static_cast<size_t>(plat::DibRowBytes(side, bitCount)), 0);
  for (int32_t x = 0; x < side; ++x) {
    const size_t bit = static_cast<size_t>(x) * bitCount;
    if (bitCount <= kMaxPaletteBits) {
      // Palette pixels are packed from the high bits down. At 4 bits, pixel 0 lands in the high
      // nibble (shift 4) and pixel 1 in the low one (shift 0). At 1 bit, pixel 0 is 0x80.
      row[bit / 8] |= static_cast<uint8_t>(value << (8 - bitCount - bit % 8));
      continue;
    }
    // Wider pixels are written least significant byte first, so a 24-bit value (r << 16) | (g <<
    // 8) | b is stored as blue, green, red.
    for (size_t i = 0; i < bitCount / 8u; ++i) row[bit / 8 + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  out.insert(out.end(), row.begin(), row.end());
}

// The part of a directory entry that .ico files and group icons share.
void PutEntry(std::vector<uint8_t>& out, const TSimIconImage& image) {
    // Writes width, height, colour count 0 and reserved 0, then one plane, the depth and the byte
    // size of the image data.
    out.push_back(SideByte(image.Side));
    out.push_back(SideByte(image.Side));
    out.push_back(0);
    out.push_back(0);
    plat::AppendU16(out, 1);
    plat::AppendU16(out, image.BitCount);
    plat::AppendU32(out, static_cast<uint32_t>(image.Data.size()));
}

}  // namespace

TSimIconImage MakeIconImage(int32_t side, uint16_t bitCount, plat::TColor colour, bool bitFields) {
  TSimIconImage image{side, bitCount, {}};
  std::vector<uint8_t>& d = image.Data;
  plat::AppendU32(d, plat::kBitmapInfoHeaderSize);
  plat::AppendU32(d, static_cast<uint32_t>(side));
  // The height is doubled because an icon DIB holds the colour rows and the mask rows together.
  plat::AppendU32(d, static_cast<uint32_t>(side * 2));
  plat::AppendU16(d, 1);
  plat::AppendU16(d, bitCount);
  plat::AppendU32(d, bitFields ? plat::BI_BITFIELDS : plat::BI_RGB);
  // Image size, both resolutions and both colour counts stay 0.
  for (int i = 0; i < 5; ++i) plat::AppendU32(d, 0);
  if (bitCount <= kMaxPaletteBits) {
    PutColour(d, plat::clBlack);
    PutColour(d, colour);
    // Entry 0 is black, entry 1 is the colour the pixels use, and the rest of the 2, 16 or 256
    // entries are white.
    for (uint32_t i = 2; i < (1u << bitCount); ++i) PutColour(d, plat::clWhite);
  } else if (bitFields) {
    const bool rgb555 = bitCount == 16;
    // Masks are 5-5-5 at 16 bits and 8-8-8 otherwise, matching what Value produces.
    plat::AppendU32(d, rgb555 ? 0x7C00u : 0xFF0000u);
    plat::AppendU32(d, rgb555 ? 0x03E0u : 0x00FF00u);
    plat::AppendU32(d, rgb555 ? 0x001Fu : 0x0000FFu);
  }
  // Rows go from the bottom up: the top row is the last.
  for (int32_t y = 0; y < side; ++y) PutRow(d, side, bitCount, Value(colour, bitCount, y + 1 < side));
  // This is the 1-bit AND mask: 0 keeps a pixel and 1 makes it transparent. Only the last stored
  // row, which is the top one, is set.
  for (int32_t y = 0; y < side; ++y) PutRow(d, side, 1, y + 1 < side ? 0 : 1);
  return image;
}

std::vector<uint8_t> IcoFile(std::span<const TSimIconImage> images) {
  std::vector<uint8_t> out;
  plat::AppendU16(out, 0);
  plat::AppendU16(out, kIconType);
  plat::AppendU16(out, static_cast<uint32_t>(images.size()));
  // Each .ico directory entry is 16 bytes: the 12 from PutEntry plus a 4-byte offset. With two
  // images, the first starts at 6 + 32 = 38 and the second at 38 plus the first's size.
  uint32_t offset = static_cast<uint32_t>(kGroupHeaderSize + 16 * images.size());
  for (const TSimIconImage& image : images) {
    PutEntry(out, image);
    plat::AppendU32(out, offset);
    offset += static_cast<uint32_t>(image.Data.size());
  }
  for (const TSimIconImage& image : images) out.insert(out.end(), image.Data.begin(), image.Data.end());
  return out;
}

void AddGroupIcon(plat::TResourceModule& module, const plat::TResourceName& name,
                  std::span<const TSimIconImage> images, int32_t& nextId) {
  std::vector<uint8_t> group;
  plat::AppendU16(group, 0);
  plat::AppendU16(group, kIconType);
  plat::AppendU16(group, static_cast<uint32_t>(images.size()));
  for (const TSimIconImage& image : images) {
    PutEntry(group, image);
    // Group entries end in a 2-byte resource id instead of an offset. nextId is shared by
    // reference, so ids stay unique across every group added to the module.
    plat::AppendU16(group, static_cast<uint32_t>(nextId));
    module.Add(plat::RT_ICON, nextId++, image.Data);
  }
  module.Add(plat::RT_GROUP_ICON, name, std::move(group));
}

// The list is built once, on the first call, and the same vector is returned afterwards.
const std::vector<plat::String>& HostIconNames() {
  static const std::vector<plat::String> names = [] {
    const plat::String all =
        u"MAINICON X_CHECKGRAY X_NOTCHECKED X_CHECKED X_USER X_USERS X_REFRESH X_NASTAV X_PRINT X_PREVIEW "
        u"X__VYKRICNIK X_INFO X_FAVORITES X_TREEHIDE X_TREESHOW X_NEWWINDOW X_NEW X_EDIT X_DELETE X_PRENOS "
        u"X_PRENOSMULTI X_FOLDER X_FOLDER1 X_FOLDER2 X_FOLDER3 X_FOLDERS X_SERVER X_DATABASE X_SOUDEK "
        u"X_DATABASESEDA X_FONTSIZE X_SPECIAL X_SCREEN X_CALENDAR X_FILTRON X_FILTROFF X_ASC X_DESC "
        u"X_FOLDERDOC X_SKLADY X_TIMER X_TABULKA X_TABULKY X_ATRIBUT X_STOREDPROC X_TRIGGER X_CHANGE "
        u"X_DBCHANGE X_HELP X_LOCK X_MONITOR X_GENHTML X_DBPRIOR X_DBNEXT X_TRIDENI X_EXCEL X_WORD X_SYSTEM "
        u"X_SYSTEMFAVORITES X_NEWWINDOWSYSTEM X_EMPTY X_INFOFOLDER X_SQLSERVERRUN X_REPORTBUILDER X_GLOBUS "
        u"X_IMPORT X_CHAR X_INTEGER X_NUMERIC X_BINARY X_BACKUP X_KRIZ X_OK X_AGON X_AGOFF X_ZAMEK "
        u"X_KONTAKTY X_OUTLOOK X_DISK X_WEB X_CALC X_POPUPMENU X_ECOMMERCE X_PREVOD1 X_PREVOD2 X_PREVOD3 "
        u"X_PREVOD4 X_VYBER X_GEN X_OPAKOVANA X_OPEN X_SESTAVY X_WIZARD X_XSL X_DBMAINT X_SEND X_SUMA X_TEL "
        u"X_DATABASEEXT X_PLUS X_MINUS X_OOOCALC X_DEVEXPRESS X_SAVE X_GRAF X_BARVENI X_OBRAZEK X_FOLDEREXT "
        u"X_KONTINGENCNI_TABULKA X_MASTER_DETAIL X_SDAC X_EUREKALOG X_PDFBLACKBOX X_GNOSTICE X_ZAMEKVELKY "
        u"X_RETEZ X_SKUPINA X_LAYOUTGROUP X_PREHLEDY X_WORKFLOW X_STAVDOKLADU0 X_STAVDOKLADU1 X_STAVDOKLADU2 "
        u"X_STAVDOKLADU3 X_STAVDOKLADU4 X_STAVDOKLADU5 X_STAVDOKLADU6 X_STAVDOKLADU7 X_DATASKOP X_LAYOUT "
        u"X_RSS X_BACK X_TEECHART X_STAVDOKLADU8 X_STAVDOKLADU9 X_STAVDOKLADU10 X_STAVDOKLADU11 "
        u"X_STAVDOKLADU12 X_STAVDOKLADU13 X_ADDALL X_ADDSEL X_DELALL X_DELSEL X_MOVEUP X_MOVEDOWN X_FIND "
        u"X_QRCODE X_CODE X_INTERNET X_FILLCOLOR X_TYPOGRAPHY X_TEXTCOLOR X_SUPERSCRIPT X_SUBSCRIPT "
        u"X_STRIKETHROUGH X_UNDERLINE X_ITALIC X_BOLD";
    // Splits at single spaces. When no space remains, find's npos is clipped to the size, the last
    // name is taken and start moves past the end.
    std::vector<plat::String> list;
    size_t start = 0;
    while (start < all.size()) {
      const size_t end = std::min(all.find(u' ', start), all.size());
      list.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return list;
  }();
  return names;
}

plat::HMODULE RegisterHostIcons(std::span<const plat::String> missing) {
  static constexpr int32_t kSides[] = {16, 24, 32};
  plat::TResourceModule module;
  int32_t nextId = 1;
  // The colour advances before the missing check, so each name's colour depends only on its place
  // in the list. The first gets 0x040709, and leaving names out does not change the others'.
  plat::TColor colour = 0x010203;
  for (const plat::String& name : HostIconNames()) {
    colour += 0x030507;
    if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
    std::vector<TSimIconImage> images;
    // Every image is 32 bits. Each group's three images take three consecutive ids: 1-3 for the
    // first registered name, 4-6 for the next.
    for (int32_t side : kSides) images.push_back(MakeIconImage(side, 32, colour));
    AddGroupIcon(module, name, images, nextId);
  }
  return plat::RegisterResourceModule(kHostProgram, std::move(module), true);
}

void EnsureHostIcons() {
  // A module already registered under the host program's name is left as it is, so building
  // several hosts registers the icons once.
  if (plat::GetModuleHandle(kHostProgram) == 0) RegisterHostIcons();
}

}  // namespace sim
