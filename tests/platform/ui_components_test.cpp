// Components and the two phases of a form's life: owners free what they own,
// names are unique per owner, references are dropped when their target goes,
// and a form runs its creation and destruction events with all of it alive.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// A component that logs "free <name>" from its destructor, so the order in which an owner frees
// its components shows up in the log. The log it refers to must outlive it.
class TProbe : public TComponent {
public:
  TProbe(TComponent* owner, std::vector<std::string>& log, const char* name) : TComponent(owner), log_(log) {
    SetName(FromUtf8(name));
  }
  ~TProbe() override { log_.push_back("free " + ToUtf8(Name())); }

private:
  std::vector<std::string>& log_;
};

using ComponentTest = WindowTest;

// Trace: A, B and C are owned in creation order, so B is at index 1. Freeing A removes it from the
// owner's list, and resetting the owner then frees the rest last first, C before B.
TEST_F(ComponentTest, AnOwnerKeepsCreationOrderAndFreesInReverse) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* a = new TProbe(owner.get(), log_, "A");
  auto* b = new TProbe(owner.get(), log_, "B");
  new TProbe(owner.get(), log_, "C");
  EXPECT_EQ(owner->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  FreeComponent(a);
  EXPECT_EQ(owner->ComponentCount(), 2);
  owner.reset();
  EXPECT_EQ(log_, (std::vector<std::string>{"free A", "free C", "free B"}));
}

TEST_F(ComponentTest, NamesAreUniquePerOwnerIgnoringCase) {
  TComponent owner(nullptr);
  auto* button = new TButton(&owner);
  button->SetName(u"bOK");
  // Lookup ignores case, and an empty name finds nothing.
  EXPECT_EQ(owner.FindComponent(u"BOK"), button);
  EXPECT_EQ(owner.FindComponent(u""), nullptr);
  auto* other = new TButton(&owner);
  try {
    // "Bok" differs from "bOK" only in case, so it is refused with an EComponentError.
    other->SetName(u"Bok");
    ADD_FAILURE() << "no exception";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), u"A component named Bok already exists");
  }
  // Giving a component the name it already has is not a duplicate and does not throw.
  button->SetName(u"bOK");
  EXPECT_EQ(button->ClassName(), u"TButton");
}

// The label's FocusControl is cleared both when its target is freed alone and when the target goes
// along with the other form that owns it.
TEST_F(ComponentTest, AReferenceToAFreedComponentIsDropped) {
  auto form = CreateForm<TForm>(nullptr);
  auto other = CreateForm<TForm>(nullptr);
  auto* label = Add<TLabel>(*form, u"Label1");
  auto* near = Add<TEdit>(*form, u"Near");
  auto* far = Add<TEdit>(*other, u"Far");
  label->SetFocusControl(near);
  FreeComponent(near);
  EXPECT_EQ(label->FocusControl(), nullptr);
  label->SetFocusControl(far);
  other.reset();
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// Freeing the panel frees the edit parented to it, which also takes the edit off the list of the
// unrelated owner.
TEST_F(ComponentTest, AParentFreesItsChildControlsWhoeverOwnsThem) {
  auto form = CreateForm<TForm>(nullptr);
  auto* panel = Add<TPanel>(*form, u"Panel1");
  TComponent elsewhere(nullptr);
  auto* edit = new TEdit(&elsewhere);
  edit->SetParent(panel);
  FreeComponent(panel);
  EXPECT_EQ(elsewhere.ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);
}

// A form with a member of its own that its creation and destruction events use.
class TNotesForm : public TForm {
public:
  // Loaded changes notes_, so the log shows whether the events saw the form after loading and
  // before its members were destroyed.
  explicit TNotesForm(std::vector<std::string>& log) : TForm(nullptr), log_(log) {
    OnCreate = [this](TObject*) { log_.push_back("create after " + notes_); };
    OnDestroy = [this](TObject*) { log_.push_back("destroy with " + notes_); };
  }

protected:
  void Loaded() override { notes_ = "loaded"; }

private:
  std::vector<std::string>& log_;
  std::string notes_ = "constructed";
};

TEST_F(ComponentTest, AFormRunsItsEventsWhileItIsWhole) {
  {
    auto form = CreateForm<TNotesForm>(log_);
    form->Show();
  }
  // "create after loaded" means OnCreate ran after Loaded, and "destroy with loaded" means
  // OnDestroy ran while notes_ still held its value. Leaving the scope also removes the form from
  // Screen.
  EXPECT_EQ(log_, (std::vector<std::string>{"create after loaded", "destroy with loaded"}));
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(ComponentTest, AnExceptionFromOnCreateGoesToTheApplication) {
  Application().SetOnException([this](const Exception& e) { Log(e.Message()); });
  TOwned<TForm> form(new TForm(nullptr));
  form->OnCreate = [](TObject*) { throw Exception(u"bad"); };
  // Initialize runs OnCreate. The exception from it reaches the application's OnException handler
  // instead of leaving Initialize, since the log holds its message and the test carries on.
  form->Initialize();
  EXPECT_EQ(log_, (std::vector<std::string>{"bad"}));
}

TEST_F(ComponentTest, ClosingWithTheActionFreeFreesAnOwnedFormOnceMessagesAreDelivered) {
  TComponent owner(nullptr);
  auto* owned = new TForm(&owner);
  owned->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  owned->Show();
  // With caFree the form is not freed inside Close; it stays in its owner's list until the queued
  // messages are processed.
  owned->Close();
  EXPECT_EQ(owner.ComponentCount(), 1);
  Application().ProcessMessages();
  EXPECT_EQ(owner.ComponentCount(), 0);

  auto unowned = CreateForm<TForm>(nullptr);
  unowned->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  unowned->Show();
  unowned->Close();
  // For a form without an owner, the test only checks that it is hidden after the messages are
  // processed.
  Application().ProcessMessages();
  EXPECT_FALSE(unowned->Visible());
}

}  // namespace
}  // namespace plat
