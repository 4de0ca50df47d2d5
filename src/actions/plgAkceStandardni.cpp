// The standard New, Edit and Delete of an overview of a plug-in table.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/DataSet.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgEditor.h"
#include "src/actions/plgPoleTabulky.h"
#include "src/actions/plgZapisZaznamu.h"
#include "src/definitions/plgAccessors.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/runtime/Hlasky.h"
#include "src/actions/SkriptSmazani.h"
#include "src/runtime/TempTabulky.h"
#include "src/runtime/Uklid.h"
#include "src/definitions/DotazyKatalogu.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::TField;

namespace {

// Message numbers passed to VratHlasku for the delete question: the first for exactly one marked
// row, the second for any other count, which gets the count appended.
constexpr TplgTxt kHlaskaSmazatJeden = 5;
constexpr TplgTxt kHlaskaSmazatVice = 6;

// An ID on its way into SQL: a whole number or NULL, nothing else.
String TextID(const plat::Variant& id) {
  // A non-empty value goes through AsInt64, so a variant holding 42 gives "42"; the text is put
  // unquoted into the WHERE clause of KrokNacteni and into the lock and delete scripts.
  return plat::VarIsNull(id) || plat::VarIsEmpty(id) ? String(u"NULL") : plat::IntToStr(id.AsInt64());
}

// Fields that VyplnVychoziHodnoty fills with an empty string.
bool JeTextove(const TField& pole) {
  return pole.DataType() == plat::ftString || pole.DataType() == plat::ftWideString ||
         pole.DataType() == plat::ftGuid;
}

// Fields that VyplnVychoziHodnoty fills with 0; dates, booleans, memos and blobs stay null.
bool JeCiselne(const TField& pole) {
  switch (pole.DataType()) {
    case plat::ftSmallint:
    case plat::ftInteger:
    case plat::ftLargeint:
    case plat::ftByte:
    case plat::ftFloat: return true;
    default: return false;
  }
}

}  // namespace

bool TplgAkcePrehledu::PovolitStandardniAkce() { return JeViewPluginu(FTarvos.GetBrowseSysName()); }

// New passes false and needs only a plug-in view and a known table without dvtMimoInstalaci; Edit
// and Delete pass true and also need a current ID that is neither null nor empty.
bool TplgAkcePrehledu::StandardniAkceDostupna(bool sAktualnimRadkem) {
  if (!PovolitStandardniAkce()) return false;
  const TplgTabulkaDef* tabulka = VratTabulku(FTabulka);
  if (tabulka == nullptr || (tabulka->DalsiVlastnosti & dvtMimoInstalaci) != 0) return false;
  if (!sAktualnimRadkem) return true;
  const plat::Variant id = FTarvos.GetCurrentId();
  return !plat::VarIsNull(id) && !plat::VarIsEmpty(id);
}

// Delete needs no editor, so only New and Edit check this.
bool TplgAkcePrehledu::MaEditor() const { return FPlgEditorClass != nullptr && FPlgEditorClass->Create; }

// Each action gets a fresh dataset built from the table declaration; SUklidem is given its release
// as the cleanup of the body.
void TplgAkcePrehledu::SDatasetem(int32_t znacka, const std::function<void()>& telo) {
  SUklidem(
      [&] {
        FMemDataSet = VytvorDatasetTabulky(FTabulka);
        // The tag starts as the bare mode mark (85 or 170), so the locked-by-another bit is clear
        // and Znacka returns the mode.
        FMemDataSet->SetTag(znacka);
        KrokReset();
        telo();
      },
      [&] { FMemDataSet.reset(); });
}

void TplgAkcePrehledu::ActionNew() {
  if (!StandardniAkceDostupna(false) || !MaEditor()) return;
  SDatasetem(ZnackaNovy, [&] {
    KrokVyprazdneni();
    VyplnVychoziHodnoty();
    bool prerusit = false;
    // The handler may set prerusit; returning here leaves the database untouched.
    OnNovaVeta(FMemDataSet->Fields(), prerusit, true);
    if (prerusit) return;
    // The handler must be attached before the lock step, because that step's Post runs
    // PredUlozenim, which inserts the row and stores its new ID in FLastID.
    PripojitPredUlozenim();
    // Only when the lock applies is the new row inserted now; otherwise it stays in memory and is
    // inserted by the editor's OK.
    if (KrokZamceni(true)) {
      // Read back what the server filled in: defaults and computed values.
      KrokReset();
      KrokNacteni(TextID(FLastID));
      PripojitPredUlozenim();
      // The lock is already stored, so this pass without saving only repeats the in-memory part:
      // the lock value, the cancel handler, the ID and the cleared lock.
      KrokZamceni(false);
    }
    KrokEditoru();
  });
}

