/*
 * Keeps a tree of text nodes and shows one selected node at a time. TTreeNodes owns the top-level
 * nodes and each node owns its children through unique_ptr; a node finds its sibling list by
 * asking the items for its parent's children, so Index, the sibling links and GetNext are worked
 * out by search, not stored. The selection is one pointer in the view, which the nodes compare
 * against. Deleting goes through TTreeNodes, which lets the view drop its selected and
 * last-clicked pointers into the removed subtree before the owning pointers are erased. Describe
 * lists every node in tree order with the font that OnCustomDrawItem leaves.
 */
#include "platform/ui/TreeView.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"
#include "platform/ui/ImgList.h"

namespace plat {

namespace {

// Builds the exception for a bad index, with the index in its message.
EInvalidOperation IndexError(int index) { return EInvalidOperation(Format(u"List index out of bounds (%d)", {index})); }

// True when `ancestor` is `node` itself or one of its parents.
bool IsInside(const TTreeNode* node, const TTreeNode* ancestor) {
  for (const TTreeNode* n = node; n != nullptr; n = n->Parent())
    if (n == ancestor) return true;
  return false;
}

String NodeLine(const TTreeNode& node, const TFont& drawn, const TFont& own) {
  String line = Indentation(node.Level()) + (!node.HasChildren() ? u"  " : node.Expanded() ? u"- " : u"+ ");
  line += QuoteText(node.Text());
  if (node.ImageIndex() >= 0) line += u" image=" + IntToStr(node.ImageIndex());
  if (node.StateIndex() >= 0) line += u" state=" + IntToStr(node.StateIndex());
  if (node.Selected()) line += u" selected";
  return line + DrawnFont(drawn, own);
}

}  // namespace

// Out-of-range indexes throw instead of reaching the vector.
TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) throw IndexError(index);
  return children_[static_cast<size_t>(index)].get();
}

std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const { return tree_.Items().ChildrenOf(parent_); }

// A linear search through the siblings, so GetNextSibling and GetPrevSibling cost time in
// proportion to the number of siblings.
int TTreeNode::Index() const {
  const auto& siblings = Siblings();
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [&](const std::unique_ptr<TTreeNode>& own) { return own.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& siblings = Siblings();
  const size_t next = static_cast<size_t>(Index()) + 1;
  return next < siblings.size() ? siblings[next].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const int index = Index();
  return index > 0 ? Siblings()[static_cast<size_t>(index - 1)].get() : nullptr;
}

// Example: for A with children A1 and A2, followed by B, the step after A2 climbs to A and returns
// B. Expansion is ignored.
TTreeNode* TTreeNode::GetNext() const {
  if (TTreeNode* child = GetFirstChild()) return child;
  for (const TTreeNode* node = this; node != nullptr; node = node->parent_)
    if (TTreeNode* sibling = node->GetNextSibling()) return sibling;
  return nullptr;
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* node = parent_; node != nullptr; node = node->parent_) ++level;
  return level;
}

// A node without children keeps expanded_ false.
void TTreeNode::Expand(bool recurse) {
  if (HasChildren()) expanded_ = true;
  if (recurse)
    for (auto& child : children_) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  expanded_ = false;
  if (recurse)
    for (auto& child : children_) child->Collapse(true);
}

// Expands every parent; the node's own state stays as it is.
void TTreeNode::MakeVisible() {
  for (TTreeNode* node = parent_; node != nullptr; node = node->parent_) node->expanded_ = true;
}

bool TTreeNode::Selected() const { return tree_.Selected() == this; }

// Deselecting a node that is not the selected one leaves the selection alone.
void TTreeNode::SetSelected(bool selected) {
  if (selected)
    tree_.SetSelected(this);
  else if (Selected())
    tree_.SetSelected(nullptr);
}

void TTreeNode::Delete() { tree_.Items().Delete(this); }

// Counts every node in tree order, not only the top-level ones, by a full walk.
int TTreeNodes::Count() const {
  int count = 0;
  for (const TTreeNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) ++count;
  return count;
}

