// The checks of stored procedures and user functions: a missing one is
// created and granted, a changed one altered from its declaration. Nothing is
// dropped: objects of the database that no declaration names stay.
#include "platform/core/SysUtils.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/SlouceniSeznamu.h"
#include "src/installer/TextySkriptu.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"

namespace plg {

using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr StringView Prava = u"$PRAVA$";
constexpr TplgTxt HlProceduraChybi = 152;
constexpr TplgTxt HlPravaProcedury = 153;
constexpr TplgTxt HlProceduraZmenena = 154;
constexpr TplgTxt HlFunkceChybi = 155;
constexpr TplgTxt HlPravaFunkce = 156;
constexpr TplgTxt HlFunkceZmenena = 157;

}  // namespace

// The messages and grant kind in which procedures and functions differ.
struct Tx::TDruhProgramu {
  TplgTxt Chybi;
  TplgTxt PravaNoveho;
  TplgTxt Zmenen;
  TDruhGrant Grant;
};

void Tx::KontrolujUlozeneProcedury(TStringList& SLdatabaze, TStringList& SLZdrojak) {
  KontrolujProgramy(SLdatabaze, SLZdrojak, {HlProceduraChybi, HlPravaProcedury, HlProceduraZmenena, grProcedura});
}

void Tx::KontrolujUzivatelskeFunkce(TStringList& SLdatabaze, TStringList& SLZdrojak) {
  KontrolujProgramy(SLdatabaze, SLZdrojak, {HlFunkceChybi, HlPravaFunkce, HlFunkceZmenena, grFunkce});
}

// Merges the sorted source texts with the sorted catalogue texts by name. No Odeber callback is
// set here.
void Tx::KontrolujProgramy(TStringList& SLdatabaze, TStringList& SLZdrojak, const TDruhProgramu& druh) {
  SLZdrojak.Sort();
  SLdatabaze.Sort();
  TSlouceni s;
  s.NejdriveVDefinicich = false;
  s.Shoda = [&](int i, int j) {
    // Names compare exactly, case included.
    if (SLZdrojak[i] != SLdatabaze[j]) return false;
    const TStringList& definice = RadkyPolozky(SLZdrojak, i);
    // Texts are compared without their ends via TextBezKonce; a difference queues the declared
    // text turned from CREATE into ALTER.
    if (TextBezKonce(definice) != TextBezKonce(RadkyPolozky(SLdatabaze, j))) {
      PridejDoSL_UProc(SLZdrojak[i], VratHlasku(druh.Zmenen), CreateNaAlter(definice.Text()));
    }
    // The pair counts as matched whether or not the text changed.
    return true;
  };
  s.Pridej = [&](int i) {
    const String& nazev = SLZdrojak[i];
    PridejDoSL_UProc(nazev, VratHlasku(druh.Chybi), RadkyPolozky(SLZdrojak, i).Text());
    // A new object also gets its grant script, with a message that starts with the Prava marker.
    PridejDoSL_UProc(nazev, String(Prava) + VratHlasku(druh.PravaNoveho), SkriptGrant(druh.Grant, nazev));
  };
  SlucSeznamy(SLZdrojak, SLdatabaze, s);
}

}  // namespace plg
