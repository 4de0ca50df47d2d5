// Actions: linked controls and menu items take the action's caption and state,
// run it when clicked, and actions update themselves while the application
// waits for input.
#include <gtest/gtest.h>

#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Windows.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// The form is owned through TOwned; the action list and both actions are created with the form as
// their owner, so the raw pointers stay valid while form_ lives.
class ActionTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    list_ = new TActionList(form_.get());
    add_ = NewAction(u"ActionPridat", u"F2 - Přidat", u"Edit");
    delete_ = NewAction(u"ActionSmazat", u"Smazat", u"Edit");
    // delete_ alone gets the Delete key, which the menu and keyboard tests rely on.
    delete_->SetShortCut(ShortCut(VK_DELETE, 0));
  }

  // Each new action logs "execute" followed by its name when it runs and checks that it is its own
  // sender, so tests compare log_ to tell which action ran.
  TAction* NewAction(StringView name, StringView caption, StringView category) {
    auto* action = new TAction(form_.get());
    action->SetName(name);
    action->SetCaption(caption);
    action->SetCategory(category);
    action->SetActionList(list_);
    action->OnExecute = [this, action](TObject* sender) {
      EXPECT_EQ(sender, action);
      Log(u"execute " + action->Name());
    };
    return action;
  }

  TOwned<TForm> form_;
  TActionList* list_ = nullptr;
  TAction* add_ = nullptr;
  TAction* delete_ = nullptr;
};

TEST_F(ActionTest, ALinkedControlTakesTheActionsStateAndRunsIt) {
  auto* button = Add<TButton>(*form_, u"Button1");
  button->SetAction(add_);
  // Linking copies the action's caption at once.
  EXPECT_EQ(button->Caption(), u"F2 - Přidat");
  // Changes made to the action after the link reach the button.
  add_->SetCaption(u"Přidat");
  add_->SetEnabled(false);
  add_->SetHint(u"Nový řádek");
  EXPECT_EQ(button->Caption(), u"Přidat");
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(button->Hint(), u"Nový řádek");
  // A disabled control does not run its action, so nothing is logged.
  button->Click();
  EXPECT_TRUE(log_.empty());
  add_->SetEnabled(true);
  form_->Show();
  Click(*button);
  EXPECT_EQ(log_, (std::vector<std::string>{"execute ActionPridat"}));
}

TEST_F(ActionTest, AControlKeepsTheStateItWasGivenBeforeTheLink) {
  auto* box = Add<TCheckBox>(*form_, u"CheckBox1");
  box->SetCaption(u"Vlastní");
  add_->SetChecked(true);
  box->SetAction(add_);
  // The caption given before the link survives it, while Checked, never set on the box, comes from
  // the action; linking alone runs nothing.
  EXPECT_EQ(box->Caption(), u"Vlastní");
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(log_.empty());
}

TEST_F(ActionTest, FreeingAnActionUnlinksItsControlsAndMenuItems) {
  auto* button = Add<TButton>(*form_, u"Button1");
  button->SetAction(delete_);
  auto* item = new TMenuItem(form_.get());
  item->SetAction(delete_);
  // Freeing the action clears the link of both the button and the menu item and takes it out of
  // the list, leaving one action.
  FreeComponent(delete_);
  EXPECT_EQ(button->Action(), nullptr);
  EXPECT_EQ(item->Action(), nullptr);
  EXPECT_EQ(list_->ActionCount(), 1);
  // Freeing the list also frees its remaining action, even though the form is its owner.
  FreeComponent(list_);
  EXPECT_EQ(form_->FindComponent(u"ActionPridat"), nullptr);
}

TEST_F(ActionTest, ActionsOfVisibleControlsUpdateWhileTheWindowWaits) {
  auto* visible = Add<TButton>(*form_, u"Visible");
  visible->SetAction(add_);
  auto* hidden = Add<TButton>(*form_, u"Hidden");
  hidden->SetAction(delete_);
  hidden->SetVisible(false);
  int count = 0;
  // The first update disables add_ and later ones enable it; the check while waiting sees one
  // update so far and a disabled button.
  add_->OnUpdate = [&](TObject* sender) { static_cast<TAction*>(sender)->SetEnabled(++count > 1); };
  // delete_ belongs only to a hidden button, so its update must never run and nothing is logged.
  delete_->OnUpdate = [this](TObject*) { Log(u"update hidden"); };
  SetWindowUser([&](TCustomForm&) {
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(visible->Enabled());
  });
  form_->ShowModal();
  EXPECT_TRUE(log_.empty());
}

