// What the tests of the actions framework share: a declaration set with tables
// of the shapes the standard actions tell apart, a record editor that shows
// the dataset's fields in edits, and a simulated host whose log reads as the
// sequence of what the actions did.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Format.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgEditor.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/plugin/ResetProcesu.h"

namespace plg::akcetest {

using plat::String;

// A record editor with one edit per field, named "Edit" and the field name;
// what the user types goes into the field as typed text.
class TEditorTestu : public TfrmPlgEditor {
public:
  TEditorTestu(plat::TComponent* owner, plat::TDataSource* dataSource, TplgAkcePrehledu* akce, const Tarvos& tarvos)
      : TfrmPlgEditor(owner, dataSource, akce, tarvos) {
    int32_t top = 8;
    for (plat::TField* pole : DataSet()->Fields()) {
      auto* edit = new plat::TEdit(this);
      edit->SetName(u"Edit" + pole->FieldName());
      edit->SetParent(TabSheetEdit1);
      edit->SetBounds(120, top, 200, 21);
      top += 28;
      edit->OnChange = [edit, pole](plat::TObject*) {
        if (edit->Modified()) pole->SetText(edit->Text());
      };
    }
    OnShow = [this](plat::TObject*) {
      for (plat::TField* pole : DataSet()->Fields())
        plat::FindControl<plat::TEdit>(*this, u"Edit" + pole->FieldName()).SetText(pole->Text());
    };
  }

