// Tree lists: a grid of columns over a tree of nodes.
//
// Every node holds one value per column and shows it by the column's kind: a
// text as it is, a number through the column's display format, a date in the
// short date format (Null, Empty and the date 0 show nothing). Columns are
// components of the tree list's owner, so a form finds them by name.
//
// One node has the focus, and one column (the first visible column until
// another is focused). Without MultiSelect the selection is the focused node;
// with it, a click selects the clicked node alone, a click with Ctrl adds the
// node to the selection or takes it out, and focusing a node by the program
// leaves the selection as it is. Up and Down move the focus through the nodes
// whose parents are expanded, Home and End to the first and last of them, Left
// and Right move the focused column.
//
// With editing on, the focused cell of a visible, writable column is edited in
// place: a typed character opens the editor with that character, or the
// program opens it with the cell's text, all of it selected. Enter stores the
// text as the column's kind reads it (an empty text is Null for a number or a
// date, a text that is no number or date raises EConvertError and keeps the
// editor open) and runs OnEdited; Esc drops the text. Moving the focus to
// another cell and leaving the control store it too.
//
// Ctrl+C copies the selected nodes to the clipboard, one line of the visible
// columns' texts separated by tabs per node, every line ended by CR LF. With
// IncSearch on, typed characters make up a search text, and each one moves the
// focus to the first node, from the focused one on and then from the top, whose
// text in the searched column begins with the search text, without regard to
// case; a character with which nothing is found is refused. Backspace takes the
// last character back; any other change of focus starts a new search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ui/WinControl.h"

namespace plat {

class TTreeList;

enum TTreeListColumnKind { ckText, ckNumber, ckDate };

class TTreeListColumn : public TComponent {
public:
  explicit TTreeListColumn(TComponent* owner) : TComponent(owner) {}
  ~TTreeListColumn() override;

  TTreeList* TreeList() const { return tree_; }
  // Moves the column to the end of the tree list's columns; nullptr takes it
  // out, and the nodes lose its values.
  void SetTreeList(TTreeList* tree);
  // The position among the tree list's columns; -1 outside one.
  int Index() const;

  const String& Caption() const { return caption_; }
  void SetCaption(StringView caption) { caption_ = String(caption); }
  int32_t Width() const { return width_; }
  void SetWidth(int32_t width) { width_ = width; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TTreeListColumnKind Kind() const { return kind_; }
  void SetKind(TTreeListColumnKind kind) { kind_ = kind; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  // For numbers; see DisplayFormat.h.
  const String& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(StringView format) { displayFormat_ = String(format); }

  // The text of a value as the column shows it.
  String DisplayText(const Variant& value) const;
  // The text the editor opens with: a number without its display format.
  String EditText(const Variant& value) const;
  // The value of a text typed into the column's editor (see above).
  Variant ValueOfText(StringView text) const;

private:
  friend class TTreeList;

  TTreeList* tree_ = nullptr;
  String caption_;
  int32_t width_ = 100;
  bool visible_ = true;
  bool readOnly_ = false;
  TTreeListColumnKind kind_ = ckText;
  TAlignment alignment_ = taLeftJustify;
  String displayFormat_;
};

class TTreeListNode {
public:
  TTreeListNode(TTreeList& tree, TTreeListNode* parent) : tree_(tree), parent_(parent) {}
  TTreeListNode(const TTreeListNode&) = delete;
  TTreeListNode& operator=(const TTreeListNode&) = delete;

  TTreeList& TreeList() const { return tree_; }
  TTreeListNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeListNode* Items(int index) const;
  bool HasChildren() const { return !children_.empty(); }
  TTreeListNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  TTreeListNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
  TTreeListNode* GetNextSibling() const;
  TTreeListNode* GetPrevSibling() const;
  // The next node in tree order: each node before its children, depth first.
  TTreeListNode* GetNext() const;
  int Level() const;
  int Index() const;
  // A node after the last child.
  TTreeListNode* AddChild();

  // By the column's index; Empty where nothing was set.
  Variant Values(int column) const;
  void SetValues(int column, const Variant& value);
  String Texts(int column) const;

  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded) { expanded_ = expanded; }
  void Expand(bool recurse);
  void Collapse(bool recurse);
  // Every parent is expanded.
  bool IsVisible() const;

  bool Focused() const;
  void SetFocused(bool focused);
  bool Selected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }

  // Frees the node and its children.
  void Delete();
  void DeleteChildren();

private:
  friend class TTreeList;

  std::vector<std::unique_ptr<TTreeListNode>>& Siblings() const;
  void RemoveValue(int column);

  TTreeList& tree_;
  TTreeListNode* parent_;
  std::vector<Variant> values_;
  bool expanded_ = false;
  bool selected_ = false;
  std::vector<std::unique_ptr<TTreeListNode>> children_;
};

using TFocusedNodeChangedEvent = std::function<void(TObject* sender, TTreeListNode* previous, TTreeListNode* focused)>;
using TTreeListCellEvent = std::function<void(TObject* sender, TTreeListNode* node, TTreeListColumn* column)>;

class TTreeList : public TWinControl {
public:
  explicit TTreeList(TComponent* owner);
  ~TTreeList() override;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TTreeListColumn* Columns(int index) const;
  // A new last column, owned by the tree list's owner.
  TTreeListColumn* CreateColumn();

