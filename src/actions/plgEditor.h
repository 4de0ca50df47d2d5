// The record editor of the standard New and Edit: a window on the dataset of
// the running action, named by the overview's declaration through its class
// reference. An editor class derives from TfrmPlgEditor and puts its own
// controls for the fields on TabSheetEdit1.
#pragma once

#include <functional>

#include "host/Tarvos.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "platform/ui/ToolBar.h"

namespace plg {

class TplgAkcePrehledu;
class TfrmPlgEditor;

// The class reference of an editor: builds the editor (both phases) on the
// data source of the action's dataset.
struct TplgEditorClass {
  std::function<plat::TOwned<TfrmPlgEditor>(plat::TDataSource& dataSource, TplgAkcePrehledu& akce,
                                            const Tarvos& tarvos)>
      Create;
};

// OK stores the record, unless another user holds it: such a record is only
// shown. Whatever the window leaves unstored is cancelled by the action.
// The tool bar's arrows (Ctrl+PageUp, Ctrl+PageDown) move between the pages of
// an editor that has more than one; "Original" gives the window back its
// designed size.
class TfrmPlgEditor : public plat::TForm {
public:
  TfrmPlgEditor(plat::TComponent* owner, plat::TDataSource* dataSource, TplgAkcePrehledu* akce, const Tarvos& tarvos);

  // The user changed the record: the dataset is being edited or made and is
  // modified, and a new record has a value, or an edited one a changed
  // field; or the editor has noted a change of its own.
  bool ZaznamZmenen() const;

protected:
  plat::TDataSet* DataSet() const { return dataSource_->DataSet(); }
  TplgAkcePrehledu& Akce() const { return *akce_; }
  const Tarvos& TarvosEditoru() const { return tarvos_; }
  // A change that the dataset does not show, e.g. of data kept beside it.
  void OznacZmenu() { zmeneno_ = true; }

  plat::TPageControl* PageControlEdit;
  plat::TTabSheet* TabSheetEdit1;
  plat::TPanel* PanelEdit;
  plat::TEdit* EditProFocusPredButtonOK;
  plat::TButton* ButtonOK;
  plat::TButton* ButtonStorno;
  plat::TToolBar* ToolBarEdit;
  plat::TToolButton* TBPrior;
  plat::TToolButton* TBNext;
  plat::TToolButton* tbAkce;
  plat::TActionList* AL_Nav;
  plat::TAction* A_Prior;
  plat::TAction* A_Next;
  plat::TPopupMenu* PopupMenuEdit;
  plat::TMenuItem* miOriginalniVelikost;

private:
  void VytvorNastroje();
  void FormClose(plat::TObject* sender, plat::TCloseAction& action);
  void ProvedPosun(plat::TObject* sender);
  void tbAkceClick(plat::TObject* sender);
  void miOriginalniVelikostClick(plat::TObject* sender);
  bool ZmenenaPole() const;

  plat::TDataSource* dataSource_;
  TplgAkcePrehledu* akce_;
  Tarvos tarvos_;
  bool zmeneno_ = false;
};

// The class reference of the editor class T.
template <class T>
TplgEditorClass TridaEditoru() {
  return TplgEditorClass{[](plat::TDataSource& dataSource, TplgAkcePrehledu& akce, const Tarvos& tarvos) {
    plat::TOwned<TfrmPlgEditor> editor(new T(nullptr, &dataSource, &akce, tarvos));
    editor->Initialize();
    return editor;
  }};
}

}  // namespace plg