void TplgAkcePrehledu::ActionEdit() {
  if (!StandardniAkceDostupna(true) || !MaEditor()) return;
  SDatasetem(ZnackaOprava, [&] {
    // A row deleted meanwhile is not written back as a new one.
    if (!KrokNacteni(TextID(FTarvos.GetCurrentId()))) {
      ObnovPrehled(false);
      return;
    }
    PripojitPredUlozenim();
    // A free row gets the lock written now; a row whose lock is already set only gets the
    // locked-by-another bit, and the editor's OK then stores nothing.
    KrokZamceni(true);
    KrokEditoru();
  });
}

void TplgAkcePrehledu::ActionDelete() {
  if (!StandardniAkceDostupna(true)) return;
  SUklidem(
      [&] {
        const std::vector<String> id = PolozkySeznamuID(VratOznaceneID(FTarvos));
        // Any count other than one takes the second form, e.g. three marked rows give "<message>
        // (3) ?", and no rows give "(0)".
        const String otazka = id.size() == 1
                                  ? VratHlasku(kHlaskaSmazatJeden)
                                  : Format(u"%s (%d) ?", {VratHlasku(kHlaskaSmazatVice), static_cast<int>(id.size())});
        if (!FTarvos.AskYesNo(otazka, false)) return;
        // The script is built once and formatted with each ID, one ExecSql per row.
        const String skript = SkriptSmazaniZaznamu(FTabulka, true);
        for (const String& jedno : id) FTarvos.ExecSql(Format(skript, {jedno}));
      },
      [&] { FTarvos.RefreshBrowse(true); });
}

// Detaching BeforePost also stops the fields' OnChange from marking changes, so a following load
// does not count as the user's edit; the marks are cleared for the same reason.
void TplgAkcePrehledu::KrokReset() {
  FMemDataSet->SetReadOnly(false);
  FMemDataSet->BeforePost = nullptr;
  FMemDataSet->AfterCancel = nullptr;
  FMemDataSet->ZrusZnackyZmen();
}

// Leaves exactly one appended record, in insert state.
void TplgAkcePrehledu::KrokVyprazdneni() {
  FMemDataSet->Open();
  while (!FMemDataSet->IsEmpty()) FMemDataSet->Delete();
  FMemDataSet->Append();
}

bool TplgAkcePrehledu::KrokNacteni(const String& id) {
  KrokVyprazdneni();
  String jmena;
  // The column list follows the dataset's field order, e.g. fields ID and BlokovaniEditoru give
  // "ID,BlokovaniEditoru".
  for (const TField* pole : FMemDataSet->Fields()) jmena += (jmena.empty() ? u"" : u",") + pole->FieldName();
  const TvQuery dotaz =
      FTarvos.OpenSql(Format(u"SELECT %s FROM %s WHERE %s=%s", {jmena, JmenoTabulky(), SloupecID, id}));
  if (dotaz.Eof()) return false;
  // Values are copied by position, which holds because the SELECT lists the fields in the same
  // order.
  for (int i = 0; i < FMemDataSet->FieldCount(); ++i) FMemDataSet->Fields()[i].SetAsVariant(dotaz.GetValue(i));
  FMemDataSet->Post();
  FMemDataSet->First();
  // The loaded row is posted and reopened so the dataset is in dsEdit, which makes PredUlozenim
  // build an update rather than an insert.
  FMemDataSet->Edit();
  return true;
}

void TplgAkcePrehledu::PripojitPredUlozenim() {
  FMemDataSet->BeforePost = [this](plat::TDataSet&) { PredUlozenim(); };
}

// Applies when the dataset has the lock column and it is an Edit, or a New on a table without
// dvtNovyBezBlokovani; e.g. an Edit of a row whose lock is set gives the tag 85|256 = 341 while
// Znacka stays 85.
bool TplgAkcePrehledu::KrokZamceni(bool ulozit) {
  const TField* blokovani = FMemDataSet->FindField(SloupecBlokovani);
  const int32_t znacka = FMemDataSet->Znacka();
  const bool novyBezZamku = (VratTabulku(FTabulka)->DalsiVlastnosti & dvtNovyBezBlokovani) != 0;
  const bool plati =
      blokovani != nullptr && (znacka == ZnackaOprava || (znacka == ZnackaNovy && !novyBezZamku));
  if (plati) {
    if (znacka == ZnackaNovy || blokovani->IsNull())
      ZamkniNovyNeboVolny(ulozit);
    else
      FMemDataSet->SetTag(FMemDataSet->Tag() | ZnackaBlokovanJinym);
  }
  // Whatever the lock step set, the editor starts with an unmodified dataset, so ZaznamZmenen
  // begins false.
  FMemDataSet->SetModified(false);
  return plati;
}