  // The top-level nodes.
  int Count() const { return static_cast<int>(roots_.size()); }
  TTreeListNode* Items(int index) const;
  TTreeListNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  // Every node, in tree order.
  int AbsoluteCount() const;
  TTreeListNode* AbsoluteItems(int index) const;
  // A top-level node after the last one.
  TTreeListNode* Add();
  // A node after the last child of `parent`; a top-level one for nullptr.
  TTreeListNode* AddChild(TTreeListNode* parent);
  // A node just before `sibling`; a last top-level one for nullptr.
  TTreeListNode* Insert(TTreeListNode* sibling);
  // Frees the node and its children. A focus among them moves to the node
  // that follows them, else to the one shown before them.
  void Delete(TTreeListNode* node);
  void Clear();
  void FullExpand();
  void FullCollapse();

  TTreeListNode* FocusedNode() const { return focusedNode_; }
  // A node of another tree list raises EInvalidOperation. An open editor
  // stores its text first; when that fails, the focus stays.
  void SetFocusedNode(TTreeListNode* node);
  TTreeListColumn* FocusedColumn() const;
  void SetFocusedColumn(TTreeListColumn* column);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  // The selected nodes, in tree order.
  std::vector<TTreeListNode*> SelectedNodes() const;
  int SelectionCount() const { return static_cast<int>(SelectedNodes().size()); }
  void ClearSelection();

  bool EditingEnabled() const { return editingEnabled_; }
  void SetEditingEnabled(bool enabled) { editingEnabled_ = enabled; }
  // The lines beside the top-level nodes.
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool showRoot) { showRoot_ = showRoot; }
  bool IncSearch() const { return incSearch_; }
  void SetIncSearch(bool incSearch) { incSearch_ = incSearch; }
  // The column the search reads; the focused column when none is set.
  TTreeListColumn* IncSearchColumn() const { return incSearchColumn_; }
  void SetIncSearchColumn(TTreeListColumn* column) { incSearchColumn_ = column; }
  const String& SearchText() const { return searchText_; }

  // The focused cell can be edited.
  bool CanEditFocusedCell() const;
  bool Editing() const { return editorOpen_; }
  // Opens the editor on the focused cell with its text, when it can be edited.
  void ShowEditor();
  const String& EditText() const { return editText_; }
  void SetEditText(StringView text);
  void PostEditor();
  void CancelEditor();

  // The nodes as lines of text (see above).
  String NodesToText(const std::vector<TTreeListNode*>& nodes) const;
  void CopyAllToClipboard() { CopyToClipboard(false); }
  void CopySelectedToClipboard() { CopyToClipboard(true); }

  // A click of the user on a cell; nullptr clicks beside every node. The
  // column is focused when given, then the node; OnClick follows.
  void ClickCell(TTreeListNode* node, TTreeListColumn* column, TShiftState shift);

  TFocusedNodeChangedEvent OnFocusedNodeChanged;
  TTreeListCellEvent OnEdited;

  void Describe(TControlDescription& description) const override;

protected:
  friend class TTreeListColumn;
  friend class TTreeListNode;

  // What copying does: every node, or the selected ones; the text goes
  // through PutOnClipboard. With nothing selected nothing is copied.
  virtual void CopyToClipboard(bool selectedOnly);
  virtual void PutOnClipboard(StringView text);
  // One step of the incremental search with the whole search text: true when
  // a node was found (it has the focus and the text is kept).
  virtual bool IncSearchStep(StringView text);

  TDialogCodes DialogCodes() const override;
  void DoExit() override;
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  void DefaultKeyPress(char16_t key) override;

private:
  void AttachColumn(TTreeListColumn* column);
  void DetachColumn(TTreeListColumn* column);
  TTreeListNode* InsertAt(TTreeListNode* parent, size_t position);
  std::vector<std::unique_ptr<TTreeListNode>>& ChildrenOf(TTreeListNode* parent);
  // Moves the focus without storing the editor's text.
  void Focus(TTreeListNode* node);
  void MoveFocusOutOf(const TTreeListNode& node);
  void SelectOnly(TTreeListNode* node);
  void CloseEditor();
  TTreeListNode* FindFrom(TTreeListNode* start, const TTreeListColumn& column, StringView text) const;
  void SearchKey(char16_t key);
  void EditorKey(char16_t key);
  void MoveColumn(bool forward);
  void MoveFocusTo(TTreeListNode* node);
  TTreeListNode* LastVisibleNode() const;

  std::vector<TTreeListColumn*> columns_;
  std::vector<std::unique_ptr<TTreeListNode>> roots_;
  TTreeListNode* focusedNode_ = nullptr;
  TTreeListColumn* focusedColumn_ = nullptr;
  bool multiSelect_ = false;
  bool editingEnabled_ = false;
  bool showRoot_ = true;
  bool incSearch_ = false;
  TTreeListColumn* incSearchColumn_ = nullptr;
  String searchText_;
  bool editorOpen_ = false;
  bool editorOverwrite_ = false;
  String editText_;
  TTreeListNode* editorNode_ = nullptr;
  TTreeListColumn* editorColumn_ = nullptr;
};

// The node before `node` among the nodes whose parents are expanded.
TTreeListNode* PreviousVisibleNode(const TTreeListNode& node);
// The node after `node` (and its children when collapsed) among them.
TTreeListNode* NextVisibleNode(const TTreeListNode& node);

}  // namespace plat
