/*
 * Splits 64-bit versions into major, minor and build, formats them as text and names SQL Server
 * releases from their version number. It also reads the version recorded in the host's database
 * and compares it with the plug-in's own. FormatujVerzi builds every text form from the three
 * parts, and VratVerziPluginu applies it to VerzePluginu. PorovnejVerzi compares the stored text
 * with the 12-digit form. EfektivniMinimumTarvosu picks the configured minimum for the host's
 * major line and never returns less than the framework's floor for that line.
 */
#include "src/runtime/plgVerze.h"

#include <array>
#include <utility>

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Variant.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

// Example: 0x020020251106 gives major 0x02 (bits 40-47), minor 0x00 (bits 32-39) and build
// 0x20251106 (low 32 bits).
uint8_t Major(int64_t verze) { return static_cast<uint8_t>(static_cast<uint64_t>(verze) >> 40); }
uint8_t Minor(int64_t verze) { return static_cast<uint8_t>(static_cast<uint64_t>(verze) >> 32); }
uint32_t Build(int64_t verze) { return static_cast<uint32_t>(static_cast<uint64_t>(verze)); }

struct VydaniSQLServeru {
  int32_t prah;
  const char16_t* jmeno;
};

// The thresholds are sorted from highest to lowest, because JmenoSQLServeru returns the first one
// not above the version. A new release must be inserted in order.
constexpr std::array<VydaniSQLServeru, 26> VydaniSQL = {{
    {0x0C000000, u"2014"},        {0x0B0013C2, u"2012 SP2"},    {0x0B000BB8, u"2012 SP1"},
    {0x0B000000, u"2012"},        {0x0A321770, u"2008 R2 SP3"}, {0x0A320FA0, u"2008 R2 SP2"},
    {0x0A3209C4, u"2008 R2 SP1"}, {0x0A320000, u"2008 R2"},     {0x0A001770, u"2008 SP4"},
    {0x0A00157C, u"2008 SP3"},    {0x0A000FA0, u"2008 SP2"},    {0x0A0009E3, u"2008 SP1"},
    {0x0A000000, u"2008"},        {0x09000FC3, u"2005 SP3"},    {0x09000BE2, u"2005 SP2"},
    {0x090007FF, u"2005 SP1"},    {0x09000000, u"2005"},        {0x080007F7, u"2000 SP4"},
    {0x080002F8, u"2000 SP3"},    {0x08000216, u"2000 SP2"},    {0x08000180, u"2000 SP1"},
    {0x07320000, u"2000"},        {0x07000427, u"7.00 SP4"},    {0x070003C1, u"7.00 SP3"},
    {0x0700034A, u"7.00 SP2"},    {0x070002BB, u"7.00 SP1"},
}};

constexpr int64_t PodlahaOd3 = SlozVerzi(0x300, 0x20170300);

}  // namespace

// Two lowercase hex digits with a leading zero dropped: 0x02 gives "2", 0x00 gives "0", and 0x20
// gives "20".
String HexBajtu(uint8_t bajt) {
  String text = Format(u"%.2x", {static_cast<int>(bajt)});
  if (text.size() > 1 && text[0] == u'0') text.erase(0, 1);
  return text;
}

// For 0x020020251106: druh 0 gives "2.0", 3 gives "20251106", 4 gives "2.0.2025.1106", 5 adds " -
// UNICODE 12.0" to that, and 6 gives "020020251106". Any druh above 6 gives an empty text.
String FormatujVerzi(uint8_t druh, int64_t verze) {
  const String a = HexBajtu(Major(verze));
  const String b = HexBajtu(Minor(verze));
  const String c = Format(u"%.8x", {Build(verze)});
  const auto ctyrDilna = [&] { return Format(u"%s.%s.%s.%s", {a, b, c.substr(0, 4), c.substr(4)}); };
  switch (druh) {
    case 0: return Format(u"%s.%s", {a, b});
    case 1: return a;
    case 2: return b;
    case 3: return c;
    case 4: return ctyrDilna();
    case 5: return ctyrDilna() + u" - UNICODE" + u" 12.0";
    case 6: return Format(u"%.12x", {verze});
    default: return String();
  }
}

String VratVerziPluginu(uint8_t druh) { return FormatujVerzi(druh, VerzePluginu); }

String JmenoSQLServeru(int32_t verze) {
  for (const auto& vydani : VydaniSQL) {
    if (verze >= vydani.prah) return Format(u"MS SQL Server %s", {vydani.jmeno});
  }
  // A version below every threshold is named as release 7.00.
  return Format(u"MS SQL Server %s", {u"7.00"});
}

String NactiVerziZDB(const Tarvos& tarvos, bool& zmenyOK) {
  // The first argument serves twice, with %0:s reusing it. Without a row for the plug-in, the
  // query still returns one row: the all-zero placeholder text and flag 0.
  const TvQuery q = tarvos.OpenSql(Format(
      u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=%s)\r"
      u"SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=%0:s\r"
      u"ELSE\r"
      u"SELECT %s, CAST(0 AS INT)",
      {QuotedStrN(PluginKonfig().PluginSystemoveJmeno()), QuotedStrN(u"000000000000")}));
  // A NULL flag is no 1: the installation counts as unfinished, so the
  // installer's own commands still run and can repair it.
  const plat::Variant dokonceno = q.GetValue(1);
  zmenyOK = !plat::VarIsNull(dokonceno) && dokonceno.AsInteger() == 1;
  // A row without a version is an installation that never recorded one: it
  // reads as older than any version, not as a failed conversion.
  return plat::VarToStr(q.GetValue(0));
}

uint8_t PorovnejVerzi(const String& verzeDB) {
  const String vlastni = VratVerziPluginu(6);
  // Equal texts match regardless of case. Otherwise, two 12-digit hex texts of the same case order
  // as their values, and an empty text counts as older.
  if (plat::SameText(verzeDB, vlastni)) return VerzeShodna;
  return verzeDB > vlastni ? VerzeVDBNovejsi : VerzeVDBStarsi;
}

int64_t EfektivniMinimumTarvosu(int64_t verzeTarvosu) {
  return EfektivniMinimumTarvosu(verzeTarvosu, PluginKonfig().PluginMinimalniPozadovanaVerzeTarvosu(),
                                 PluginKonfig().PluginMinimalniPozadovanaVerzeTarvosu_ver3());
}

// The floor is chosen by the host's own major version, not the configured one. Example: a host of
// major 3 with a configured minimum below the floor gets the floor.
int64_t EfektivniMinimumTarvosu(int64_t verzeTarvosu, int64_t minimum, int64_t minimumVer3) {
  const bool odVerze3 = Major(verzeTarvosu) >= 3;
  const int64_t nastaveno = odVerze3 ? minimumVer3 : minimum;
  const int64_t podlaha = odVerze3 ? PodlahaOd3 : PodlahaTarvosuPred3;
  return nastaveno < podlaha ? podlaha : nastaveno;
}

}  // namespace plg
