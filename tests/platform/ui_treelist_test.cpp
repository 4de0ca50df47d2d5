// How a tree list keeps its nodes and values, moves its focus and selection,
// edits cells in place, copies, searches and writes itself out.
#include <gtest/gtest.h>

#include "platform/core/FormatSettings.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormText.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Every test gets an edit box, a tree list and three columns at indexes 0, 1 and 2. The format
// settings are reset before and after each test because the display texts and the parsing of edits
// depend on them.
class TreeListTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetFormatSettings();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
    edit_ = Add<TEdit>(*form_, u"Edit");
    tree_ = Add<TTreeList>(*form_, u"Tree");
    name_ = AddColumn(u"colName", u"Název", ckText);
    hours_ = AddColumn(u"colHours", u"Hodiny", ckNumber);
    hours_->SetDisplayFormat(u",0.;-,0.");
    date_ = AddColumn(u"colDate", u"Datum", ckDate);
    // Focus changes are logged by name and exceptions by message, so the tests can check both
    // through the log.
    tree_->OnFocusedNodeChanged = [&](TObject*, TTreeListNode* previous, TTreeListNode* focused) {
      Log(u"focus " + NameOf(previous) + u" -> " + NameOf(focused));
    };
    Application().SetOnException([&](const Exception& e) { Log(e.Message()); });
  }
  void TearDown() override {
    ResetFormatSettings();
    WindowTest::TearDown();
  }

  // Each new column goes after the existing ones, and its index is the slot a node's values use.
  TTreeListColumn* AddColumn(StringView name, StringView caption, TTreeListColumnKind kind) {
    TTreeListColumn* column = tree_->CreateColumn();
    column->SetName(name);
    column->SetCaption(caption);
    column->SetKind(kind);
    return column;
  }
  // The name is kept as the node's value in column 0.
  static TTreeListNode* Named(TTreeListNode* node, StringView name) {
    node->SetValues(0, Variant(name));
    return node;
  }
  // A null node is shown as "none".
  static String NameOf(const TTreeListNode* node) { return node != nullptr ? node->Values(0).AsString() : u"none"; }
  std::vector<std::string> Names(const std::vector<TTreeListNode*>& nodes) const {
    std::vector<std::string> names;
    for (const TTreeListNode* node : nodes) names.push_back(ToUtf8(NameOf(node)));
    return names;
  }
  // a (b (c), d), e
  void BuildTree() {
    // Named returns the node, so one line both creates a node and keeps it.
    a_ = Named(tree_->Add(), u"a");
    b_ = Named(a_->AddChild(), u"b");
    c_ = Named(b_->AddChild(), u"c");
    d_ = Named(a_->AddChild(), u"d");
    e_ = Named(tree_->Add(), u"e");
  }

  TOwned<TForm> form_;
  TEdit* edit_ = nullptr;
  TTreeList* tree_ = nullptr;
  TTreeListColumn* name_ = nullptr;
  TTreeListColumn* hours_ = nullptr;
  TTreeListColumn* date_ = nullptr;
  TTreeListNode* a_ = nullptr;
  TTreeListNode* b_ = nullptr;
  TTreeListNode* c_ = nullptr;
  TTreeListNode* d_ = nullptr;
  TTreeListNode* e_ = nullptr;
};

TEST_F(TreeListTest, NodesKeepTheirPlaceInTheTree) {
  BuildTree();
  // Insert places a new node just before the given node, under the same parent.
  TTreeListNode* first = Named(tree_->Insert(a_), u"first");
  TTreeListNode* beforeD = Named(tree_->Insert(d_), u"before d");
  std::vector<TTreeListNode*> order;
  // AbsoluteItems walks every node depth first, including the children of collapsed nodes. Count
  // counts only the top level: first, a and e.
  for (int i = 0; i < tree_->AbsoluteCount(); ++i) order.push_back(tree_->AbsoluteItems(i));
  EXPECT_EQ(Names(order), (std::vector<std::string>{"first", "a", "b", "c", "before d", "d", "e"}));
  EXPECT_EQ(tree_->Count(), 3);
  EXPECT_EQ(c_->Level(), 2);
  EXPECT_EQ(beforeD->Index(), 1);
  EXPECT_EQ(beforeD->Parent(), a_);
  EXPECT_EQ(first->GetNextSibling(), a_);

  // Deleting a removes its whole subtree and leaves first and e. Reading past the end of
  // AbsoluteItems raises.
  a_->Delete();
  EXPECT_EQ(tree_->AbsoluteCount(), 2);
  EXPECT_THROW(tree_->AbsoluteItems(2), EInvalidOperation);
  tree_->Clear();
  EXPECT_EQ(tree_->GetFirstNode(), nullptr);
}

