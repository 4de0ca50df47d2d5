// The common file dialogs. There is no screen: a test or a host installs an
// answerer that sees each dialog, chooses the file (or cancels); with none
// installed every dialog is cancelled.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/Component.h"

namespace plat {

using TOpenOptions = uint32_t;
constexpr TOpenOptions ofOverwritePrompt = 0x0001;
constexpr TOpenOptions ofHideReadOnly = 0x0002;
constexpr TOpenOptions ofAllowMultiSelect = 0x0004;
constexpr TOpenOptions ofPathMustExist = 0x0008;
constexpr TOpenOptions ofFileMustExist = 0x0010;
constexpr TOpenOptions ofEnableSizing = 0x0020;
// The dialog chooses a folder, not a file; FileName is the folder.
constexpr TOpenOptions ofPickFolders = 0x0040;

class TOpenDialog : public TComponent {
public:
  using TComponent::TComponent;

  // The chosen file after a confirmed dialog, and the file offered before.
  const String& FileName() const { return fileName_; }
  void SetFileName(StringView name) { fileName_ = String(name); }
  // Added to a chosen name that has no extension.
  const String& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(StringView ext) { defaultExt_ = String(ext); }
  // Pairs of a description and a mask, all separated by "|".
  const String& Filter() const { return filter_; }
  void SetFilter(StringView filter) { filter_ = String(filter); }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const String& InitialDir() const { return initialDir_; }
  void SetInitialDir(StringView dir) { initialDir_ = String(dir); }
  const String& Title() const { return title_; }
  void SetTitle(StringView title) { title_ = String(title); }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions options) { options_ = options; }

  virtual bool IsSaveDialog() const { return false; }
  // Shows the dialog; true when the user chose a file.
  bool Execute();

private:
  String fileName_;
  String defaultExt_;
  String filter_;
  int filterIndex_ = 1;
  String initialDir_;
  String title_;
  TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
};

class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;

  bool IsSaveDialog() const override { return true; }
};

// Sets the dialog's FileName and returns true to confirm, or returns false to
// cancel.
using TFileDialogAnswerer = std::function<bool(TOpenDialog& dialog)>;
void SetFileDialogAnswerer(TFileDialogAnswerer answerer);

}  // namespace plat
