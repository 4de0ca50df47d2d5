// The planning windows' tree list: its copying and its search hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FormatSettings.h"
#include "platform/ui/Form.h"
#include "platform/ui/HintAction.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"
#include "src/plugin/ResetProcesu.h"
#include "src/controls/TreeListTv.h"

namespace plg {
namespace {

using plat::String;
using plat::StringView;

// The warning the tree list hands to the hint action, compared word for word below.
constexpr StringView SearchHint = u"Jako oddělovač tisíců máte nastavenou nedělitelnu mezeru !";

// A line that shows the application's hints, and what the tree list looked
// like when one came.
class THintLine : public plat::TWinControl, public plat::TActionTarget {
public:
  THintLine(plat::TComponent* owner, const plat::TTreeList& tree) : plat::TWinControl(owner), tree_(tree) {}

  bool ExecuteAction(plat::TBasicAction& action) override {
    const auto* hint = dynamic_cast<const plat::THintAction*>(&action);
    if (hint == nullptr) return false;
    // The tree's search text is captured when the hint arrives, which shows whether the typed
    // blank got into the search.
    Hints.push_back(hint->Hint() + u" / search " + tree_.SearchText());
    return true;
  }

  std::vector<String> Hints;

private:
  const plat::TTreeList& tree_;
};

class TreeListTvTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    form_ = plat::CreateForm<plat::TForm>(nullptr);
    tree_ = new TTreeListTv(form_.get());
    tree_->SetParent(form_.get());
    hints_ = new THintLine(form_.get(), *tree_);
    hints_->SetParent(form_.get());
    operation_ = AddColumn(u"Operace", plat::ckText);
    hours_ = AddColumn(u"Hodiny", plat::ckNumber);
    hours_->SetDisplayFormat(u",0.;-,0.");
    for (const auto& [operation, hours] : {std::pair{u"Frézování", 12345.0}, {u"Montáž", 12.0}, {u"Lakování", 7.0}}) {
      plat::TTreeListNode* node = tree_->Add();
      node->SetValues(0, plat::Variant(operation));
      node->SetValues(1, plat::Variant(hours));
    }
    form_->Show();
  }
  void TearDown() override {
    form_.reset();
    ResetStavuProcesu();
  }

  plat::TTreeListColumn* AddColumn(StringView caption, plat::TTreeListColumnKind kind) {
    plat::TTreeListColumn* column = tree_->CreateColumn();
    column->SetCaption(caption);
    column->SetKind(kind);
    return column;
  }
  plat::TTreeListNode* Node(int index) const { return tree_->Items(index); }

  plat::TOwned<plat::TForm> form_;
  TTreeListTv* tree_ = nullptr;
  THintLine* hints_ = nullptr;
  plat::TTreeListColumn* operation_ = nullptr;
  plat::TTreeListColumn* hours_ = nullptr;
};

TEST_F(TreeListTvTest, CopyingPutsTheRowsOnTheClipboard) {
  tree_->CopyAllToClipboard();
  // Cells are joined by tabs, and every row ends with CRLF, the last one included. Ctrl+C after
  // clicking row 2 copies only that row.
  EXPECT_EQ(plat::Clipboard().AsText(), u"Frézování\t12\u00A0345\r\nMontáž\t12\r\nLakování\t7\r\n");
  plat::ClickCell(*tree_, Node(2));
  plat::PressKey(*form_, 'C', plat::ssCtrl);
  EXPECT_EQ(plat::Clipboard().AsText(), u"Lakování\t7\r\n");
}

// With multi-select on and the selection cleared, copying falls back to the focused cell alone,
// with no tab and no line end.
TEST_F(TreeListTvTest, CopyingTheSelectionWithNothingSelectedTakesTheFocusedCell) {
  tree_->SetMultiSelect(true);
  plat::ClickCell(*tree_, Node(0), hours_);
  tree_->ClearSelection();
  tree_->CopySelectedToClipboard();
  EXPECT_EQ(plat::Clipboard().AsText(), u"12\u00A0345");

  plat::Clipboard().SetAsText(u"before");
  tree_->SetFocusedNode(nullptr);
  tree_->CopySelectedToClipboard();
  // With no focused node either, the clipboard is left untouched.
  EXPECT_EQ(plat::Clipboard().AsText(), u"before") << "neither a selection nor a focused node";
}

// The blank finds no row and does not move the focus. The hint comes while the search text is
// still "12".
TEST_F(TreeListTvTest, ABlankTypedIntoTheSearchWarnsWhenTheThousandsSeparatorIsANoBreakSpace) {
  tree_->SetIncSearch(true);
  tree_->SetIncSearchColumn(hours_);
  plat::ClickCell(*tree_, Node(2));
  plat::TypeText(*tree_, u"12");
  EXPECT_TRUE(hints_->Hints.empty());
  EXPECT_EQ(tree_->FocusedNode(), Node(0));
  plat::TypeText(*tree_, u" ");
  EXPECT_EQ(tree_->FocusedNode(), Node(0)) << "the blank is no no-break space and finds nothing";
  EXPECT_EQ(hints_->Hints, (std::vector<String>{String(SearchHint) + u" / search 12"}));
}

TEST_F(TreeListTvTest, NoWarningWithAnotherThousandsSeparator) {
  // With a plain space as the separator, the blank joins the search text and no hint is shown.
  plat::FormatSettings().ThousandSeparator = u' ';
  tree_->SetIncSearch(true);
  tree_->SetIncSearchColumn(hours_);
  plat::ClickCell(*tree_, Node(2));
  plat::TypeText(*tree_, u"12 ");
  EXPECT_EQ(tree_->SearchText(), u"12 ");
  EXPECT_TRUE(hints_->Hints.empty());
}

}  // namespace
}  // namespace plg