TEST_F(ActionTest, MenuItemsTakeTheActionsShortcutAndAPopupUpdatesThem) {
  auto* menu = new TPopupMenu(form_.get());
  auto* item = new TMenuItem(form_.get());
  item->SetAction(delete_);
  menu->Items().Add(item);
  EXPECT_EQ(item->Caption(), u"Smazat");
  EXPECT_EQ(item->ShortCut(), ShortCut(VK_DELETE, 0));
  delete_->OnUpdate = [this](TObject* sender) {
    Log(u"update");
    static_cast<TAction*>(sender)->SetEnabled(false);
  };
  auto* button = Add<TSpeedButton>(*form_, u"SpeedButtonAkce");
  button->SetPopupMenu(menu);
  form_->Show();
  SetCursorPos(30, 40);
  OpenPopupMenu(*button);
  EXPECT_EQ(menu->PopupPoint(), (TPoint{30, 40}));
  // Opening the popup runs the update once, and that update disables the item.
  EXPECT_EQ(log_, (std::vector<std::string>{"update"}));
  EXPECT_FALSE(item->Enabled());
  // Choosing a disabled item throws instead of running the action.
  EXPECT_THROW(ChooseMenuItem(*item), EUserActionError);
  // The handler is cleared so that no further update disables the action again.
  delete_->OnUpdate = nullptr;
  delete_->SetEnabled(true);
  ChooseMenuItem(*item);
  EXPECT_EQ(log_, (std::vector<std::string>{"update", "execute ActionSmazat"}));
}

TEST_F(ActionTest, AFocusedControlsPopupMenuAnswersShortcutsBeforeTheActionLists) {
  auto* menu = new TPopupMenu(form_.get());
  auto* item = new TMenuItem(form_.get());
  item->SetShortCut(ShortCut(VK_DELETE, 0));
  item->OnClick = [this](TObject*) { Log(u"menu item"); };
  menu->Items().Add(item);
  auto* button = Add<TButton>(*form_, u"Button1");
  auto* other = Add<TButton>(*form_, u"Button2");
  button->SetPopupMenu(menu);
  form_->Show();
  PressKey(*form_, VK_DELETE);
  // The first press reaches the menu item of the popup belonging to the focused control, not
  // delete_, which has the same shortcut.
  EXPECT_EQ(log_, (std::vector<std::string>{"menu item"}));
  other->SetFocus();
  PressKey(*form_, VK_DELETE);
  // Once focus is on a button with no popup menu, the same key runs delete_ through the action
  // list.
  EXPECT_EQ(log_, (std::vector<std::string>{"menu item", "execute ActionSmazat"}));
}

TEST_F(ActionTest, MenuItemsFreeTheirSubItems) {
  auto* menu = new TPopupMenu(form_.get());
  auto* sub = new TMenuItem(form_.get());
  sub->SetCaption(u"&Edit");
  menu->Items().Add(sub);
  for (StringView caption : {u"Jedna", u"Dvě"}) {
    auto* item = new TMenuItem(form_.get());
    item->SetCaption(caption);
    sub->Add(item);
  }
  // Find matches the caption without its ampersand.
  EXPECT_EQ(menu->Items().Find(u"Edit"), sub);
  EXPECT_EQ(sub->Items(1)->MenuIndex(), 1);
  const int before = form_->ComponentCount();
  FreeComponent(sub);
  // The submenu and its two items are three components, all freed together.
  EXPECT_EQ(form_->ComponentCount(), before - 3);
  EXPECT_EQ(menu->Items().Count(), 0);
}

TEST_F(ActionTest, ToolButtonsTakeTheActionsPicture) {
  auto* bar = Add<TToolBar>(*form_, u"ToolBar");
  auto* button = Add<TToolButton>(*bar, u"tbSave");
  add_->SetImageIndex(4);
  button->SetAction(add_);
  EXPECT_EQ(button->ImageIndex(), 4);
  EXPECT_EQ(bar->ButtonCount(), 1);
  EXPECT_EQ(bar->Buttons(0), button);
}

}  // namespace
}  // namespace plat
