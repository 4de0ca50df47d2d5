// The folder picker: the platform's file-open dialog in folder-picking mode,
// or, in the old style, the shell's folder browser under a special folder.
#pragma once

#include <cstdint>

#include "platform/ui/Component.h"

namespace plg {

// The special folders (the shell's CSIDL numbers) that the old-style browser
// may start from.
enum TRootDir : int32_t {
  rdDESKTOP = 0,
  rdPROGRAMS = 2,
  rdCONTROLS = 3,
  rdPRINTERS = 4,
  rdPERSONAL = 5,
  rdFAVORITES = 6,
  rdSTARTUP = 7,
  rdRECENT = 8,
  rdSENDTO = 9,
  rdBITBUCKET = 10,
  rdSTARTMENU = 11,
  rdDESKTOPDIRECTORY = 16,
  rdDRIVES = 17,
  rdNETWORK = 18,
  rdNETHOOD = 19,
  rdFONTS = 20,
  rdTEMPLATES = 21,
};

constexpr int32_t CsidlKorene(TRootDir root) { return static_cast<int32_t>(root); }

class TDirectoryDialogTv : public plat::TComponent {
public:
  using TComponent::TComponent;

  TRootDir RootDir = rdDRIVES;
  plat::String Title;
  // The initial folder, and the chosen one after a confirmed dialog.
  plat::String DirName;
  bool OldStyle = false;

  // True when a folder was chosen.
  bool Execute();

private:
  bool ExecuteFileDialog();
  bool ExecuteOldStyle();
};

}  // namespace plg
