// The modal loop: posted messages, the window user, nesting, exceptions from
// handlers, refused closing, the windows disabled meanwhile, and the system
// command message.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Messages.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// The message TDialog posts to itself; its WndProc handles it and returns, so it never reaches
// TForm::WndProc.
constexpr UINT WM_START = WM_USER + 100;

// A dialog with an OK and a Storno button. With `postOnActivate` it posts
// WM_USER+100 to itself when it is activated the first time, and presses its OK
// button when the message arrives, as a window that runs itself unattended does.
class TDialog : public TForm {
public:
  // The form owns both buttons and is their parent. OK is the default button with result mrOk and
  // Storno is the cancel button with mrCancel, so clicking either ends a modal loop with that
  // result.
  TDialog(StringView name, bool postOnActivate) : TForm(nullptr) {
    SetName(name);
    SetCaption(name);
    ok = new TButton(this);
    ok->SetName(u"OK");
    ok->SetParent(this);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    cancel = new TButton(this);
    cancel->SetName(u"Storno");
    cancel->SetParent(this);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    if (postOnActivate)
      OnActivate = [this](TObject*) {
        if (!activated_) PostMessage(Handle(), WM_START, 0, 0);
        activated_ = true;
      };
  }

  TButton* ok;
  TButton* cancel;

protected:
  // WM_START presses OK, whose modal result ends the loop. Every other message goes on to the
  // form's normal handling.
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_START) {
      ok->Click();
      return;
    }
    TForm::WndProc(message);
  }

private:
  bool activated_ = false;
};

class ModalTest : public WindowTest {
protected:
  // Each test gets its dialogs from the fixture's CreateForm, which hands back a TOwned holder.
  TOwned<TDialog> Dialog(StringView name, bool postOnActivate = false) {
    return CreateForm<TDialog>(name, postOnActivate);
  }

  // These handlers record the order of the lifecycle events. OnCloseQuery leaves canClose as it
  // is. OnClose logs whether the action the form proposes is caHide.
  void LogLifecycle(TCustomForm& form) {
    form.OnShow = [this](TObject*) { Log(u"show"); };
    form.OnHide = [this](TObject*) { Log(u"hide"); };
    form.OnCloseQuery = [this](TObject*, bool&) { Log(u"close query"); };
    form.OnClose = [this](TObject*, TCloseAction& action) { Log(action == caHide ? u"close hide" : u"close other"); };
  }

  // The window user is the callback that acts for a person. In the tests below it is called with
  // each window whose modal loop or wait runs.
  void InstallUser(const std::function<void(TCustomForm&)>& user) { SetWindowUser(user); }
};

// With no user installed, the loop closes the window itself through the normal close path and
// returns mrCancel. The mrOk set while the window was being activated is discarded.
TEST_F(ModalTest, WithoutAUserTheWindowClosesAsCancelled) {
  auto dialog = Dialog(u"Dialog");
  LogLifecycle(*dialog);
  // The loop starts with no modal result, whatever the window set while it was shown.
  dialog->OnActivate = [&](TObject*) { dialog->SetModalResult(mrOk); };
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "close query", "close hide", "hide"}));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->Modal());
}

// The posted message is dispatched inside the loop before the user is asked. OK ends the loop, so
// the user callback never runs and the log stays empty.
TEST_F(ModalTest, AWindowPostingToItselfOnActivateIsAnsweredByItsOwnMessage) {
  auto dialog = Dialog(u"Dialog", true);
  InstallUser([this](TCustomForm& form) { Log(u"user " + form.Name()); });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(log_.empty());
}