TEST_F(TreeListTest, ColumnsAreComponentsOfTheFormAndTakeTheirValuesAlong) {
  // Columns are components of the form, so the form finds them by name.
  EXPECT_EQ(&FindControl<TTreeListColumn>(*form_, u"colHours"), hours_);
  TTreeListNode* node = tree_->Add();
  node->SetValues(0, Variant(u"x"));
  node->SetValues(2, VarFromDateTime(EncodeDate(2024, 1, 2)));
  // A value never set is empty. Index 3 is past the three columns and raises.
  EXPECT_TRUE(VarIsEmpty(node->Values(1)));
  EXPECT_THROW(node->Values(3), EInvalidOperation);

  // Freeing the hours column moves the date column to index 1, and the node's date value moves
  // with it.
  FreeComponent(hours_);
  EXPECT_EQ(tree_->ColumnCount(), 2);
  EXPECT_EQ(date_->Index(), 1);
  EXPECT_EQ(node->Texts(1), u"2.1.2024");
}

// One case: the column kind and display format given to the hours column, the value stored, and
// the text expected.
struct DisplayCase {
  TTreeListColumnKind kind;
  const char16_t* format;
  Variant value;
  const char16_t* text;
};

class DisplayTextTest : public TreeListTest, public testing::WithParamInterface<DisplayCase> {};

// The hours column is reconfigured for each case before the value is stored in slot 1.
TEST_P(DisplayTextTest, AValueShowsAsItsColumnsKindWritesIt) {
  const DisplayCase& c = GetParam();
  hours_->SetKind(c.kind);
  hours_->SetDisplayFormat(c.format);
  TTreeListNode* node = tree_->Add();
  node->SetValues(1, c.value);
  EXPECT_EQ(node->Texts(1), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, DisplayTextTest,
    testing::Values(
        DisplayCase{ckNumber, u",0.;-,0.", Variant(1234567.6), u"1\u00A0234\u00A0568"},
        DisplayCase{ckNumber, u",0.;-,0.", Variant(-1234.4), u"-1\u00A0234"},
        DisplayCase{ckNumber, u",0.;-,0.", Variant(-0.3), u"0"},  // rounds to zero: no sign
        DisplayCase{ckNumber, u",0.;-,0.;'nic'", Variant(0.2), u"nic"},
        DisplayCase{ckNumber, u"#,##0.00", Variant(1234.5), u"1\u00A0234,50"},
        DisplayCase{ckNumber, u"0.0#", Variant(1.234), u"1,23"},
        DisplayCase{ckNumber, u"0.0#", Variant(int32_t{7}), u"7,0"},
        DisplayCase{ckNumber, u"#.##", Variant(0.5), u",5"},
        DisplayCase{ckNumber, u"000", Variant(int32_t{7}), u"007"},
        DisplayCase{ckNumber, u"0 'h'", Variant(-8.0), u"-8 h"},
        DisplayCase{ckNumber, u"", Variant(2.5), u"2,5"},
        DisplayCase{ckNumber, u"0", Variant(u"abc"), u"abc"},  // not a number: as it is
        DisplayCase{ckNumber, u"0", Null(), u""},
        DisplayCase{ckDate, u"", VarFromDateTime(EncodeDate(2024, 3, 5) + 0.5), u"5.3.2024"},
        DisplayCase{ckDate, u"", VarFromDateTime(0), u""},
        DisplayCase{ckText, u"", Variant(int32_t{12}), u"12"}));
// clang-format on

TEST_F(TreeListTest, WithoutMultiSelectTheSelectionFollowsTheFocus) {
  BuildTree();
  tree_->SetFocusedNode(b_);
  // Focusing the node that already has the focus fires no event, so d is logged only once.
  d_->SetFocused(true);
  d_->SetFocused(true);
  EXPECT_EQ(Names(tree_->SelectedNodes()), (std::vector<std::string>{"d"}));
  tree_->SetFocusedNode(nullptr);
  EXPECT_EQ(tree_->SelectionCount(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"focus none -> b", "focus b -> d", "focus d -> none"}));

  // A node that belongs to another tree list cannot be focused there.
  TOwned<TTreeList> other(new TTreeList(nullptr));
  EXPECT_THROW(other->SetFocusedNode(a_), EInvalidOperation);
}

