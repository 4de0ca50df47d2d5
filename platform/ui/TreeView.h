// Tree views: nodes with a text, a data pointer, pictures (also state
// pictures), children, expansion and one selected node. A click of the user
// records which node and which part of it was hit, for OnClick to read.
// A node is "drawn" when the tree describes itself: OnCustomDrawItem may then
// change the canvas font it is drawn with, and the description shows how the
// drawn font differs from the tree's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

namespace plat {

class TCustomImageList;
class TTreeView;

class TTreeNode {
public:
  TTreeNode(TTreeView& tree, TTreeNode* parent) : tree_(tree), parent_(parent) {}

  TTreeView& TreeView() const { return tree_; }
  const String& Text() const { return text_; }
  void SetText(StringView text) { text_ = String(text); }
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index) { imageIndex_ = index; }
  int32_t SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int32_t index) { selectedIndex_ = index; }
  int32_t StateIndex() const { return stateIndex_; }
  void SetStateIndex(int32_t index) { stateIndex_ = index; }

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const;
  bool HasChildren() const { return !children_.empty(); }
  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // The next node in tree order: each node before its children, depth first.
  TTreeNode* GetNext() const;
  int Level() const;
  int Index() const;

  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded) { expanded_ = expanded; }
  void Expand(bool recurse);
  void Collapse(bool recurse);
  // Expands every parent, so that the node can be seen.
  void MakeVisible();

  bool Selected() const;
  void SetSelected(bool selected);
  bool Focused() const { return Selected(); }

  // Frees the node and its children.
  void Delete();
  void DeleteChildren() { children_.clear(); }

private:
  friend class TTreeNodes;

  std::vector<std::unique_ptr<TTreeNode>>& Siblings() const;

  TTreeView& tree_;
  TTreeNode* parent_;
  String text_;
  void* data_ = nullptr;
  int32_t imageIndex_ = -1;
  int32_t selectedIndex_ = -1;
  int32_t stateIndex_ = -1;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

class TTreeNodes {
public:
  explicit TTreeNodes(TTreeView& tree) : tree_(tree) {}

  // Every node, in tree order.
  int Count() const;
  TTreeNode* Item(int index) const;
  TTreeNode* operator[](int index) const { return Item(index); }
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }

  // A node after the last sibling of `sibling` (a top-level node for nullptr).
  TTreeNode* Add(TTreeNode* sibling, StringView text) { return AddObject(sibling, text, nullptr); }
  TTreeNode* AddObject(TTreeNode* sibling, StringView text, void* data);
  // A node after the last child of `parent` (a top-level node for nullptr).
  TTreeNode* AddChild(TTreeNode* parent, StringView text) { return AddChildObject(parent, text, nullptr); }
  TTreeNode* AddChildObject(TTreeNode* parent, StringView text, void* data);
  // A node just before `sibling`.
  TTreeNode* Insert(TTreeNode* sibling, StringView text);
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate() { --updateCount_; }

private:
  friend class TTreeNode;

  TTreeNode* InsertAt(TTreeNode* parent, size_t position, StringView text, void* data);
  std::vector<std::unique_ptr<TTreeNode>>& ChildrenOf(TTreeNode* parent) { return parent ? parent->children_ : roots_; }

  TTreeView& tree_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
  int updateCount_ = 0;
};

// Which part of a node a click hit.
using THitTests = uint16_t;
constexpr THitTests htNowhere = 0x0001;
constexpr THitTests htOnIcon = 0x0002;
constexpr THitTests htOnLabel = 0x0004;
constexpr THitTests htOnButton = 0x0010;
constexpr THitTests htOnStateIcon = 0x0040;
constexpr THitTests htOnItem = htOnIcon | htOnLabel | htOnStateIcon;

struct TTreeClick {
  TTreeNode* Node = nullptr;
  THitTests HitTests = htNowhere;
};

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVCustomDrawItemEvent =
    std::function<void(const TTreeView& sender, TTreeNode& node, TCustomDrawState state, bool& defaultDraw)>;

class TTreeView : public TWinControl {
public:
  explicit TTreeView(TComponent* owner);

  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  TTreeNode* Selected() const { return selected_; }
  // A new selection fires OnChange.
  void SetSelected(TTreeNode* node);
  void FullExpand();
  void FullCollapse();

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);
  TCustomImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TCustomImageList* images);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool showRoot) { showRoot_ = showRoot; }
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool showLines) { showLines_ = showLines; }
  int32_t Indent() const { return indent_; }
  void SetIndent(int32_t indent) { indent_ = indent; }

  // A click of the user on a part of a node (nowhere for nullptr): a click on
  // the node selects it; then OnClick runs with the click recorded.
  void ClickNode(TTreeNode* node, THitTests hitTests);
  const TTreeClick& LastClick() const { return lastClick_; }

  TTVChangedEvent OnChange;
  TTVCustomDrawItemEvent OnCustomDrawItem;

  // Draws the node: the font it is drawn with after OnCustomDrawItem.
  TFont DrawItem(TTreeNode& node) const;
  // What the nodes are drawn with: each node starts with the tree's font.
  TCanvas& Canvas() const { return canvas_; }

  void Describe(TControlDescription& description) const override;

protected:
  friend class TTreeNodes;

  TDialogCodes DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void Notification(TComponent* component, TOperation operation) override;

private:
  // Forgets a node (and its children) that is about to be freed.
  void NodeDeleted(const TTreeNode* node);

  TTreeNodes items_;
  TTreeNode* selected_ = nullptr;
  TTreeClick lastClick_;
  TCustomImageList* images_ = nullptr;
  TCustomImageList* stateImages_ = nullptr;
  bool readOnly_ = false;
  bool showRoot_ = true;
  bool showLines_ = true;
  int32_t indent_ = 19;
  mutable TCanvas canvas_;
};

}  // namespace plat
