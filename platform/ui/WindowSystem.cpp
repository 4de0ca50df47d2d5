#include "platform/ui/WindowSystem.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "platform/win/Clipboard.h"
#include "platform/win/FolderBrowser.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Messages.h"
#include "platform/win/Windows.h"

namespace plat {

void ResetWindowSystem() {
  ResetApplication();
  ResetMessageQueue();
  ResetClipboard();
  SetWindowUser(nullptr);
  SetMessageBoxAnswerer(nullptr);
  SetFileDialogAnswerer(nullptr);
  SetFolderBrowserAnswerer(nullptr);
  SetCursorPos(0, 0);
}

}  // namespace plat
