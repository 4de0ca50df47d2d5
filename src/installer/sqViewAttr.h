// One column of an overview registered in the host, as the host stores it in
// TabObecnyPrehled.DefAttrs: 24 fields separated by U+0001, columns separated
// by CR. Nothing is escaped; line breaks of the two multi-line fields travel
// as U+0002. The host reads this text, so it is written character for
// character as the host expects.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

class T_OP_DefiniceAtributu : public plat::TObject {
public:
  plat::String JmenoSys;
  plat::String VerejnyNazev;
  plat::String VerejnyNazevZkr;
  int32_t Sirka = 0;
  plat::String Maska;
  bool Verejny = true;
  bool Sumovat = false;
  bool ProTisk = true;
  int32_t ZobrazeniPoradi = 1024;  // 0 = not displayed
  bool Klic = false;
  bool Vyzadovany = false;
  plat::String Konverze;  // one item per line
  plat::String TarvosAttr;
  int32_t SysFiltr = 0;
  int32_t TrideniPoradi = 0;  // 0 = not sorted
  int32_t TrideniTyp = 0;     // 0 ascending, 1 descending
  bool JeToObrazek = false;
  bool ProcPruh = false;
  bool Barva = false;
  bool Stav = false;
  plat::String Skupina;
  plat::String Bublina;  // may span lines
  bool JeToRTF = false;
  bool JeToHyperLink = false;
  // Carried along but never stored.
  plat::String TYPE_NAME;
  int32_t PRECISION = 0;

  plat::String Zakoduj() const;
  // Overwrites the 24 stored fields as the host reads them: missing fields are
  // empty, a number that does not read is 0, a flag is set only by "1".
  void Dekoduj(plat::StringView aDefinice);
  // The same, but only for a text whose numbers and flags all read as written
  // (empty, a decimal number, "0" or "1"); otherwise nothing is changed and
  // `chyba` says which field is wrong.
  bool ZkusDekodovat(plat::StringView aDefinice, plat::String& chyba);
};

// The record texts of the list's descriptions joined by CR; '' for none.
void ZakodujSeznamDefinic(const plat::TStringList& seznam, plat::String& text);
// Frees the descriptions and clears the list.
void UvolniSeznamDefinic(plat::TStringList& seznam);

// Reads a DefAttrs text of the overview `prehled` into `seznam` (named by
// the columns' system names). A text with a record that does not read leaves
// `seznam` as it was and gives an error naming the overview and the record;
// '' on success.
plat::String DekodujSeznamDefinic(plat::StringView text, plat::StringView prehled, plat::TStringList& seznam);

}  // namespace plg
