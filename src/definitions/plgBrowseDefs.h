// Declarations that bind the plug-in's commands and windows to overviews and
// editor forms: its own overviews, actions on host overviews, overview folders
// and editor controllers.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgEnums.h"

namespace plg {

struct TplgVychoziNastaveniBrowse {
  TplgBrowse SelfIdent = bZadny;
  plat::String Jmeno{};  // "*" = the caption of the main table
  TplgTxt JmenoTxt = 0;
  TplgTabulka HlavniTabulka = tZadna;
  plat::String JmenoView{};
  plat::String DefiniceView{};
  bool Neni_v_DB = false;
  plat::String BlobTableName{};
  plat::String SELECT{};
  plat::String ORDERBY{};
  const TplgAkcePrehleduBaseClass* DMAkceClass = nullptr;
  const TplgEditorClass* EditorClass = nullptr;
  TplgSoudek Soudek = sdNeniVidet;
  TplgBrowse Predek = bZadny;
  TplgMnozinaLegislativa Legislativa{};
  plat::String Pomocnicek{};
  TplgTxt PomocnicekTxt = 0;
  plat::String AttrFor_sqlSklad{};
  plat::String AttrFor_sqlSbornik{};
  plat::String AttrFor_sqlPokladna{};
  plat::String AttrFor_sqlIDObdobi{};
  plat::String AttrFor_sqlIDMzdObd{};
  plat::String AttrFor_sqlKategorieKJ{};
  plat::String AttrFor_sqlRadaUctenek{};
  plat::String GUID_ActionNew{};  // empty = the standard action is not offered
  plat::String GUID_ActionEdit{};
  plat::String GUID_ActionDelete{};
};

struct TplgExtAkceDef {
  int32_t BrowseID = 0;  // host overview number
  const TplgAkcePrehleduBaseClass* DMAkceClass = nullptr;
  const TplgEditorClass* EditorClass = nullptr;
  plat::String GUID_ActionNew{};
  plat::String GUID_ActionEdit{};
  TplgMnozinaLegislativa Legislativa{};
};
using PplgExtAkceDef = TplgExtAkceDef*;

struct TplgSoudekDef {
  TplgSoudek SelfIdent = sdNeniVidet;
  plat::String Jmeno{};  // at most 40 characters
};

struct TplgEditorControllerDef {
  plat::String FormIdent{};
  const TplgEditorControllerBaseClass* ControllerClass = nullptr;
};

}  // namespace plg