  plat::TDataSet& Data() const { return *DataSet(); }
  TplgAkcePrehledu& AkceEditoru() const { return Akce(); }
  void OznacVlastniZmenu() { OznacZmenu(); }
  // Types the text into the field's edit, as the user does.
  void Napis(const char16_t* pole, const char16_t* text) {
    plat::TypeText(plat::FindControl<plat::TEdit>(*this, String(u"Edit") + pole), text);
  }
};

inline const TplgEditorClass& EditorTestu() {
  static const TplgEditorClass trida = TridaEditoru<TEditorTestu>();
  return trida;
}

inline constexpr TplgTabulka tZaznam = static_cast<TplgTabulka>(1);
inline constexpr TplgTabulka tBezZamku = static_cast<TplgTabulka>(2);
inline constexpr TplgTabulka tVelka = static_cast<TplgTabulka>(3);
inline constexpr TplgTabulka tMimo = static_cast<TplgTabulka>(4);
inline constexpr TplgBrowse bZaznam = static_cast<TplgBrowse>(1);
inline constexpr TplgBrowse bBezZamku = static_cast<TplgBrowse>(2);
inline constexpr TplgBrowse bVelka = static_cast<TplgBrowse>(3);
inline constexpr TplgBrowse bMimo = static_cast<TplgBrowse>(4);

inline const String kGuidNovy = u"{0A6B3F10-1111-4E0B-9C11-000000000001}";
inline const String kGuidOprava = u"{0A6B3F10-1111-4E0B-9C11-000000000002}";
inline const String kGuidZrusit = u"{0A6B3F10-1111-4E0B-9C11-000000000003}";

inline TplgAtributTabulky Sloupec(const char16_t* jmeno, TplgTypAtributu typ, int16_t delka = 0,
                                  TplgNULL null = nNULL) {
  return TplgAtributTabulky{.JmenoSys = jmeno, .Typ = typ, .Delka = delka, .NULL_ = null};
}

inline std::unique_ptr<TplgTabulkaDef> Tabulka(TplgTabulka ident, const char16_t* jmeno,
                                               std::vector<TplgAtributTabulky> sloupce, uint8_t vlastnosti = 0) {
  auto t = std::make_unique<TplgTabulkaDef>();
  t->SelfIdent = ident;
  t->JmenoSys = jmeno;
  t->Atributy = std::move(sloupce);
  t->DalsiVlastnosti = vlastnosti;
  return t;
}

inline TplgVychoziNastaveniBrowse Prehled(TplgBrowse ident, const char16_t* view, TplgTabulka tabulka, String novy,
                                          String oprava, String zrusit) {
  return TplgVychoziNastaveniBrowse{.SelfIdent = ident,
                                    .HlavniTabulka = tabulka,
                                    .JmenoView = view,
                                    .DMAkceClass = &TplgAkcePrehleduTrida,
                                    .EditorClass = &EditorTestu(),
                                    .GUID_ActionNew = std::move(novy),
                                    .GUID_ActionEdit = std::move(oprava),
                                    .GUID_ActionDelete = std::move(zrusit)};
}

// GTabZaznam: every shape of column the new record and the update tell
// apart, and the lock column. GTabBezZamku: no lock column. GTabVelka: a
// 64-bit ID, and new rows not written ahead. GTabMimo: left out of the
// installation, so without standard actions.
inline DeclarationStore DeklaraceAkci() {
  TplgAtributTabulky pocet = Sloupec(u"Pocet", taInt, 0, nNOTNULL);
  pocet.ServerDEFAULT = u"0";
  TplgAtributTabulky stav = Sloupec(u"Stav", taSmallInt);
  stav.Konverze = u"0=Nový\r1=Hotový";
  TplgAtributTabulky souhrn = Sloupec(u"Souhrn", taNVarChar, 60);
  souhrn.Pocitany = u"Nazev+Kod";
  TplgAtributTabulky virtualni = Sloupec(u"Virtualni", taInt);
  virtualni.DalsiVlastnosti = dvaNeniSloupec;

  DeclarationStore s;
  s.GplgTabulky.push_back(nullptr);
  s.GplgTabulky.push_back(Tabulka(tZaznam, u"GTabZaznam",
                                  {Sloupec(u"ID", taIdentity, 0, nNOTNULL), Sloupec(u"Nazev", taNVarChar, 40, nNOTNULL),
                                   Sloupec(u"Kod", taVarChar, 10, nNOTNULL), pocet,
                                   Sloupec(u"Mnozstvi", taNumeric_19_2, 0, nNOTNULL), stav,
                                   Sloupec(u"Poznamka", taNText), souhrn, virtualni,
                                   Sloupec(u"Obrazek", taBinary, 16), Sloupec(u"Zmenil", taNVarChar, 128),
                                   Sloupec(u"DatZmeny", taDateTime), Sloupec(u"BlokovaniEditoru", taSmallInt)}));
  s.GplgTabulky.push_back(Tabulka(tBezZamku, u"GTabBezZamku",
                                  {Sloupec(u"ID", taIdentity, 0, nNOTNULL), Sloupec(u"Nazev", taNVarChar, 40)}));
  s.GplgTabulky.push_back(Tabulka(tVelka, u"GTabVelka",
                                  {Sloupec(u"ID", taIdentity64, 0, nNOTNULL), Sloupec(u"Nazev", taNVarChar, 40),
                                   Sloupec(u"BlokovaniEditoru", taSmallInt)},
                                  dvtNovyBezBlokovani));
  s.GplgTabulky.push_back(Tabulka(tMimo, u"GTabMimo", {Sloupec(u"ID", taIdentity, 0, nNOTNULL)}, dvtMimoInstalaci));

  s.GplgBrowse.push_back({});
  s.GplgBrowse.push_back(Prehled(bZaznam, u"hvw_GTabZaznam", tZaznam, kGuidNovy, kGuidOprava, kGuidZrusit));
  s.GplgBrowse.push_back(Prehled(bBezZamku, u"hvw_GTabBezZamku", tBezZamku, kGuidNovy, kGuidOprava, String()));
  s.GplgBrowse.push_back(Prehled(bVelka, u"hvw_GTabVelka", tVelka, kGuidNovy, kGuidOprava, String()));
  s.GplgBrowse.push_back(Prehled(bMimo, u"hvw_GTabMimo", tMimo, String(), String(), kGuidZrusit));
  s.GplgExtAkce.resize(1);
  return s;
}

// The process as at load, the declarations above, and a host on the view
// of GTabZaznam whose log the test reads.
class AkceTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    ResetTvurceRegistraceAkci();
    InstallDeclarations(DeklaraceAkci());
    host_->State.BrowseSysName = u"hvw_GTabZaznam";
  }
  void TearDown() override {
    ResetTvurceRegistraceAkci();
    ResetStavuProcesu();
  }

  plg::Tarvos T() const { return plg::Tarvos(host_.Get()); }

  std::unique_ptr<TplgAkcePrehleduBase> Vytvor(TplgBrowse prehled) {
    const TplgVychoziNastaveniBrowse& definice = Declarations().GplgBrowse.at(prehled);
    return definice.DMAkceClass->Create(T(), prehled, definice.EditorClass);
  }

  // Answers a statement with rows (or with nothing) and expects it.
  void Odpoved(const String& sql, sim::SimResult vysledek = sim::SimResult{}) {
    host_->Database.OnExact(sql, std::move(vysledek));
  }

  // What the actions did to the host, one line per event: "open: SELECT ...".
  std::vector<std::string> Udalosti() const {
    std::vector<std::string> udalosti;
    for (const sim::SimEvent& e : host_->Log.Events())
      udalosti.push_back(std::string(sim::EventKindName(e.Kind)) + ": " + plat::ToUtf8(e.Text));
    return udalosti;
  }

  // The user of the record editor, called once when it waits.
  void Uzivatel(std::function<void(TEditorTestu&)> akce) {
    plat::SetWindowUser([this, akce](plat::TCustomForm& form) {
      ++editoru_;
      akce(dynamic_cast<TEditorTestu&>(form));
    });
  }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  int editoru_ = 0;
};

inline std::string U8(const String& text) { return plat::ToUtf8(text); }

}  // namespace plg::akcetest
