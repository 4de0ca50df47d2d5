// The tree list's columns, nodes, focus and selection; the user's side of it
// (editing, keys, search, copying) is in TreeListInput.cpp.
#include "platform/ui/TreeList.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/DisplayFormat.h"

namespace plat {

namespace {

// Returned rather than thrown, so call sites read as throw IndexError(index).
EInvalidOperation IndexError(int index) { return EInvalidOperation(Format(u"List index out of bounds (%d)", {index})); }

// A node counts as inside itself; a null node is inside nothing.
bool IsInside(const TTreeListNode* node, const TTreeListNode* ancestor) {
  for (const TTreeListNode* n = node; n != nullptr; n = n->Parent())
    if (n == ancestor) return true;
  return false;
}

// Null passes, since callers use it for the root level or for no node.
void CheckOwnNode(const TTreeList& tree, const TTreeListNode* node) {
  if (node != nullptr && &node->TreeList() != &tree) throw EInvalidOperation(u"The node belongs to another tree list");
}

}  // namespace

// Columns

TTreeListColumn::~TTreeListColumn() { SetTreeList(nullptr); }

// Detaching from the old tree first keeps both trees' column lists consistent; the destructor
// passes null to detach only.
void TTreeListColumn::SetTreeList(TTreeList* tree) {
  if (tree == tree_) return;
  if (tree_ != nullptr) tree_->DetachColumn(this);
  tree_ = tree;
  if (tree_ != nullptr) tree_->AttachColumn(this);
}

int TTreeListColumn::Index() const {
  if (tree_ == nullptr) return -1;
  const auto& columns = tree_->columns_;
  // The position in the tree's column list, which is also the slot of the column's value in each
  // node.
  return static_cast<int>(std::find(columns.begin(), columns.end(), this) - columns.begin());
}

String TTreeListColumn::DisplayText(const Variant& value) const {
  // Null and empty values show as empty text for every kind of column.
  if (VarIsNull(value) || VarIsEmpty(value)) return String();
  double number = 0;
  TDateTime date = 0;
  switch (kind_) {
    case ckNumber:
      if (value.TryAsDouble(number)) return FormatDisplayNumber(displayFormat_, number);
      break;
    case ckDate:
      // A date of 0 shows as empty text.
      if (value.TryAsDateTime(date)) return date == 0 ? String() : FormatDateTime(FormatSettings().ShortDateFormat, date);
      break;
    case ckText: break;
  }
  // A value that does not convert to the column's kind falls back to its plain string.
  return VarToStr(value);
}

String TTreeListColumn::EditText(const Variant& value) const {
  double number = 0;
  // Numbers are edited through FloatToStr rather than the display format, so the editor shows the
  // number without the column's display formatting.
  if (kind_ == ckNumber && !VarIsNull(value) && !VarIsEmpty(value) && value.TryAsDouble(number))
    return FloatToStr(number);
  return DisplayText(value);
}

Variant TTreeListColumn::ValueOfText(StringView text) const {
  // Text columns keep the text as typed; other kinds are trimmed, and blank text becomes Null.
  if (kind_ == ckText) return Variant(text);
  const String trimmed = Trim(text);
  if (trimmed.empty()) return Null();
  if (kind_ == ckNumber) return Variant(StrToFloat(trimmed));
  return VarFromDateTime(StrToDate(trimmed));
}

// Nodes

TTreeListNode* TTreeListNode::Items(int index) const {
  if (index < 0 || index >= Count()) throw IndexError(index);
  return children_[static_cast<size_t>(index)].get();
}

// Root nodes have no parent, so their siblings are the tree's list of roots.
std::vector<std::unique_ptr<TTreeListNode>>& TTreeListNode::Siblings() const { return tree_.ChildrenOf(parent_); }

int TTreeListNode::Index() const {
  const auto& siblings = Siblings();
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [&](const std::unique_ptr<TTreeListNode>& own) { return own.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

TTreeListNode* TTreeListNode::GetNextSibling() const {
  const auto& siblings = Siblings();
  // Index scans the sibling list, so each step costs time linear in the number of siblings.
  const size_t next = static_cast<size_t>(Index()) + 1;
  return next < siblings.size() ? siblings[next].get() : nullptr;
}

TTreeListNode* TTreeListNode::GetPrevSibling() const {
  const int index = Index();
  return index > 0 ? Siblings()[static_cast<size_t>(index - 1)].get() : nullptr;
}

// Depth-first order: the first child, else the next sibling of this node or of the nearest
// ancestor that has one; for A with children B and C, then D, the order is A, B, C, D.
TTreeListNode* TTreeListNode::GetNext() const {
  if (TTreeListNode* child = GetFirstChild()) return child;
  for (const TTreeListNode* node = this; node != nullptr; node = node->parent_)
    if (TTreeListNode* sibling = node->GetNextSibling()) return sibling;
  return nullptr;
}

int TTreeListNode::Level() const {
  int level = 0;
  for (const TTreeListNode* node = parent_; node != nullptr; node = node->parent_) ++level;
  return level;
}

TTreeListNode* TTreeListNode::AddChild() { return tree_.AddChild(this); }

Variant TTreeListNode::Values(int column) const {
  if (column < 0 || column >= tree_.ColumnCount()) throw IndexError(column);
  // Values are stored sparsely: a valid column past the stored ones reads as an empty Variant.
  return static_cast<size_t>(column) < values_.size() ? values_[static_cast<size_t>(column)] : Variant();
}

void TTreeListNode::SetValues(int column, const Variant& value) {
  if (column < 0 || column >= tree_.ColumnCount()) throw IndexError(column);
  // Grows the store to reach the column, e.g. setting column 3 on a node with no values makes room
  // for four.
  if (static_cast<size_t>(column) >= values_.size()) values_.resize(static_cast<size_t>(column) + 1);
  values_[static_cast<size_t>(column)] = value;
}

// Columns throws for a bad index before Values is read.
String TTreeListNode::Texts(int column) const { return tree_.Columns(column)->DisplayText(Values(column)); }

void TTreeListNode::RemoveValue(int column) {
  // Erasing shifts later columns' values down one slot, matching the erase from the tree's column
  // list; every descendant is treated the same.
  if (static_cast<size_t>(column) < values_.size()) values_.erase(values_.begin() + column);
  for (auto& child : children_) child->RemoveValue(column);
}

void TTreeListNode::Expand(bool recurse) {
  // A node without children is never marked expanded, though its descendants are still visited
  // when recursing.
  if (HasChildren()) expanded_ = true;
  if (recurse)
    for (auto& child : children_) child->Expand(true);
}

void TTreeListNode::Collapse(bool recurse) {
  expanded_ = false;
  if (recurse)
    for (auto& child : children_) child->Collapse(true);
}

// A node is visible when every ancestor is expanded; its own state does not count, so roots are
// always visible.
bool TTreeListNode::IsVisible() const {
  for (const TTreeListNode* node = parent_; node != nullptr; node = node->parent_)
    if (!node->expanded_) return false;
  return true;
}

bool TTreeListNode::Focused() const { return tree_.FocusedNode() == this; }

void TTreeListNode::SetFocused(bool focused) {
  if (focused)
    tree_.SetFocusedNode(this);
  else if (Focused())
    tree_.SetFocusedNode(nullptr);
}

void TTreeListNode::Delete() { tree_.Delete(this); }

// Deletes from the last child, each through the tree, so editor and focus are moved out of each
// subtree before it goes.
void TTreeListNode::DeleteChildren() {
  while (HasChildren()) tree_.Delete(GetLastChild());
}

// In display order the previous node is the previous sibling's deepest last descendant through
// expanded nodes, or else the parent, which is null for the first root.
TTreeListNode* PreviousVisibleNode(const TTreeListNode& node) {
  TTreeListNode* previous = node.GetPrevSibling();
  if (previous == nullptr) return node.Parent();
  while (previous->Expanded() && previous->HasChildren()) previous = previous->GetLastChild();
  return previous;
}

// Like GetNext, but only descends into expanded nodes.
TTreeListNode* NextVisibleNode(const TTreeListNode& node) {
  if (node.Expanded() && node.HasChildren()) return node.GetFirstChild();
  for (const TTreeListNode* n = &node; n != nullptr; n = n->Parent())
    if (TTreeListNode* sibling = n->GetNextSibling()) return sibling;
  return nullptr;
}

// The tree list

TTreeList::TTreeList(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
}

// Cleared directly rather than through SetTreeList, which would call back into this tree while it
// is being destroyed.
TTreeList::~TTreeList() {
  // The columns belong to the owner and may outlive the tree list.
  for (TTreeListColumn* column : columns_) column->tree_ = nullptr;
}

TTreeListColumn* TTreeList::Columns(int index) const {
  if (index < 0 || index >= ColumnCount()) throw IndexError(index);
  return columns_[static_cast<size_t>(index)];
}

TTreeListColumn* TTreeList::CreateColumn() {
  // The tree's owner, or the tree itself when it has none, owns the new column.
  auto* column = new TTreeListColumn(Owner() != nullptr ? Owner() : this);
  column->SetTreeList(this);
  return column;
}

void TTreeList::AttachColumn(TTreeListColumn* column) { columns_.push_back(column); }

void TTreeList::DetachColumn(TTreeListColumn* column) {
  const int index = column->Index();
  // The editor is closed and a focused column dropped before the erase; FocusedColumn then falls
  // back to the first visible column.
  if (editorColumn_ == column) CloseEditor();
  if (focusedColumn_ == column) focusedColumn_ = nullptr;
  if (incSearchColumn_ == column) incSearchColumn_ = nullptr;
  columns_.erase(columns_.begin() + index);
  // The index was taken before the erase; RemoveValue recurses, so every node loses that column's
  // slot.
  for (auto& root : roots_) root->RemoveValue(index);
}

TTreeListNode* TTreeList::Items(int index) const {
  if (index < 0 || index >= Count()) throw IndexError(index);
  return roots_[static_cast<size_t>(index)].get();
}

// Counts every node in depth-first order, including those under collapsed parents.
int TTreeList::AbsoluteCount() const {
  int count = 0;
  for (const TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) ++count;
  return count;
}

TTreeListNode* TTreeList::AbsoluteItems(int index) const {
  TTreeListNode* node = index >= 0 ? GetFirstNode() : nullptr;
  // Index in depth-first order, e.g. for A with children B and C, then D, index 2 is C; negative
  // or too large indexes throw.
  for (int i = 0; node != nullptr && i < index; ++i) node = node->GetNext();
  if (node == nullptr) throw IndexError(index);
  return node;
}

std::vector<std::unique_ptr<TTreeListNode>>& TTreeList::ChildrenOf(TTreeListNode* parent) {
  return parent != nullptr ? parent->children_ : roots_;
}

TTreeListNode* TTreeList::InsertAt(TTreeListNode* parent, size_t position) {
  auto& list = ChildrenOf(parent);
  auto node = std::make_unique<TTreeListNode>(*this, parent);
  // The node is created knowing its tree and parent, which Siblings and Level rely on.
  return list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::move(node))->get();
}

TTreeListNode* TTreeList::Add() { return InsertAt(nullptr, roots_.size()); }

TTreeListNode* TTreeList::AddChild(TTreeListNode* parent) {
  CheckOwnNode(*this, parent);
  return InsertAt(parent, ChildrenOf(parent).size());
}

TTreeListNode* TTreeList::Insert(TTreeListNode* sibling) {
  if (sibling == nullptr) return Add();
  CheckOwnNode(*this, sibling);
  // The new node takes the sibling's index, so it lands just before the sibling.
  return InsertAt(sibling->Parent(), static_cast<size_t>(sibling->Index()));
}

void TTreeList::MoveFocusOutOf(const TTreeListNode& node) {
  if (!IsInside(focusedNode_, &node)) return;
  TTreeListNode* after = nullptr;
  // Prefers the next sibling of the node or of its nearest ancestor that has one; otherwise the
  // previous visible node, which may be null.
  for (const TTreeListNode* n = &node; n != nullptr && after == nullptr; n = n->Parent()) after = n->GetNextSibling();
  Focus(after != nullptr ? after : PreviousVisibleNode(node));
}

void TTreeList::Delete(TTreeListNode* node) {
  CheckOwnNode(*this, node);
  // An editor open on a node in the doomed subtree is closed first.
  if (IsInside(editorNode_, node)) CloseEditor();
  // Focus is moved before the erase, since erasing destroys the subtree and the focused pointer
  // would dangle.
  MoveFocusOutOf(*node);
  auto& siblings = ChildrenOf(node->Parent());
  // Erasing the owning pointer destroys the node and all its descendants; the node pointer is
  // invalid afterwards.
  siblings.erase(siblings.begin() + node->Index());
}

void TTreeList::Clear() {
  // Editor first, then focus, whose change event still sees the old nodes, and only then the roots
  // are destroyed.
  CloseEditor();
  Focus(nullptr);
  roots_.clear();
}

void TTreeList::FullExpand() {
  for (auto& root : roots_) root->Expand(true);
}

void TTreeList::FullCollapse() {
  for (auto& root : roots_) root->Collapse(true);
}

void TTreeList::SetFocusedNode(TTreeListNode* node) {
  CheckOwnNode(*this, node);
  // Refocusing the same node neither posts the editor nor clears the incremental search text.
  if (node == focusedNode_) return;
  // Pending edits are posted to the old node before focus moves.
  PostEditor();
  searchText_.clear();
  Focus(node);
}

void TTreeList::Focus(TTreeListNode* node) {
  TTreeListNode* previous = focusedNode_;
  focusedNode_ = node;
  // Without multi-select the selection follows the focus; a null focus clears it.
  if (!multiSelect_) SelectOnly(node);
  // Fires only on a real change, after the selection has been updated.
  if (node != previous && OnFocusedNodeChanged) OnFocusedNodeChanged(this, previous, node);
}

TTreeListColumn* TTreeList::FocusedColumn() const {
  // With no column set, the first visible column is used, or null when none is visible.
  if (focusedColumn_ != nullptr) return focusedColumn_;
  const auto first =
      std::find_if(columns_.begin(), columns_.end(), [](const TTreeListColumn* c) { return c->Visible(); });
  return first != columns_.end() ? *first : nullptr;
}

void TTreeList::SetFocusedColumn(TTreeListColumn* column) {
  if (column != nullptr && column->TreeList() != this)
    throw EInvalidOperation(u"The column belongs to another tree list");
  if (column == focusedColumn_) return;
  PostEditor();
  focusedColumn_ = column;
}

void TTreeList::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  // Turning multi-select off cuts the selection down to the focused node.
  if (!multiSelect_) SelectOnly(focusedNode_);
}

std::vector<TTreeListNode*> TTreeList::SelectedNodes() const {
  std::vector<TTreeListNode*> nodes;
  // Depth-first order, including selected nodes under collapsed parents.
  for (TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext())
    if (node->Selected()) nodes.push_back(node);
  return nodes;
}

void TTreeList::ClearSelection() {
  for (TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) node->SetSelected(false);
}

void TTreeList::SelectOnly(TTreeListNode* node) {
  ClearSelection();
  if (node != nullptr) node->SetSelected(true);
}

TTreeListNode* TTreeList::LastVisibleNode() const {
  // The last root's chain of last children through expanded nodes; null for an empty tree.
  TTreeListNode* node = roots_.empty() ? nullptr : roots_.back().get();
  while (node != nullptr && node->Expanded() && node->HasChildren()) node = node->GetLastChild();
  return node;
}

}  // namespace plat