void TplgAkcePrehledu::ZamkniNovyNeboVolny(bool ulozit) {
  TplgQuery& q = *FMemDataSet;
  TField& blokovani = q.FieldByName(SloupecBlokovani);
  // The lock value is written unmarked, so the field does not count as the user's change.
  q.SetTag(q.Tag() & ~ZnackaBlokovanJinym);
  blokovani.SetAsInteger(FTarvos.GetEditorLockValue());
  q.OznacZmenu(blokovani, false);
  if (ulozit) {
    // Post runs PredUlozenim, which sends an update for Edit or an insert for New and stores the
    // returned value in FLastID.
    q.Post();  // writes the lock, and a new record, to the database
    q.Edit();
  }
  // Installed only once the row is locked: a cancel then releases the lock or deletes the inserted
  // row.
  q.AfterCancel = [this](plat::TDataSet&) { PoZruseni(); };
  // A new record takes the ID that the insert returned.
  if (q.Znacka() == ZnackaNovy) PoleID().SetAsVariant(FLastID);
  // In memory the lock is cleared again, so that the final save releases it.
  plat::TDataSetNotifyEvent predUlozenim = std::move(q.BeforePost);
  q.BeforePost = nullptr;
  blokovani.Clear();
  q.Post();
  q.Edit();
  q.BeforePost = std::move(predUlozenim);
}

void TplgAkcePrehledu::VyplnVychoziHodnoty() {
  const plat::TFields& pole = FMemDataSet->Fields();
  for (int i = pole.Count() - 1; i >= 0; --i) {
    TField& p = pole[i];
    const PplgAtributTabulky a = FMemDataSet->Atribut(p);
    // Skipped are fields without a column, fields already holding a value, columns whose NULL_ is
    // nNULL, columns with a server default and identity columns.
    if (a == nullptr || !p.IsNull() || a->NULL_ == nNULL || !a->ServerDEFAULT.empty() || JeTypIdentity(a->Typ)) continue;
    if (JeTextove(p))
      p.SetAsString(String());
    else if (JeCiselne(p))
      p.SetAsInteger(0);
  }
}

void TplgAkcePrehledu::PredUlozenim() {
  // During the lock step no editor is shown, so an update is built with zmeneno false.
  const bool zmeneno = FPlgEditor != nullptr && FPlgEditor->ZaznamZmenen();
  String davka;
  if (FMemDataSet->State() == plat::dsEdit)
    davka = DavkaOpravy(*FMemDataSet, JmenoTabulky(), zmeneno, [this] { return AfterUpdateSkript(); });
  else if (FMemDataSet->State() == plat::dsInsert)
    davka = DavkaVlozeni(*FMemDataSet, JmenoTabulky(), [this] { return AfterInsertSkript(); });
  // The batch's first value becomes FLastID; an empty batch, as in any state other than edit or
  // insert, gives Null.
  FLastID = davka.empty() ? plat::Null() : FTarvos.OpenSql(davka).GetValue(0);
}

// Runs after a cancel of a locked record, with the ID text taken from the dataset's ID field.
void TplgAkcePrehledu::PoZruseni() {
  const String id = HodnotaPoleSql(PoleID());
  if (FMemDataSet->Znacka() == ZnackaOprava) {
    FTarvos.ExecSql(Format(u"UPDATE %s SET BlokovaniEditoru=NULL WHERE %s=%s",
                           {JmenoTabulky(), PoleID().FieldName(), id}));
  } else if (FMemDataSet->Znacka() == ZnackaNovy) {
    // The row that the lock step inserted goes again.
    FTarvos.ExecSql(Format(SkriptSmazaniZaznamu(FTabulka, false), {id}));
  }
}

void TplgAkcePrehledu::KrokEditoru() {
  // Read before the editor runs, for the refresh done in the outer cleanup.
  const bool novy = FMemDataSet->Znacka() == ZnackaNovy;
  SUklidem(
      [&] {
        FDataSourceEdit.reset(new plat::TDataSource(nullptr));
        FDataSourceEdit->SetDataSet(FMemDataSet.get());
        SUklidem([&] { ZobrazEditor(); },
                 [&] {
                   // A record left in edit or insert, after Storno, a skipped Post or a failed
                   // one, is cancelled here, which runs PoZruseni through AfterCancel when the
                   // record was locked.
                   if (plat::IsEditMode(FMemDataSet->State())) FMemDataSet->Cancel();
                   FDataSourceEdit.reset();
                 });
      },
      [&] { ObnovPrehled(novy); });
}

void TplgAkcePrehledu::ZobrazEditor() {
  plat::TOwned<TfrmPlgEditor> editor = FPlgEditorClass->Create(*FDataSourceEdit, *this, FTarvos);
  // FPlgEditor is set only while the window is modal, so PredUlozenim can ask ZaznamZmenen during
  // the Post from FormClose.
  FPlgEditor = editor.get();
  SUklidem([&] { editor->ShowModal(); }, [&] { FPlgEditor = nullptr; });
}

void TplgAkcePrehledu::ObnovPrehled(bool novy) {
  FTarvos.RefreshBrowse(novy);
  // Only a New with an ID from the insert locates its row in the refreshed overview.
  if (novy && !plat::VarIsNull(FLastID)) FTarvos.LocateRecord(SloupecID, FLastID);
}

String TplgAkcePrehledu::JmenoTabulky() const { return VratJmenoSysTabulky(FTabulka); }

TField& TplgAkcePrehledu::PoleID() const { return FMemDataSet->FieldByName(SloupecID); }

}  // namespace plg