// A negative index and one at or past the end both throw.
TTreeNode* TTreeNodes::Item(int index) const {
  TTreeNode* node = index >= 0 ? GetFirstNode() : nullptr;
  for (int i = 0; node != nullptr && i < index; ++i) node = node->GetNext();
  if (node == nullptr) throw IndexError(index);
  return node;
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, size_t position, StringView text, void* data) {
  auto& list = ChildrenOf(parent);
  auto node = std::make_unique<TTreeNode>(tree_, parent);
  node->SetText(text);
  node->SetData(data);
  return list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::move(node))->get();
}

// The new node goes after the last child of `sibling`'s parent, not just after `sibling`; nullptr
// appends a top-level node.
TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, StringView text, void* data) {
  TTreeNode* parent = sibling != nullptr ? sibling->Parent() : nullptr;
  return InsertAt(parent, ChildrenOf(parent).size(), text, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, StringView text, void* data) {
  return InsertAt(parent, ChildrenOf(parent).size(), text, data);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, StringView text) {
  if (sibling == nullptr) return Add(nullptr, text);
  return InsertAt(sibling->Parent(), static_cast<size_t>(sibling->Index()), text, nullptr);
}

// NodeDeleted runs while the node and its parents still exist, because IsInside climbs through
// them; the erase then frees the whole subtree.
void TTreeNodes::Delete(TTreeNode* node) {
  tree_.NodeDeleted(node);
  auto& list = ChildrenOf(node->Parent());
  list.erase(list.begin() + node->Index());
}

void TTreeNodes::Clear() {
  tree_.NodeDeleted(nullptr);
  roots_.clear();
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), items_(*this) {
  SetTabStop(true);
  SetColor(clWindow);
}

// OnChange runs only on a real change; NodeDeleted writes selected_ directly, so a deletion fires
// no OnChange.
void TTreeView::SetSelected(TTreeNode* node) {
  if (node == selected_) return;
  selected_ = node;
  if (OnChange) OnChange(this, node);
}

// Recursion from each top-level node reaches every node.
void TTreeView::FullExpand() {
  for (TTreeNode* node = items_.GetFirstNode(); node != nullptr; node = node->GetNextSibling()) node->Expand(true);
}

void TTreeView::FullCollapse() {
  for (TTreeNode* node = items_.GetFirstNode(); node != nullptr; node = node->GetNextSibling()) node->Collapse(true);
}

// The free notification lets Notification clear the pointer when the image list is freed.
void TTreeView::SetImages(TCustomImageList* images) {
  if (images_ != nullptr) RemoveFreeNotification(images_);
  images_ = images;
  FreeNotification(images);
}

void TTreeView::SetStateImages(TCustomImageList* images) {
  if (stateImages_ != nullptr) RemoveFreeNotification(stateImages_);
  stateImages_ = images;
  FreeNotification(images);
}

// Every click is recorded, and a nullptr node is recorded with htNowhere; only a hit on the item
// changes the selection.
void TTreeView::ClickNode(TTreeNode* node, THitTests hitTests) {
  lastClick_ = TTreeClick{node, node != nullptr ? hitTests : htNowhere};
  if (node != nullptr && (hitTests & htOnItem) != 0) SetSelected(node);
  Click();
}

void TTreeView::NodeDeleted(const TTreeNode* node) {
  if (selected_ != nullptr && (node == nullptr || IsInside(selected_, node))) selected_ = nullptr;
  if (lastClick_.Node != nullptr && (node == nullptr || IsInside(lastClick_.Node, node))) lastClick_ = TTreeClick{};
}

void TTreeView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == images_) images_ = nullptr;
  if (component == stateImages_) stateImages_ = nullptr;
}

void TTreeView::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  if (readOnly_) description.AddFlag(u"read-only");
  for (TTreeNode* node = items_.GetFirstNode(); node != nullptr; node = node->GetNext())
    description.AddLine(NodeLine(*node, DrawItem(*node), Font()));
}

// The canvas font is reset to the control's font before each call, so one node's custom font does
// not carry over to the next.
TFont TTreeView::DrawItem(TTreeNode& node) const {
  canvas_.Font = Font();
  bool defaultDraw = true;
  if (OnCustomDrawItem) OnCustomDrawItem(*this, node, 0, defaultDraw);
  return canvas_.Font;
}

}  // namespace plat
