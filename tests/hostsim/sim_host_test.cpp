// The simulated host as the module sees it: what it records, how its dialogs
// answer from the script, and the slots it leaves unimplemented.
#include <gtest/gtest.h>

#include "hostsim/SimHost.h"
#include "sim_calls.h"

namespace {

using plat::ComPtr;
using plat::OleCheck;
using plat::String;
using plat::Variant;
using plat::WideString;
using sim::SimEventKind;

// Each test gets a fresh host, and Host() gives access to the host's scripts and log without going
// through the COM pointer.
class SimHostTest : public testing::Test {
protected:
  sim::SimHost& Host() { return *host_.Get(); }

  bool Ask(const String& text, bool defaultYes) {
    // The value 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a call that never writes the
    // answer fails the check below.
    VARIANT_BOOL yes = 7;
    OleCheck(host_->AskYesNo(WideString(text).Get(), defaultYes ? VARIANT_TRUE : VARIANT_FALSE, &yes));
    EXPECT_TRUE(yes == VARIANT_TRUE || yes == VARIANT_FALSE) << "a WordBool is 0 or -1";
    // Any nonzero value counts as yes, which matches how a WordBool is read.
    return yes != VARIANT_FALSE;
  }

  ComPtr<sim::SimHost> host_{new sim::SimHost()};
};

// Each call below logs exactly one event, in the order the calls were made, and its text is shown
// in the table that follows.
TEST_F(SimHostTest, RecordsWhatTheModuleShowsAndAsksForInOrder) {
  OleCheck(host_->ShowMessage(WideString(u"Tento plugin nepodporuje automatickou odinstalaci.").Get()));
  // RefreshBrowse logs VARIANT_TRUE as the text "keep position" and VARIANT_FALSE as an empty
  // text.
  OleCheck(host_->RefreshBrowse(VARIANT_TRUE));
  OleCheck(host_->ShowError(WideString(u"{Ladit} - Controller nenalezen!").Get()));
  OleCheck(host_->RefreshBrowse(VARIANT_FALSE));
  plat::OleVariant id(int32_t{4711});
  VARIANT_BOOL found = 0;
  // LocateRecord logs the field name and the value joined as "ID=4711".
  OleCheck(host_->LocateRecord(WideString(u"ID").Get(), id.Get(), &found));
  OleCheck(host_->OpenBrowse(59, WideString(u"ID IN (1,2)").Get()));
  OleCheck(host_->ConvertTablesToUnicode(WideString(u"GTabPlan,GTabPlanPol").Get()));

  const struct {
    SimEventKind kind;
    String text;
  } expected[] = {
      {SimEventKind::ShowMessage, u"Tento plugin nepodporuje automatickou odinstalaci."},
      {SimEventKind::RefreshBrowse, u"keep position"},
      {SimEventKind::ShowError, u"{Ladit} - Controller nenalezen!"},
      {SimEventKind::RefreshBrowse, u""},
      {SimEventKind::LocateRecord, u"ID=4711"},
      {SimEventKind::OpenBrowse, u"ID IN (1,2)"},
      {SimEventKind::ConvertTablesToUnicode, u"GTabPlan,GTabPlanPol"},
  };
  const auto& events = Host().Log.Events();
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].Kind, expected[i].kind);
    EXPECT_EQ(events[i].Text, expected[i].text);
    // None of these events carries a database; only SQL events record one.
    EXPECT_EQ(events[i].Database, u"") << "only SQL carries a database";
  }
}

TEST_F(SimHostTest, QuestionsTakeTheScriptedAnswersThenTheirDefault) {
  // The scripted answers are used up in order: the first two questions get false and then true,
  // whatever their defaults, and the last two get their defaults, true and then false.
  Host().Dialogs.YesNo = {false, true};
  const struct {
    bool defaultYes;
    bool answer;
  } questions[] = {{true, false}, {false, true}, {true, true}, {false, false}};
  for (size_t i = 0; i < std::size(questions); ++i) {
    SCOPED_TRACE(i);
    // Each question is logged by its text, which carries its index so the order can be checked.
    EXPECT_EQ(Ask(u"Otázka " + plat::FromUtf8(std::to_string(i)), questions[i].defaultYes), questions[i].answer);
  }
  EXPECT_EQ(Host().Log.Texts(SimEventKind::AskYesNo),
            (std::vector<String>{u"Otázka 0", u"Otázka 1", u"Otázka 2", u"Otázka 3"}));
}

