// The commands of the host's projects overview: the schedule of a marked
// project exported into a spreadsheet file, and the plan of the current project.
#pragma once

#include <cstdint>

#include "src/actions/plgAkce_Lumbra.h"

namespace plg {

// The two forms of the schedule, as the options window offers them.
enum TTypExportu : int32_t { kExportDleEtap = 0, kExportDleUloh = 1 };

class TdmProjekty : public TplgAkcePrehledu_Lumbra {
public:
  TdmProjekty(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);

  void ActionExpHarmExecute();
  // The overview is refreshed after the plan editor, also when it opened no window.
  void ActionEditacePlanuExecute();

  // Write the schedule of the project into the file; false when the project
  // is not found, and then no file is written.
  bool ExportDleEtap(plat::StringView FileName, int32_t IDProj, bool BezZmen);
  bool ExportDleUloh(plat::StringView FileName, int32_t IDProj, bool BezZmen);
};

// The file of a project's schedule exported on the date: the folder, a
// backslash, the number, "_TP_", yy_mm_dd and the ending of the form.
plat::String NazevSouboruHarmonogramu(plat::StringView slozka, plat::StringView cisloProjektu, plat::TDateTime datum,
                                      int32_t TypExp);

}  // namespace plg