// OK on the outer window runs the inner window's loop inside the outer one. The outer window is
// disabled while the inner one is shown. It is enabled again as soon as the inner loop returns
// mrOk, which is logged as 1, and before its own click handler finishes.
TEST_F(ModalTest, WindowsOpenedFromPostedMessagesNest) {
  auto outer = Dialog(u"Outer", true);
  auto inner = Dialog(u"Inner", true);
  outer->ok->OnClick = [&](TObject*) {
    Log(u"inner " + FromUtf8(std::to_string(inner->ShowModal())));
    Log(u"outer enabled again " + String(IsWindowEnabled(outer->Handle()) ? u"yes" : u"no"));
  };
  inner->OnShow = [&](TObject*) {
    Log(u"outer enabled " + String(IsWindowEnabled(outer->Handle()) ? u"yes" : u"no"));
  };
  EXPECT_EQ(outer->ShowModal(), mrOk);
  EXPECT_EQ(log_, (std::vector<std::string>{"outer enabled no", "inner 1", "outer enabled again yes"}));
}

// The user is called for the outer window, opens the inner one from inside its own callback, and
// is called again with the inner window active. Storno makes the inner loop return mrCancel,
// logged as 2. The outer window is activated once when it opens and once more when the inner
// window closes.
TEST_F(ModalTest, TheUserIsAskedAgainForEachWindowItOpens) {
  auto outer = Dialog(u"Outer");
  auto inner = Dialog(u"Inner");
  auto* open = Add<TButton>(*outer, u"Open");
  open->OnClick = [&](TObject*) { Log(u"inner " + FromUtf8(std::to_string(inner->ShowModal()))); };
  int outerActivations = 0;
  outer->OnActivate = [&](TObject*) { ++outerActivations; };
  InstallUser([&](TCustomForm& form) {
    Log(u"user " + form.Name() + u" active " + Screen().ActiveForm()->Name());
    if (&form == outer.get()) {
      Click(FindControl<TButton>(form, u"Open"));
      Click(FindControl<TButton>(form, u"OK"));
    } else {
      Click(FindControl<TButton>(form, u"Storno"));
    }
  });
  EXPECT_EQ(outer->ShowModal(), mrOk);
  EXPECT_EQ(log_, (std::vector<std::string>{"user Outer active Outer", "user Inner active Inner", "inner 2"}));
  EXPECT_EQ(outerActivations, 2);
}