TEST_F(SimHostTest, SelectionDialogsReturnTheScriptedValueOrCancel) {
  // The three entries are used in turn by every selection call, whether plain or Ex: a value to
  // pick, then a cancel (nullopt), then another value.
  Host().Dialogs.Select = {Variant(int32_t{42}), std::nullopt, Variant(String(u"3,5,8"))};

  plat::OleVariant key(int32_t{7});
  VARIANT_BOOL ok = 0;
  // The first entry, 42, is written into the in/out key and the call reports ok.
  OleCheck(host_->SelectFromBrowse(59, WideString(u"ID").Get(), key.Get(), 0, WideString(u"Zakázka").Get(), 0, &ok));
  EXPECT_EQ(ok, VARIANT_TRUE);
  EXPECT_EQ(plat::FromOleVariant(key).AsInteger(), 42);

  // A cancel reports VARIANT_FALSE and leaves the key as the previous call left it.
  OleCheck(host_->SelectFromBrowse(59, WideString(u"ID").Get(), key.Get(), 0, WideString(u"Znovu").Get(), 0, &ok));
  EXPECT_EQ(ok, VARIANT_FALSE);
  EXPECT_EQ(plat::FromOleVariant(key).AsInteger(), 42) << "a cancelled choice leaves the key alone";

  plat::OleVariant value1(String(u"1"));
  plat::OleVariant value2(String(u"two"));
  // The Ex variant takes the third entry and writes it into value1.
  OleCheck(host_->SelectFromBrowseEx(59, WideString(u"ID").Get(), WideString(u"Nazev").Get(), value1.Get(),
                                     value2.Get(), WideString(u"").Get(), WideString(u"Více").Get(), 0, VARIANT_TRUE,
                                     VARIANT_FALSE, 0, &ok));
  EXPECT_EQ(ok, VARIANT_TRUE);
  EXPECT_EQ(plat::FromOleVariant(value1).AsString(), u"3,5,8");

  // With the script used up the user cancels.
  OleCheck(host_->SelectFromBrowseEx(59, WideString(u"ID").Get(), WideString(u"Nazev").Get(), value1.Get(),
                                     value2.Get(), WideString(u"").Get(), WideString(u"Konec").Get(), 0,
                                     VARIANT_FALSE, VARIANT_FALSE, 0, &ok));
  // With no script left the call cancels and value1 keeps its earlier value.
  EXPECT_EQ(ok, VARIANT_FALSE);
  EXPECT_EQ(plat::FromOleVariant(value1).AsString(), u"3,5,8");

  // Every selection call is logged by its caption, including the cancelled ones and those made
  // once the script had run out.
  EXPECT_EQ(Host().Log.Texts(SimEventKind::SelectFromBrowse),
            (std::vector<String>{u"Zakázka", u"Znovu", u"Více", u"Konec"}));
}

TEST_F(SimHostTest, ImportsSucceedUnlessTheScriptSaysOtherwise) {
  // The script fails only the first import; every later import falls back to success.
  Host().Dialogs.ImportFile = {false};
  VARIANT_BOOL ok = 0;
  OleCheck(host_->ImportFile(1, WideString(u"Formulare.xml").Get(), &ok));
  EXPECT_EQ(ok, VARIANT_FALSE);
  OleCheck(host_->ImportFile(2, WideString(u"Filtry.xml").Get(), &ok));
  EXPECT_EQ(ok, VARIANT_TRUE);
  EXPECT_EQ(Host().Log.Texts(SimEventKind::ImportFile), (std::vector<String>{u"Formulare.xml", u"Filtry.xml"}));
}