TEST_F(TreeListTest, WithMultiSelectAClickSelectsOneNodeAndCtrlAddsOrRemoves) {
  BuildTree();
  tree_->SetMultiSelect(true);
  form_->Show();
  // A plain click selects only d; Ctrl-clicks then add a, add e and remove d again. The focus
  // stays on the last node clicked even though it is no longer selected. SelectedNodes lists the
  // nodes in tree order.
  ClickCell(*tree_, d_);
  ClickCell(*tree_, a_, nullptr, ssCtrl);
  ClickCell(*tree_, e_, nullptr, ssCtrl);
  ClickCell(*tree_, d_, nullptr, ssCtrl);
  EXPECT_EQ(Names(tree_->SelectedNodes()), (std::vector<std::string>{"a", "e"}));
  EXPECT_EQ(tree_->FocusedNode(), d_);
  tree_->SetFocusedNode(b_);
  EXPECT_EQ(tree_->SelectionCount(), 2) << "focusing by the program keeps the selection";
  ClickCell(*tree_, c_);
  EXPECT_EQ(Names(tree_->SelectedNodes()), (std::vector<std::string>{"c"}));
}

// Deleting b also removes its child c, which has the focus, so the focus moves to the next visible
// node, d.
TEST_F(TreeListTest, TheFocusLeavesADeletedNodeForTheNextOneOrElseThePreviousOne) {
  BuildTree();
  a_->Expand(true);
  tree_->SetFocusedNode(c_);
  b_->Delete();
  EXPECT_EQ(tree_->FocusedNode(), d_);
  e_->SetFocused(true);
  log_.clear();
  // e has no next node, so the focus goes to the previous visible one. The log was cleared before
  // so that this change is the only one seen.
  e_->Delete();
  EXPECT_EQ(tree_->FocusedNode(), d_) << "the last node of the expanded tree before e";
  EXPECT_EQ(log_, (std::vector<std::string>{"focus e -> d"}));
  // With its children gone the focus falls back to a; after Clear nothing is focused.
  a_->DeleteChildren();
  EXPECT_EQ(tree_->FocusedNode(), a_);
  tree_->Clear();
  EXPECT_EQ(tree_->FocusedNode(), nullptr);
}

TEST_F(TreeListTest, TheArrowsMoveThroughTheNodesThatCanBeSeen) {
  BuildTree();
  // Expanding a without its descendants leaves b collapsed, so the arrows skip c. Down at the last
  // node e stays on e. Right moves the focused column and stops at the date column.
  a_->Expand(false);
  form_->Show();
  ClickCell(*tree_, a_);
  std::vector<TTreeListNode*> visited;
  for (uint16_t key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_HOME, VK_END}) {
    PressKey(*form_, key);
    visited.push_back(tree_->FocusedNode());
  }
  EXPECT_EQ(Names(visited), (std::vector<std::string>{"b", "d", "e", "e", "d", "a", "e"}));
  PressKey(*form_, VK_RIGHT);
  PressKey(*form_, VK_RIGHT);
  PressKey(*form_, VK_RIGHT);
  EXPECT_EQ(tree_->FocusedColumn(), date_);
}