// An ordinary exception from a click handler reaches the application's exception handler. EAbort
// is swallowed without a report. Neither one ends the loop, so the window stays open until Storno
// is clicked.
TEST_F(ModalTest, AnExceptionFromAHandlerGoesToTheApplicationAndTheWindowStaysOpen) {
  auto dialog = Dialog(u"Dialog");
  Application().SetOnException([this](const Exception& e) { Log(u"exception " + e.Message()); });
  auto* run = Add<TButton>(*dialog, u"Run");
  run->OnClick = [](TObject*) { throw Exception(u"Chyba"); };
  auto* quiet = Add<TButton>(*dialog, u"Quiet");
  quiet->OnClick = [](TObject*) { throw EAbort(u"Operation aborted"); };
  InstallUser([&](TCustomForm& form) {
    Click(*run);
    Click(*quiet);
    Log(form.Visible() && !dialog->ModalEnded() ? u"still open" : u"closed");
    Click(*dialog->cancel);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(log_, (std::vector<std::string>{"exception Chyba", "still open"}));
}

// The OK button's modal result is still applied after its OnClick throws, so the loop ends with
// mrOk and the exception is reported once.
TEST_F(ModalTest, AButtonsModalResultClosesTheWindowAlsoWhenItsHandlerRaises) {
  auto dialog = Dialog(u"Dialog");
  Application().SetOnException([this](const Exception& e) { Log(u"exception " + e.Message()); });
  dialog->ok->OnClick = [](TObject*) { throw Exception(u"Chyba"); };
  InstallUser([&](TCustomForm&) { Click(*dialog->ok); });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(log_, (std::vector<std::string>{"exception Chyba"}));
}

// On attempt 1 OnCloseQuery refuses. On attempt 2 OnClose turns the action into caNone. Both times
// the window stays open and its modal result goes back to 0. Attempt 3 closes the window, but the
// user callback still runs to its end before ShowModal returns mrOk.
TEST_F(ModalTest, CloseQueryAndTheCloseActionNoneKeepTheWindowOpen) {
  auto dialog = Dialog(u"Dialog");
  int attempt = 0;
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = attempt != 1; };
  dialog->OnClose = [&](TObject*, TCloseAction& action) {
    if (attempt == 2) action = caNone;
  };
  InstallUser([&](TCustomForm&) {
    for (attempt = 1; attempt <= 3; ++attempt) {
      Click(*dialog->ok);
      Log(dialog->ModalEnded() ? u"closed" : u"open with result " + FromUtf8(std::to_string(dialog->ModalResult())));
    }
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(log_, (std::vector<std::string>{"open with result 0", "open with result 0", "closed"}));
}

// With no user and a window that refuses even to be cancelled, ShowModal raises. It still hides
// the window, re-enables the other window and makes that window active again.
TEST_F(ModalTest, AWindowThatRefusesEvenToBeCancelledRaisesAndIsCleanedUp) {
  auto main = Dialog(u"Main");
  main->Show();
  auto dialog = Dialog(u"Dialog");
  dialog->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  try {
    dialog->ShowModal();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"The window Dialog refuses to close and no user answers it");
  }
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  EXPECT_EQ(Screen().ActiveForm(), main.get());
}

// While the loop runs, the application window and every shown window other than the modal one are
// disabled. Clicking a disabled window raises EUserActionError. Afterwards only the windows the
// loop disabled are enabled again, so "Blocked" stays disabled, and the previous form becomes
// active again.
TEST_F(ModalTest, OtherWindowsAreDisabledWhileAModalWindowRuns) {
  auto blocked = Dialog(u"Blocked");
  blocked->Show();
  EnableWindow(blocked->Handle(), false);
  auto main = Dialog(u"Main");
  main->Show();
  auto hidden = Dialog(u"Hidden");
  auto dialog = Dialog(u"Dialog");
  InstallUser([&](TCustomForm& form) {
    EXPECT_FALSE(IsWindowEnabled(Application().Handle()));
    EXPECT_FALSE(IsWindowEnabled(main->Handle()));
    EXPECT_TRUE(IsWindowEnabled(hidden->Handle()));
    EXPECT_TRUE(IsWindowEnabled(form.Handle()));
    EXPECT_THROW(Click(*main->ok), EUserActionError);
    Click(*dialog->ok);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(IsWindowEnabled(Application().Handle()));
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  EXPECT_FALSE(IsWindowEnabled(blocked->Handle()));
  EXPECT_EQ(Screen().ActiveForm(), main.get());
}

// DisableTaskWindows spares the given window and skips hidden windows. It returns the windows it
// disabled, here the application window first and then "First", and EnableTaskWindows enables
// exactly that list.
TEST_F(ModalTest, DisablingTheTaskWindowsSparesOneAndRestoresOnlyThoseItDisabled) {
  auto first = Dialog(u"First");
  first->Show();
  auto second = Dialog(u"Second");
  second->Show();
  auto hidden = Dialog(u"Hidden");
  const TTaskWindowList disabled = DisableTaskWindows(second->Handle());
  EXPECT_EQ(disabled, (TTaskWindowList{Application().Handle(), first->Handle()}));
  EXPECT_FALSE(IsWindowEnabled(first->Handle()));
  EXPECT_TRUE(IsWindowEnabled(second->Handle()));
  EnableTaskWindows(disabled);
  EXPECT_TRUE(IsWindowEnabled(first->Handle()));
  EXPECT_TRUE(IsWindowEnabled(Application().Handle()));
}

// Terminate ends the loop with mrCancel without OnCloseQuery or OnClose; the window is only
// hidden.
TEST_F(ModalTest, TerminatingTheApplicationEndsTheLoopAsCancelledWithoutAsking) {
  auto dialog = Dialog(u"Dialog");
  LogLifecycle(*dialog);
  dialog->ok->OnClick = [](TObject*) { Application().Terminate(); };
  InstallUser([&](TCustomForm&) { Click(*dialog->ok); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "hide"}));
}

// WaitWhileShown runs on a window that is already shown and leaves the other windows enabled. The
// first close is refused and the loop goes on; the second close ends it.
TEST_F(ModalTest, WaitingOnAShownWindowRunsTheSameLoopUntilItIsHidden) {
  auto main = Dialog(u"Main");
  main->Show();
  auto progress = Dialog(u"Progress");
  bool mayClose = false;
  progress->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = mayClose; };
  progress->ok->OnClick = [&](TObject*) { progress->Close(); };
  progress->Show();
  InstallUser([&](TCustomForm& form) {
    Log(u"user " + form.Name() + (IsWindowEnabled(main->Handle()) ? u" main enabled" : u" main disabled"));
    Click(*progress->ok);
    Log(progress->Visible() ? u"refused" : u"closed");
    mayClose = true;
    Click(*progress->ok);
  });
  progress->WaitWhileShown();
  EXPECT_EQ(log_, (std::vector<std::string>{"user Progress main enabled", "refused"}));
  EXPECT_FALSE(progress->Visible());

  // Without a user the loop closes the window itself. It succeeds when closing is allowed and
  // raises EInvalidOperation when it is refused.
  SetWindowUser(nullptr);
  progress->Show();
  progress->WaitWhileShown();
  EXPECT_FALSE(progress->Visible());
  mayClose = false;
  progress->Show();
  EXPECT_THROW(progress->WaitWhileShown(), EInvalidOperation);
}

// ShowModal requires a window that is both hidden and enabled. It raises for a visible window and
// for a disabled one.
TEST_F(ModalTest, OnlyAHiddenEnabledWindowCanRunModally) {
  auto dialog = Dialog(u"Dialog");
  dialog->Show();
  EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
  dialog->Hide();
  dialog->SetEnabled(false);
  EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}

// A window that turns its minimize command into minimizing the application's
// window, as a plug-in's window does for its host.
class TRedirectingDialog : public TDialog {
public:
  TRedirectingDialog() : TDialog(u"Redirecting", false) {}

protected:
  // The low four bits of a system command's WParam are masked off before comparing. The
  // application window is enabled first, because the modal loop has disabled it, and is then
  // minimized. Returning here keeps the form itself from being minimized, and Result 0 is what the
  // sender receives.
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_SYSCOMMAND && (message.WParam & 0xFFF0) == SC_MINIMIZE) {
      message.Result = 0;
      EnableWindow(Application().Handle(), true);
      ShowWindow(Application().Handle(), SW_MINIMIZE);
      return;
    }
    TDialog::WndProc(message);
  }
};

