// The installer window: a small splash with the plug-in's logo, a title, the
// running step and a gauge. Its first button (or, unattended, the window
// itself) runs the whole installation on the host's thread: twelve steps
// that compare one kind of database object each and let the user review
// the change scripts, the configuration's own procedure, the version record
// and the end (the host closes, or an unattended run asks for a restart).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/Tarvos.h"
#include "platform/core/StringList.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "src/installer/CteniKatalogu.h"
#include "src/installer/Registrace.h"
#include "src/runtime/Hlasky.h"

namespace plat {
class TButton;
class TGauge;
class TImage;
class TLabel;
class TPanel;
}  // namespace plat

namespace plg {

class Tx;
class TfrmInstalace;

using TplgJednaKontrola = bool (TfrmInstalace::*)();

struct TplgKrokKontroly {
  plat::String nazev;
  TplgJednaKontrola akce = nullptr;
};

class TfrmInstalace : public plat::TForm {
 public:
  static constexpr int PocetKroku = 12;

  explicit TfrmInstalace(plat::TComponent* AOwner);
  ~TfrmInstalace() override;

  // Reads the legislation, registers the steps and shows the window. An
  // unattended run that fails raises its text, so that the call fails.
  int ShowModalEx(const Tarvos& aTarvos);

  // The logo as the About dialog copies it.
  const plat::TPicture& Logo() const;

  const plat::TGauge& Gauge() const { return *ProcPruh; }

 protected:
  void WndProc(plat::TMessage& message) override;

 private:
  void VytvorOvladace();
  void FormCreate();
  void Rozvrhni();
  void FormClose(plat::TCloseAction& action);
  void FormActivate();
  void PridejKrok(TplgTxt hlaska, TplgJednaKontrola akce);
  void RegistrujKroky();

  void bOKClick();
  bool Beh();
  bool BehSUklidem();
  bool ProvedKroky(int od, int po);
  void Dokonceno();
  void Ukonci();
  void ProvedSql(const plat::String& text);
  bool ProvedKrok(int krok);
  bool ProvedKrokyTx(int od, int po);
  void ZapisVysledekInstalace(bool OK);
  void CiloveDatabaze(plat::StringView VychoziDB, plat::TStringList& seznam) const;
  void SestavCiloveDatabaze();
  void NastavCtenare();
  bool ZobrazRegistraci(plat::TStringList& zobrazeni, plat::TStringList& skripty);
  bool Revize(const std::function<bool()>& zobraz);

  // The steps.
  bool KrokZmenoveSkripty();
  bool KrokExterniAtributy();
  bool KrokTabulky();
  bool KrokAtributy();
  bool KrokUnikatniKlice();
  bool KrokIntegritniOmezeni();
  bool KrokCiziKlice();
  bool KrokTriggery();
  bool KrokIndexy();
  bool KrokPrehledyAAkce();
  bool KrokUlozeneProcedury();
  bool KrokUzivatelskeFunkce();
  // How a pass over the change scripts ended: cancelled in the review, with
  // nothing newer to take, or having taken a script or the "UNICODE" mark.
  enum class TPruchod { Zrusen, NicNevzal, Vzal };
  TPruchod ZmenoveSkriptyPruchod(plat::String& aktualni, bool& unicode);
  void PrevodDoUnicode();

  plat::TPanel* PanelPodklad;
  plat::TImage* ImageLogo;
  plat::TLabel* LabelPrihlaseni;
  plat::TLabel* LabelCoTestuji;
  plat::TPanel* PanelProcPruh;
  plat::TGauge* ProcPruh;
  plat::TButton* bOK;
  plat::TButton* bStorno;

  Tarvos FTarvos;
  bool FPracuji = false;
  std::array<TplgKrokKontroly, PocetKroku + 1> FlbKroky{};  // 1..12
  int FPocetKroku = 0;
  TCteniKatalogu* FCteni = nullptr;  // while a range of steps runs
  Tx* FLokT = nullptr;               // while a range of steps runs
  int FKrokStartTx1 = 0;
  int FKrokStartTx2 = 0;
  int FKrokKonecTx1 = 0;
  int FKrokKonecTx2 = 0;
  plat::String FAktVerze;
  plat::String FAktDB;
  plat::String FTestDB;
  bool FByloOnActivate = false;
  plat::TStringList FCiloveDB;
  std::vector<TplgDPSNExtAttr> FDPSN_ExtAttrs;  // recorded by step 2, numbered by step 10
  plat::String FPrepinani;  // the database to switch back to; empty when the run stays in one
  plat::String FChybaBehu;  // why an unattended run failed
};

// Opens the installer for the host's install commands.
void ZobrazInstalaci(const Tarvos& tarvos);

}  // namespace plg
