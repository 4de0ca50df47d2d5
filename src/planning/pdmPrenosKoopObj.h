// The transfer of a cooperation order's items into the items of a received
// invoice, offered on four host overviews: goods documents, the two
// stock-movement overviews and text items. The user picks the order and some
// of its items in the host's selection dialogs; the host's procedure moves
// them, told which row of the calling overview they go to. The four modules
// differ only in the GUID of the command and in the parameter that carries
// the current row.
#pragma once

#include "src/actions/plgAkce_Lumbra.h"

namespace plg {

class TdmPrenosKoopObj : public TplgAkcePrehledu_Lumbra {
public:
  // Cancelling either selection, or an order chosen without a key, changes
  // nothing. The overview is not refreshed afterwards.
  void ActionImportPolKoopObj2PoloFaPExecute();

protected:
  // `prikaz` has %s for the procedure and %d for the current row's ID.
  TdmPrenosKoopObj(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass,
                   const plat::String& guid, plat::StringView prikaz);

private:
  plat::String FPrikaz;
};

class TdmTabDokladyZbozi_134 : public TdmPrenosKoopObj {
public:
  TdmTabDokladyZbozi_134(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
};

class TdmTabPohybyZbozi_45 : public TdmPrenosKoopObj {
public:
  TdmTabPohybyZbozi_45(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
};

class TdmTabPohybyZbozi_74 : public TdmPrenosKoopObj {
public:
  TdmTabPohybyZbozi_74(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
};

class TdmTabOZTxtPol_1207 : public TdmPrenosKoopObj {
public:
  TdmTabOZTxtPol_1207(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
};

}  // namespace plg
