// The user's side of the tree list: the in-place editor, keys, incremental
// search, copying and the text form.
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"
#include "platform/ui/TreeList.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

// The character a key press carries for Ctrl+C; DefaultKeyPress tests it before the search and the
// editor, so Ctrl+C copies instead of being typed.
constexpr char16_t CtrlC = 3;
constexpr char16_t Backspace = 8;

// Two characters per line of the text form: blanks for a node without children, "- " for an
// expanded one, "+ " for a collapsed one, so every line keeps the same width after the
// indentation.
String NodeMarker(const TTreeListNode& node) {
  if (!node.HasChildren()) return u"  ";
  return node.Expanded() ? u"- " : u"+ ";
}

}  // namespace

// The editor needs all five conditions at once: editing on, a focused node, and a focused column
// that is visible and writable.
bool TTreeList::CanEditFocusedCell() const {
  const TTreeListColumn* column = FocusedColumn();
  return editingEnabled_ && focusedNode_ != nullptr && column != nullptr && column->Visible() && !column->ReadOnly();
}

// The node and column are kept apart from the focus so the stored text goes to the cell that was
// opened. The overwrite flag makes the first typed character or Backspace replace the whole text,
// as if it were all selected.
void TTreeList::ShowEditor() {
  if (editorOpen_ || !CanEditFocusedCell()) return;
  editorNode_ = focusedNode_;
  editorColumn_ = FocusedColumn();
  editText_ = editorColumn_->EditText(editorNode_->Values(editorColumn_->Index()));
  editorOverwrite_ = true;
  editorOpen_ = true;
}

// Does nothing while the editor is closed; clearing the overwrite flag makes later keys append to
// this text.
void TTreeList::SetEditText(StringView text) {
  if (!editorOpen_) return;
  editText_ = String(text);
  editorOverwrite_ = false;
}

void TTreeList::CloseEditor() {
  editorOpen_ = false;
  editorNode_ = nullptr;
  editorColumn_ = nullptr;
  editText_.clear();
}

// ValueOfText runs before anything changes, so an EConvertError leaves the editor open with its
// text. Node and column are copied because CloseEditor clears the members, and the editor is
// closed before SetValues and OnEdited run, so a handler sees Editing() false.
void TTreeList::PostEditor() {
  if (!editorOpen_) return;
  const Variant value = editorColumn_->ValueOfText(editText_);
  TTreeListNode* node = editorNode_;
  TTreeListColumn* column = editorColumn_;
  CloseEditor();
  node->SetValues(column->Index(), value);
  if (OnEdited) OnEdited(this, node, column);
}

void TTreeList::CancelEditor() { CloseEditor(); }

// Example: opened on "12.5", typing '7' gives "7", then '3' gives "73"; Backspace right after
// opening empties the text. Control characters other than Backspace return early and keep the
// overwrite flag.
void TTreeList::EditorKey(char16_t key) {
  if (key == Backspace) {
    if (editorOverwrite_)
      editText_.clear();
    else if (!editText_.empty())
      editText_.pop_back();
  } else if (key >= 0x20) {
    if (editorOverwrite_) editText_.clear();
    editText_ += key;
  } else {
    return;
  }
  editorOverwrite_ = false;
}

// Matching is case-blind by upper-casing both sides. The first loop runs from `start`, itself
// included, to the last shown node; the second runs from the top and stops at `start`, so each
// shown node is tested at most once. Example: focus on "Beta" with text "b" keeps Beta.
TTreeListNode* TTreeList::FindFrom(TTreeListNode* start, const TTreeListColumn& column, StringView text) const {
  const String wanted = AnsiUpperCase(text);
  const int index = column.Index();
  const auto matches = [&](const TTreeListNode* node) { return AnsiUpperCase(node->Texts(index)).starts_with(wanted); };
  for (TTreeListNode* node = start; node != nullptr; node = NextVisibleNode(*node))
    if (matches(node)) return node;
  for (TTreeListNode* node = GetFirstNode(); node != nullptr && node != start; node = NextVisibleNode(*node))
    if (matches(node)) return node;
  return nullptr;
}

// On failure searchText_ is not changed, which is how a character that finds nothing is refused.
bool TTreeList::IncSearchStep(StringView text) {
  const TTreeListColumn* column = incSearchColumn_ != nullptr ? incSearchColumn_ : FocusedColumn();
  if (column == nullptr) return false;
  TTreeListNode* found = FindFrom(focusedNode_ != nullptr ? focusedNode_ : GetFirstNode(), *column, text);
  if (found == nullptr) return false;
  searchText_ = String(text);
  Focus(found);
  return true;
}

// Example: with search text "ab", typing 'x' when no node begins with "abx" leaves "ab". Backspace
// shortens the text without moving the focus.
void TTreeList::SearchKey(char16_t key) {
  if (key == Backspace) {
    if (!searchText_.empty()) searchText_.pop_back();
  } else if (key >= 0x20) {
    IncSearchStep(searchText_ + key);
  }
}

// A nullptr target, as with Up on the first shown node, does nothing. When SetFocusedNode throws
// while storing the editor's text, SelectOnly is not reached.
void TTreeList::MoveFocusTo(TTreeListNode* node) {
  if (node == nullptr) return;
  SetFocusedNode(node);
  SelectOnly(node);
}

