/*
 * Every dialog's Execute goes through one process-wide answerer. Execute copies the answerer
 * before calling it, then adds DefaultExt to a confirmed name that lacks one.
 */
#include "platform/ui/Dialogs.h"

#include <utility>

namespace plat {

namespace {

TFileDialogAnswerer& Answerer() {
  static TFileDialogAnswerer answerer;
  return answerer;
}

bool HasExtension(StringView name) {
  const size_t dot = name.find_last_of(u'.');
  // A dot followed later by a slash or backslash belongs to a folder, so "a.b/c" has no extension.
  return dot != StringView::npos && name.find_first_of(u"\\/", dot) == StringView::npos;
}

}  // namespace

void SetFileDialogAnswerer(TFileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

bool TOpenDialog::Execute() {
  const TFileDialogAnswerer answerer = Answerer();
  if (!answerer || !answerer(*this)) return false;
  if (!defaultExt_.empty() && !fileName_.empty() && !HasExtension(fileName_)) fileName_ += u"." + defaultExt_;
  return true;
}

}  // namespace plat
