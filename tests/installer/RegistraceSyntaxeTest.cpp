// Every registration script composed for the plug-in's own declarations
// parses as T-SQL, with the commands that its actions modules register. What
// the grammar cannot read is handed to it otherwise: the literal of an
// EXEC(N'...') is checked as the script it holds, and the GRANT to PUBLIC is
// left out.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "src/installer/Registrace.h"
#include "src/plugin/DokonceniDeklaraci.h"
#include "src/actions/plgSpusteniAkci.h"
#include "src/actions/plgRegistraceAkci.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;

class RegistraceSyntaxe : public InstalaceTest {};

TEST_F(RegistraceSyntaxe, ScriptsOfThePluginsOwnDeclarationsParse) {
  // What the actions modules read from the host when they are created.
  host_->Database.OnExact(u"SELECT * FROM TabHGlob",
                          sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi",
                                          u"ZarovnaniRegCislaZbozi"},
                                         {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}}}});
  DokonciTabulky();
  VytvorSeznamGUIDAkci();
  TSeznamyRegistraci seznamy;
  SkriptyPrehleduAAkci(
      seznamy, tarvos_, {{u"TabZakazka", u"_Plan", u"hvw_GTabPotZakTerminyHodiny"}},
      [this](uint8_t prehled) { return SpustAkciPrehledu(tarvos_, prehled, GUIDRegistraceAkci); },
      [this](int32_t browseID) { return SpustExtAkci(tarvos_, browseID, GUIDRegistraceAkci); });
  RegistraceHlasek(seznamy, tarvos_, {{88, u"AAAAAAAA-2222-3333-4444-555555555555", 5000088}});
  ZrusSeznamGUIDAkci();

  std::vector<String> skripty;
  for (int i = 0; i < seznamy.Skripty.Count(); ++i) RozdelExec(seznamy.Skripty[i], skripty);
  skripty.push_back(SkriptPoradiSoudku({u"Plánování", u"D'Druhý"}));

  String vse;
  for (int i = 0; i < seznamy.Skripty.Count(); ++i) vse += seznamy.Skripty[i];
  EXPECT_NE(vse.find(u"INSERT TabExtKom("), String::npos) << "no command was registered";
  EXPECT_NE(vse.find(u"MERGE INTO TabExtHlasky"), String::npos);
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "registration_scripts"), "");
}

}  // namespace
}  // namespace plg::instalace