// GetOwner returns the host itself until its Owner field is set to another instance.
TEST_F(SimHostTest, IsItsOwnOwnerUntilAnotherInstanceOwnsIt) {
  ComPtr<ITarvos> owner;
  OleCheck(host_->GetOwner(owner.OutParam()));
  EXPECT_EQ(owner.Get(), static_cast<ITarvos*>(host_.Get()));
  // Reset releases the reference that GetOwner handed out before the pointer is used again.
  owner.Reset();

  ComPtr<sim::SimHost> main(new sim::SimHost());
  // Instance id 2 sets the owner apart from the host, so the check below proves the call reached
  // main.
  main->State.InstanceId = 2;
  Host().Owner = ComPtr<ITarvos>(main.Get());
  OleCheck(host_->GetOwner(owner.OutParam()));
  EXPECT_EQ(owner.Get(), static_cast<ITarvos*>(main.Get()));
  int32_t instance = 0;
  OleCheck(owner->GetInstanceId(&instance));
  EXPECT_EQ(instance, 2);
  owner.Reset();
  Host().Owner.Reset();
  // Once both references are released only the local `main` still holds the object, which shows
  // that every reference added through GetOwner and Owner was released.
  EXPECT_EQ(main->RefCount(), 1u) << "every reference handed out came back";
}

TEST_F(SimHostTest, VersionsUseTheHostsLayout) {
  // HostVersion packs its third argument into the low 32 bits, the second into the byte above them
  // and the first into the byte above that, so 3 lands in bits 40 to 47.
  Host().State.Version = sim::HostVersion(3, 0x12, 0x20251101);
  int64_t version = 0;
  OleCheck(host_->GetVersion(&version));
  EXPECT_EQ(static_cast<uint64_t>(version), 0x0000'0312'2025'1101u);
}

TEST_F(SimHostTest, UnusedSlotsAnswerNotImplemented) {
  // Each listed slot takes no arguments and must return E_NOTIMPL when called through the
  // interface.
  HRESULT (ITarvos::*const unused[])() = {
      &ITarvos::Reserved06, &ITarvos::Reserved07, &ITarvos::Reserved08, &ITarvos::Reserved09,
      &ITarvos::Reserved11, &ITarvos::Reserved12, &ITarvos::Reserved13, &ITarvos::Reserved14,
      &ITarvos::Reserved30, &ITarvos::Reserved31, &ITarvos::Reserved32, &ITarvos::Reserved36,
      &ITarvos::Reserved40, &ITarvos::Reserved41, &ITarvos::Reserved43, &ITarvos::Reserved44,
      &ITarvos::Reserved49, &ITarvos::Reserved50, &ITarvos::Reserved51, &ITarvos::Reserved52,
      &ITarvos::Reserved53, &ITarvos::Reserved54, &ITarvos::Reserved55, &ITarvos::Reserved57,
      &ITarvos::Reserved58, &ITarvos::Reserved59, &ITarvos::Reserved60, &ITarvos::Reserved61,
      &ITarvos::Reserved62, &ITarvos::Reserved63, &ITarvos::Reserved64, &ITarvos::Reserved65,
      &ITarvos::Reserved66, &ITarvos::Reserved67, &ITarvos::Reserved68, &ITarvos::Reserved69,
      &ITarvos::Reserved70, &ITarvos::Reserved71, &ITarvos::Reserved72, &ITarvos::Reserved73,
      &ITarvos::Reserved75, &ITarvos::Reserved76, &ITarvos::Reserved77, &ITarvos::Reserved78,
      &ITarvos::Reserved79, &ITarvos::Reserved80, &ITarvos::Reserved81, &ITarvos::Reserved82,
  };
  ITarvos* const tarvos = host_.Get();
  for (auto slot : unused) EXPECT_EQ((tarvos->*slot)(), E_NOTIMPL);
  // Calls to these slots leave no trace in the log.
  EXPECT_TRUE(Host().Log.Events().empty());
}

}  // namespace
