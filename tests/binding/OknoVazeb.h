// A window on the maker's base with the controls that bindings take: three
// combo edits, a read-only edit, a label, a variant button, an edit after
// them, OK and Cancel, and a dataset record with the key fields. Its design
// registers whatever bindings a test asks for, through the real factories.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FieldKinds.h"
#include "platform/ui/Label.h"
#include "platform/ui/MemDataSet.h"
#include "src/binding/NapojPlg.h"
#include "src/controls/DBEditTV.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {

// The organisations list in the window: the exit check of the typed 12, as
// composed for the number column, the refill of the organisation 15 and the
// blocked-record check of it.
inline const plat::String kOvereni12 =
    u"IF EXISTS(SELECT ID FROM TabCisOrg WHERE CisloOrg=N'12' ) \r\n"
    u"  SELECT TOP 2 ID FROM TabCisOrg WHERE CisloOrg=N'12'  \r\n"
    u" ELSE \r\n"
    u"  SELECT TOP 2 ID FROM TabCisOrg WHERE  (LTRIM(CisloOrg) LIKE N'12%' )   ";
inline const plat::String kNaplneni15 = u"SELECT CisloOrg,Firma FROM TabCisOrg WHERE ID=15 ";
inline const std::string kBlokovani15 = "FROM TabCisOrg X WHERE X\\.ID=15$";

struct TOvladaceOkna {
  TComboEditTV* C1 = nullptr;
  TComboEditTV* C2 = nullptr;
  TComboEditTV* C3 = nullptr;
  plat::TEdit* Edit = nullptr;
  plat::TLabel* Label = nullptr;
  plat::TBitBtn* Varianty = nullptr;
  plat::TEdit* Dalsi = nullptr;
  plat::TButton* OK = nullptr;
  plat::TButton* Storno = nullptr;
  plat::TDataSource* Zdroj = nullptr;
  plat::TField* Klic = nullptr;
  plat::TField* Alt = nullptr;
};

class VazbaTest : public PredekTest {
protected:
  using TRegistrace = std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&)>;

  // The key field holds text or a whole number; a window is built with the
  // record open for editing and the bindings registered.
  plat::TOwned<TOknoPredka> Okno(TRegistrace registrace, bool textovyKlic = false) {
    data_.reset(new plat::TMemDataSet(nullptr));
    plat::TField* klic = textovyKlic ? static_cast<plat::TField*>(new plat::TWideStringField(*data_))
                                     : new plat::TIntegerField(*data_);
    klic->SetFieldName(u"Klic");
    auto* alt = new plat::TWideStringField(*data_);
    alt->SetFieldName(u"Alt");
    data_->Open();
    data_->Append();
    TNavrhOkna navrh;
    navrh.Navrh = [this, klic, alt](TOknoPredka& okno) {
      o_ = TOvladaceOkna{};
      o_.C1 = okno.Pridej<TComboEditTV>(u"C1");
      o_.C2 = okno.Pridej<TComboEditTV>(u"C2");
      o_.C3 = okno.Pridej<TComboEditTV>(u"C3");
      o_.Edit = okno.Pridej<plat::TEdit>(u"EditNazev");
      o_.Label = new plat::TLabel(&okno);
      o_.Label->SetName(u"LabelMJ");
      o_.Label->SetParent(&okno);
      o_.Varianty = okno.Pridej<plat::TBitBtn>(u"ButtonVarianty");
      o_.Dalsi = okno.Pridej<plat::TEdit>(u"EditDalsi");
      o_.OK = okno.Pridej<plat::TButton>(u"ButtonOK");
      o_.OK->SetDefault(true);
      o_.Storno = okno.Pridej<plat::TButton>(u"ButtonStorno");
      o_.Storno->SetCancel(true);
      o_.Storno->SetModalResult(plat::mrCancel);
      for (plat::TWinControl* c : std::initializer_list<plat::TWinControl*>{o_.C1, o_.C2, o_.C3, o_.Edit, o_.Varianty,
                                                                           o_.Dalsi, o_.OK, o_.Storno})
        c->SetTabStop(true);
      o_.Zdroj = new plat::TDataSource(&okno);
      o_.Zdroj->SetDataSet(data_.get());
      o_.Klic = klic;
      o_.Alt = alt;
    };
    navrh.PoVytvoreni = [this, registrace = std::move(registrace)](TOknoPredka& okno) {
      registrace(*okno.Napoj(), okno, o_);
    };
    return plat::CreateForm<TOknoPredka>(tarvos_, std::move(navrh));
  }

  std::vector<plat::String> Sql() const { return host_->Log.Texts(sim::SimEventKind::OpenSql); }

  TOvladaceOkna o_;
  plat::TOwned<plat::TMemDataSet> data_;
};

}  // namespace plg::testy
