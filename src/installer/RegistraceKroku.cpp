// The smaller registrations of the step of overviews and actions, and the
// step's whole list in the order the installer runs it.
#include "platform/core/Format.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

constexpr TplgTxt HlPrehledNenalezen = 122;
constexpr TplgTxt HlPrehledyUzivAtributu = 135;
constexpr TplgTxt HlSkupinaNastroju = 136;
constexpr TplgTxt HlDoplneniSkupiny = 137;
constexpr TplgTxt HlVlastniInstalace = 138;

}  // namespace

// These run after the overviews, so that an overview registered in the same
// run already has its number.
void RegistraceEditoruExtAtributu(TSeznamyRegistraci& seznamy, const std::vector<TplgDPSNExtAttr>& atributy) {
  if (atributy.empty()) return;
  PridejNadpis(seznamy, VratHlasku(HlPrehledyUzivAtributu));
  for (const TplgDPSNExtAttr& a : atributy) {
    // Finds the overview by its view name and adds PosunUzivatelskehoPrehledu, so overview number
    // 5 gives ExtEd_BrowseID 100005. When no row has that name, the script raises the not-found
    // message with severity 16 and returns before touching TabUzivAtr.
    const String skript = Format(Radky({u"DECLARE @ExtEd_BrowseID INT",
                                        u"SELECT @ExtEd_BrowseID = Cislo + %d",
                                        u"FROM TabObecnyPrehled WHERE NazevSys = %s",
                                        u"IF @@ROWCOUNT = 0",
                                        u"BEGIN",
                                        u"RAISERROR(%s, 16, 1)",
                                        u"RETURN",
                                        u"END",
                                        u"UPDATE TabUzivAtr SET",
                                        u"ExtEd_BrowseID = @ExtEd_BrowseID",
                                        u"WHERE NazevTabulkySys = %s AND NazevAtrSys = %s"}),
                                 {PosunUzivatelskehoPrehledu, QuotedStrN(a.DPSN),
                                  QuotedStrN(Format(VratHlasku(HlPrehledNenalezen), {a.DPSN})),
                                  QuotedStrN(a.Tabulka), QuotedStrN(a.Atribut)});
    // The review entry reads as the view name, " - ", and the attribute name.
    PridejPolozku(seznamy, skript, u"$VIEW$", a.DPSN + u" - " + a.Atribut);
  }
}

void RegistraceSkupinyNastroju(TSeznamyRegistraci& seznamy) {
  PridejNadpis(seznamy, VratHlasku(HlSkupinaNastroju));
  // Inserts the group only when it is absent, so a second run leaves TabSkupinaExt as it is; %0:s
  // repeats the same quoted group literal.
  const String skript = Format(u"IF NOT EXISTS(SELECT*FROM TabSkupinaExt WHERE Skupina = %s)\r"
                               u"INSERT TabSkupinaExt(Skupina)VALUES(%0:s)",
                               {SkupinaRegistrace()});
  PridejPolozku(seznamy, skript, u"$HLASKY$", VratHlasku(HlDoplneniSkupiny));
}

void RegistraceVlastniInstalace(TSeznamyRegistraci& seznamy) {
  // An empty configuration script adds neither heading nor item.
  const String skript = PluginKonfig().VlastniInstalacniSkript();
  if (skript.empty()) return;
  PridejNadpis(seznamy, VratHlasku(HlVlastniInstalace));
  // The same message serves as the heading and as the item's text.
  PridejPolozku(seznamy, skript, u"$VLASTNI$", VratHlasku(HlVlastniInstalace));
}

void SkriptyPrehleduAAkci(TSeznamyRegistraci& seznamy, const Tarvos& tarvos,
                          const std::vector<TplgDPSNExtAttr>& atributy, const TAkcePrehleduSkript& akcePrehledu,
                          const TExtAkceSkript& extAkce) {
  // Overviews come first because the editor scripts that follow look up overview numbers and raise
  // an error when an overview is not yet registered.
  RegistracePrehledu(seznamy, akcePrehledu);
  RegistraceEditoruExtAtributu(seznamy, atributy);
  RegistraceAkciHostitele(seznamy, extAkce);
  RegistraceVazeb(seznamy);
  RegistracePoradiSoudku(seznamy);
  // RegistraceHlasek switches the host's languages while it builds its rows and sets them back, so
  // the headings added after it are read in the user's language again.
  RegistraceHlasek(seznamy, tarvos);
  RegistraceSkupinyNastroju(seznamy);
  RegistraceVlastniInstalace(seznamy);
}

}  // namespace plg
