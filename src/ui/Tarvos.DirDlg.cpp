/*
 * Picks a folder either through the platform's open dialog in folder mode or through the old shell
 * browser under RootDir's special folder. DirName is both the starting folder and the result, and
 * it is written only when a folder was confirmed.
 */
#include "src/ui/Tarvos.DirDlg.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/win/FolderBrowser.h"

namespace plg {

namespace {

// The shell's limit for a folder's path.
constexpr size_t kMaxCesta = 260;

// The shell browser's parent window is the innermost modal form, or else the application's window.
plat::HWND AktivniOkno() {
  const plat::TCustomForm* okno = plat::InnermostModalForm();
  return okno != nullptr ? okno->Handle() : plat::Application().Handle();
}

}  // namespace

bool TDirectoryDialogTv::Execute() { return OldStyle ? ExecuteOldStyle() : ExecuteFileDialog(); }

bool TDirectoryDialogTv::ExecuteFileDialog() {
  plat::TOpenDialog dialog(Owner());
  dialog.SetOptions(dialog.Options() | plat::ofPickFolders);
  dialog.SetTitle(Title);
  dialog.SetInitialDir(DirName);
  dialog.SetFileName(DirName);
  if (!dialog.Execute()) return false;
  DirName = dialog.FileName();
  return true;
}

bool TDirectoryDialogTv::ExecuteOldStyle() {
  plat::String koren;
  // Without the special folder for RootDir, no browser is shown and nothing is chosen.
  if (!plat::SHGetSpecialFolderLocation(CsidlKorene(RootDir), koren)) return false;
  plat::String vybrany;
  if (!plat::BrowseForFolder({AktivniOkno(), Title, koren, DirName, plat::BIF_RETURNONLYFSDIRS}, vybrany)) return false;
  // An empty or over-long path counts as no choice and leaves DirName as it was.
  if (vybrany.empty() || vybrany.size() > kMaxCesta) return false;
  DirName = vybrany;
  return true;
}

}  // namespace plg
