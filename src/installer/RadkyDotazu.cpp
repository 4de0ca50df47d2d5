/*
 * Reads host query columns through their text form and runs a query with a callback for each row.
 * It also builds script text: lines joined by CR, or a stored definition cut to its CREATE
 * statement and split into a string list.
 */
#include "src/installer/RadkyDotazu.h"

#include <memory>

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Application.h"

namespace plg {

using plat::String;

String TextHodnoty(const TvQuery& q, int sloupec) { return plat::VarToStr(q.GetValue(sloupec)); }

// Goes through CisloHodnoty, so a NULL or non-numeric value counts as 0 and never as 1.
bool JeJedna(const TvQuery& q, int sloupec) { return CisloHodnoty(q, sloupec) == 1; }

int32_t CisloHodnoty(const TvQuery& q, int sloupec) {
  const plat::Variant hodnota = q.GetValue(sloupec);
  int32_t cislo = 0;
  // Any value that does not parse as a 32-bit integer (NULL, text, out of range) becomes 0, the
  // same as a stored 0.
  return plat::TryStrToInt(plat::VarToStr(hodnota), cislo) ? cislo : 0;
}

String CeleCisloZDatabaze(const TvQuery& q, int sloupec) {
  const String text = plat::VarToStr(q.GetValue(sloupec));
  int64_t cislo = 0;
  if (!plat::TryStrToInt64(text, cislo)) {
    throw plat::Exception(u"Katalog databáze vrátil místo čísla hodnotu: " + text);
  }
  // The parsed number is formatted again instead of passing the text on, so only the integer's
  // digits and sign reach the SQL.
  return plat::IntToStr(cislo);
}

void ProRadky(const Tarvos& tarvos, const String& sql, const std::function<void(const TvQuery&)>& radek) {
  for (const TvQuery q = tarvos.OpenSql(sql); !q.Eof(); q.Next()) {
    plat::Application().ProcessMessages();
    radek(q);
  }
}

String Radky(std::initializer_list<plat::StringView> radky) {
  String text;
  bool prvni = true;
  for (const plat::StringView radek : radky) {
    // CR goes only between lines: {"A","B"} gives "A\rB", one line gives itself, no lines give an
    // empty string.
    if (!prvni) text += u'\r';
    text += radek;
    prvni = false;
  }
  return text;
}

std::unique_ptr<plat::TStringList> RadkyOdCreate(const String& definice) {
  const size_t create = definice.find(u"CREATE ");
  auto radky = std::make_unique<plat::TStringList>(true);
  radky->SetText(create == String::npos ? definice : definice.substr(create));
  return radky;
}

}  // namespace plg