TEST_F(ModalTest, TheSystemCommandMinimizeMinimizesTheWindowUnlessItsProcedureTakesIt) {
  auto plain = Dialog(u"Plain");
  plain->Show();
  // Extra low bits in the command still count as SC_MINIMIZE. Default handling minimizes only the
  // form, not the application window.
  PostMessage(plain->Handle(), WM_SYSCOMMAND, SC_MINIMIZE | 0x2, 0);
  Application().ProcessMessages();
  EXPECT_EQ(plain->WindowState(), wsMinimized);
  EXPECT_TRUE(IsIconic(plain->Handle()));
  EXPECT_FALSE(IsIconic(Application().Handle()));

  auto redirecting = CreateForm<TRedirectingDialog>();
  // Inside the modal loop the application window starts out disabled. The redirected command
  // leaves it minimized and enabled, while the form's own state stays normal.
  InstallUser([&](TCustomForm& form) {
    EXPECT_FALSE(IsWindowEnabled(Application().Handle()));
    EXPECT_EQ(SendMessage(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
    EXPECT_TRUE(IsIconic(Application().Handle()));
    EXPECT_TRUE(IsWindowEnabled(Application().Handle()));
    EXPECT_EQ(redirecting->WindowState(), wsNormal);
  });
  redirecting->ShowModal();
}

}  // namespace
}  // namespace plat