TEST_F(TreeListTest, EditingACellStoresTheTextAsTheColumnReadsIt) {
  BuildTree();
  tree_->SetEditingEnabled(true);
  tree_->OnEdited = [&](TObject*, TTreeListNode* node, TTreeListColumn* column) {
    Log(u"edited " + String(node == e_ ? u"e " : u"? ") + column->Caption());
  };
  form_->Show();
  // Each text is parsed by its column's kind with a decimal comma and day.month.year dates. An
  // empty text stores Null in a number column but an empty string in a text column. OnEdited fires
  // after every edit, and only the first edit changes the focus.
  EditCell(*tree_, *e_, *hours_, u"12,5");
  EditCell(*tree_, *e_, *date_, u"1.2.2024");
  EditCell(*tree_, *e_, *name_, u"");
  EXPECT_EQ(e_->Values(1).AsDouble(), 12.5);
  EXPECT_EQ(e_->Values(1).VarType(), varDouble);
  EXPECT_EQ(e_->Values(2).AsDateTime(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(e_->Values(2).VarType(), varDate);
  EXPECT_EQ(e_->Values(0).AsString(), u"");
  EditCell(*tree_, *e_, *hours_, u"");
  EXPECT_TRUE(VarIsNull(e_->Values(1)));
  EXPECT_EQ(log_, (std::vector<std::string>{"focus none -> e", "edited e Hodiny", "edited e Datum", "edited e Název",
                                            "edited e Hodiny"}));
}

TEST_F(TreeListTest, AWrongTextKeepsTheEditorOpenAndEscDropsIt) {
  BuildTree();
  tree_->SetEditingEnabled(true);
  e_->SetValues(1, Variant(3.0));
  form_->Show();
  // A text that is not a number leaves the editor open with that text, and the conversion error
  // reaches the application's exception handler. Esc drops the edit, keeps 3.0 and does not close
  // the form.
  EditCell(*tree_, *e_, *hours_, u"tři");
  EXPECT_TRUE(tree_->Editing());
  EXPECT_EQ(tree_->EditText(), u"tři");
  EXPECT_EQ(log_.back(), "'tři' is not a valid floating point value");
  PressKey(*form_, VK_ESCAPE);
  EXPECT_FALSE(tree_->Editing());
  EXPECT_EQ(e_->Values(1).AsDouble(), 3.0);
  EXPECT_TRUE(form_->Visible()) << "Esc in the editor does not cancel the window";
}

TEST_F(TreeListTest, TypingOpensTheEditorAndLeavingTheCellOrTheControlStoresIt) {
  BuildTree();
  tree_->SetEditingEnabled(true);
  e_->SetValues(1, Variant(3.0));
  form_->Show();
  // Typing in a focused cell opens the editor and the first character replaces the cell's text.
  // Moving to another cell stores the text, and so does moving the focus to another control, which
  // also closes the editor.
  ClickCell(*tree_, e_, hours_);
  TypeText(*tree_, u"42");
  EXPECT_EQ(tree_->EditText(), u"42") << "the first character replaces the cell's text";
  ClickCell(*tree_, e_, date_);
  EXPECT_EQ(e_->Values(1).AsDouble(), 42.0);
  ClickCell(*tree_, e_, name_);
  TypeText(*tree_, u"x");
  Focus(*edit_);
  EXPECT_EQ(e_->Values(0).AsString(), u"x");
  EXPECT_FALSE(tree_->Editing());
}

TEST_F(TreeListTest, ACellOfAReadOnlyColumnOrOfATreeListWithoutEditingCannotBeEdited) {
  BuildTree();
  form_->Show();
  // EditCell raises EUserActionError when editing is disabled and again when the column is
  // read-only. Typing into the read-only cell leaves the value as it was.
  EXPECT_THROW(EditCell(*tree_, *a_, *name_, u"x"), EUserActionError);
  tree_->SetEditingEnabled(true);
  name_->SetReadOnly(true);
  EXPECT_THROW(EditCell(*tree_, *a_, *name_, u"x"), EUserActionError);
  TypeText(*tree_, u"x");
  EXPECT_EQ(a_->Values(0).AsString(), u"a");
}

TEST_F(TreeListTest, CopyingWritesTheVisibleColumnsOfTheNodesAsLines) {
  BuildTree();
  date_->SetVisible(false);
  a_->SetValues(1, Variant(1500.0));
  c_->SetValues(2, VarFromDateTime(EncodeDate(2024, 1, 1)));
  tree_->FullExpand();
  form_->Show();
  // Each node becomes one line of its visible columns, separated by tabs and ended by CR LF, in
  // tree order. Numbers use their column's display format, with a no-break space between
  // thousands.
  tree_->CopyAllToClipboard();
  EXPECT_EQ(Clipboard().AsText(), u"a\t1\u00A0500\r\nb\t\r\nc\t\r\nd\t\r\ne\t\r\n");

  tree_->SetMultiSelect(true);
  ClickCell(*tree_, e_);
  ClickCell(*tree_, b_, nullptr, ssCtrl);
  // Ctrl+C copies only the selected nodes, in tree order, so b comes before e although e was
  // clicked first.
  PressKey(*form_, 'C', ssCtrl);
  EXPECT_EQ(Clipboard().AsText(), u"b\t\r\ne\t\r\n");

  Clipboard().SetAsText(u"before");
  tree_->ClearSelection();
  PressKey(*form_, 'C', ssCtrl);
  EXPECT_EQ(Clipboard().AsText(), u"before") << "nothing selected, nothing copied";
}

TEST_F(TreeListTest, IncrementalSearchFindsTheNextNodeThatBeginsWithTheTypedText) {
  tree_->SetIncSearch(true);
  for (StringView name : {u"Beta", u"alfa", u"Alfons", u"Bedla", u"Alfréd"}) Named(tree_->Add(), name);
  form_->Show();
  // The search starts at the focused node, "alfa", and compares prefixes without regard to case.
  // "A", "AL" and "ALF" keep alfa, and "ALFR" moves on to Alfréd. An "x" that matches nothing
  // changes neither the focus nor the search text.
  ClickCell(*tree_, tree_->Items(1));
  std::vector<TTreeListNode*> found;
  std::vector<String> texts;
  for (char16_t ch : StringView(u"ALFRx")) {
    TypeText(*tree_, StringView(&ch, 1));
    found.push_back(tree_->FocusedNode());
    texts.push_back(tree_->SearchText());
  }
  EXPECT_EQ(Names(found), (std::vector<std::string>{"alfa", "alfa", "alfa", "Alfréd", "Alfréd"}));
  EXPECT_EQ(texts, (std::vector<String>{u"A", u"AL", u"ALF", u"ALFR", u"ALFR"}));
  // Backspace removes the last character of the search text. "ALFO" no longer matches alfa, so the
  // search moves on to Alfons.
  PressKey(*form_, VK_BACK);
  EXPECT_EQ(tree_->SearchText(), u"ALF");
  TypeText(*tree_, u"o");
  EXPECT_EQ(NameOf(tree_->FocusedNode()), u"Alfons");

  // Moving the focus clears the search text. Home lands on Beta, which "b" and "be" still match,
  // and "bed" moves on to Bedla.
  PressKey(*form_, VK_HOME);
  EXPECT_EQ(tree_->SearchText(), u"") << "moving the focus starts a new search";
  TypeText(*tree_, u"bed");
  EXPECT_EQ(NameOf(tree_->FocusedNode()), u"Bedla");
  TypeText(*tree_, u"a");  // wraps around to the top: nothing begins with "beda"
  EXPECT_EQ(NameOf(tree_->FocusedNode()), u"Bedla");
}

TEST_F(TreeListTest, TheFormTextShowsColumnsAndNodesWithTheirState) {
  BuildTree();
  tree_->SetEditingEnabled(true);
  hours_->SetVisible(false);
  a_->Expand(false);
  c_->SetValues(2, VarFromDateTime(EncodeDate(2024, 1, 1)));
  form_->Show();
  // The form text below shows the editor's unstored text for the focused cell and the focused
  // column's caption on the tree line. The hidden hours column is left out.
  ClickCell(*tree_, d_, date_);
  TypeText(*tree_, u"3.");
  // "-" marks an expanded node and "+" a collapsed node with children. The dump still lists c
  // under the collapsed b.
  EXPECT_EQ(FormToText(*form_),
            u"TForm Form1 \"\" 0,0 0x0\n"
            u"  TEdit Edit text=\"\"\n"
            u"  TTreeList Tree column=\"Datum\"\n"
            u"    columns \"Název\" \"Datum\"\n"
            u"    - \"a\" \"\"\n"
            u"      + \"b\" \"\"\n"
            u"          \"c\" \"1.1.2024\"\n"
            u"        \"d\" \"\" focused selected editing=\"3.\"\n"
            u"      \"e\" \"\"\n");
}

}  // namespace
}  // namespace plat