// Only visible columns take part, and there is no wrap at either end; a focused column that is
// hidden or missing stops the move.
void TTreeList::MoveColumn(bool forward) {
  std::vector<TTreeListColumn*> visible;
  std::copy_if(columns_.begin(), columns_.end(), std::back_inserter(visible),
               [](const TTreeListColumn* c) { return c->Visible(); });
  const auto current = std::find(visible.begin(), visible.end(), FocusedColumn());
  if (current == visible.end()) return;
  if (forward && current + 1 != visible.end()) SetFocusedColumn(*(current + 1));
  if (!forward && current != visible.begin()) SetFocusedColumn(*(current - 1));
}

// While the editor is open every key is wanted, so Enter and Esc reach DefaultKeyDown instead of
// the form.
TDialogCodes TTreeList::DialogCodes() const {
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (editorOpen_ ? DLGC_WANTALLKEYS : 0);
}

void TTreeList::DoExit() {
  searchText_.clear();
  PostEditor();
  TWinControl::DoExit();
}

// With the editor open, only Up and Down go on to move the focus, which stores the editor's text
// through SetFocusedNode.
void TTreeList::DefaultKeyDown(uint16_t key, TShiftState shift) {
  if (editorOpen_) {
    if (key == VK_RETURN) PostEditor();
    if (key == VK_ESCAPE) CancelEditor();
    // The other keys move the caret within the editor.
    if (key != VK_UP && key != VK_DOWN) return;
  }
  switch (key) {
    case VK_UP:
      if (focusedNode_ != nullptr) MoveFocusTo(PreviousVisibleNode(*focusedNode_));
      break;
    case VK_DOWN: MoveFocusTo(focusedNode_ != nullptr ? NextVisibleNode(*focusedNode_) : GetFirstNode()); break;
    case VK_HOME: MoveFocusTo(GetFirstNode()); break;
    case VK_END: MoveFocusTo(LastVisibleNode()); break;
    case VK_LEFT:
    case VK_RIGHT: MoveColumn(key == VK_RIGHT); break;
    default: break;
  }
}

// The order decides what a character does: the editor takes it first, then Ctrl+C, then the
// search; with IncSearch on, typing never opens the editor.
void TTreeList::DefaultKeyPress(char16_t key) {
  if (editorOpen_) {
    EditorKey(key);
  } else if (key == CtrlC) {
    CopySelectedToClipboard();
  } else if (incSearch_) {
    SearchKey(key);
  } else if (key >= 0x20 && CanEditFocusedCell()) {
    ShowEditor();
    EditorKey(key);
  }
}

// Hidden columns leave no empty field. Example: visible columns holding "a" and "1" give the line
// "a", a tab, "1".
String TTreeList::NodesToText(const std::vector<TTreeListNode*>& nodes) const {
  TStringList lines;
  for (const TTreeListNode* node : nodes) {
    String line;
    bool first = true;
    for (const TTreeListColumn* column : columns_) {
      if (!column->Visible()) continue;
      if (!first) line += u'\t';
      line += node->Texts(column->Index());
      first = false;
    }
    lines.Add(line);
  }
  return lines.Text();
}

// Copying everything uses GetNext, so nodes under collapsed parents are copied too.
void TTreeList::CopyToClipboard(bool selectedOnly) {
  std::vector<TTreeListNode*> nodes;
  if (selectedOnly) {
    nodes = SelectedNodes();
    if (nodes.empty()) return;
  } else {
    for (TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) nodes.push_back(node);
  }
  PutOnClipboard(NodesToText(nodes));
}

void TTreeList::PutOnClipboard(StringView text) { Clipboard().SetAsText(text); }

// The column is focused before the node; a focus change that throws leaves the selection
// untouched. Click runs for a nullptr node as well.
void TTreeList::ClickCell(TTreeListNode* node, TTreeListColumn* column, TShiftState shift) {
  if (column != nullptr) SetFocusedColumn(column);
  if (node != nullptr) {
    const bool toggle = multiSelect_ && (shift & ssCtrl) != 0;
    SetFocusedNode(node);
    if (toggle)
      node->SetSelected(!node->Selected());
    else
      SelectOnly(node);
  }
  Click();
}

// Each node line is its indentation and marker, then the quoted texts of the visible columns and
// the flags focused, selected and editing.
void TTreeList::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  if (focusedColumn_ != nullptr) description.AddText(u"column", focusedColumn_->Caption());
  if (!searchText_.empty()) description.AddText(u"search", searchText_);
  String header = u"columns";
  for (const TTreeListColumn* column : columns_)
    if (column->Visible()) header += u" " + QuoteText(column->Caption());
  description.AddLine(header);
  for (const TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) {
    std::vector<String> parts;
    for (const TTreeListColumn* column : columns_)
      if (column->Visible()) parts.push_back(QuoteText(node->Texts(column->Index())));
    if (node->Focused()) parts.emplace_back(u"focused");
    if (node->Selected()) parts.emplace_back(u"selected");
    if (node == editorNode_) parts.push_back(u"editing=" + QuoteText(editText_));
    String line = Indentation(node->Level()) + NodeMarker(*node);
    for (size_t i = 0; i < parts.size(); ++i) line += (i > 0 ? u" " : u"") + parts[i];
    description.AddLine(line);
  }
}

}  // namespace plat
