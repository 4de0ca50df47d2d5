/*
 * Drives an installed spreadsheet application through late-bound automation and keeps one open
 * document in it. A constructor starts an application (Spust tries the preferred one and then the
 * other; SpustProgram picks by file extension), then creates or opens a document. ZkusSpustit
 * records the live application in Programa and Tipo, and every later operation branches on Tipo
 * between the Excel and Calc call sets. Document and ActiveSheet hold the current workbook and
 * sheet, and they are cleared whenever the document closes. Calc calls that take options build
 * them with VytvorVlastnost, which works only once Calc is running.
 */
#include "src/planning/pcuExcelCalcReader.h"

#include <chrono>
#include <thread>

#include "platform/automation/AutoServers.h"
#include "platform/core/SysUtils.h"

namespace plg {

using plat::AutoVariant;
using plat::String;
using plat::StringView;

namespace {

const String kExcel = u"Excel.Application";
const String kCalc = u"com.sun.star.ServiceManager";
const String kUrlPrefix = u"file:///";
// Sheet names longer than this are cut to this length by UpravNazevListu.
constexpr size_t kMaxNazevListu = 31;
constexpr int kPocetPruchodu = 2;
// The outside application needs a moment after a new or activated sheet.
constexpr std::chrono::milliseconds kPauzaListu{100};

const String kChybaSpusteni =
    u"THojaCalc.create se nezdařilo. Je možné, že není nainstalován kancelářský program \"calc\" nebo \"excel\"?";

void Pauza() { std::this_thread::sleep_for(kPauzaListu); }

// The extension runs from the last '.'; with no dot, find_last_of gives npos, min clamps it to
// size() and the empty suffix matches nothing. For example, "plan.xlsx" gives ".XLSX", which is
// true.
bool JeSouborExcelu(StringView name) {
  const String ext = plat::UpperCase(name.substr(std::min(name.size(), name.find_last_of(u'.'))));
  return ext == u".XLS" || ext == u".XLSX" || ext == u".XLSM";
}

}  // namespace

// Every '#' is dropped, then the pairs at offsets 0, 2 and 4 are read as hex bytes. "#FF8000"
// gives 0xFF + 0x80*256 + 0*65536 = 0x0080FF.
plat::TColor HexToTColor(StringView sColor) {
  String hex;
  for (char16_t ch : sColor)
    if (ch != u'#') hex += ch;
  const auto bajt = [&](size_t from) { return plat::StrToInt(u"$" + hex.substr(std::min(from, hex.size()), 2)); };
  return bajt(0) + bajt(2) * 256 + bajt(4) * 65536;
}

// For example, 0x00112233 becomes 0x00332211; applying it twice restores the input.
plat::TColor SwapColor(plat::TColor nColor) {
  const auto c = static_cast<uint32_t>(nColor);
  return static_cast<plat::TColor>((c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu));
}

String NazevSouboruNaUrl(StringView FileName) {
  String url(FileName);
  for (char16_t& ch : url)
    if (ch == u'\\') ch = u'/';
  if (plat::LowerCase(FileName.substr(0, kUrlPrefix.size())) != kUrlPrefix) url = kUrlPrefix + url;
  return url;
}

THojaCalc::THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible) {
  Spust(MyTipo);
  fVisible = MakeVisible;
  // A throwing constructor never runs the destructor, so the application started by Spust must be
  // released here before rethrowing.
  try {
    NovyDokument();
  } catch (...) {
    Uvolni();
    throw;
  }
}

THojaCalc::THojaCalc(StringView Name, bool MakeVisible) {
  // This is set first because SpustProgram chooses the application from this name's extension.
  FileName = String(Name);
  fVisible = MakeVisible;
  try {
    SpustProgram();
    OtevriDokument();
  } catch (...) {
    Uvolni();
    throw;
  }
}

THojaCalc::~THojaCalc() { Uvolni(); }

// Freeing must not fail: what the application reports while closing is dropped.
void THojaCalc::Uvolni() noexcept {
  try {
    // With alerts off, Excel closes the workbook without prompting about unsaved changes.
    if (IsExcel() && ProgLoaded()) Programa.Put(u"DisplayAlerts", false);
    ZavriDokument();
    UkonciProgram();
  } catch (const std::exception&) {
    // The handles are dropped so that nothing later reuses an object that failed.
    Document = plat::Null();
    Programa = AutoVariant();
  }
}

// At most two passes; each application is tried once, the preferred one first.
void THojaCalc::Spust(TTipoHojaCalc MyTipo) {
  // This leaves Tipo at thcNone, and the check after the loop relies on that.
  ZavriDokument();
  UkonciProgram();
  // Trace for thcExcel: pass 0 skips Calc and tries Excel; on failure it switches to Calc with no
  // second chance, and pass 1 tries Calc and then breaks. For thcNone, Calc and then Excel are
  // both tried within pass 0.
  bool druhaSance = true;
  for (int pruchod = 0; pruchod < kPocetPruchodu; ++pruchod) {
    if (MyTipo == thcOpenOffice || MyTipo == thcNone) {
      if (ZkusSpustit(kCalc, thcOpenOffice) || !druhaSance) break;
      MyTipo = thcExcel;
      druhaSance = false;
    }
    if (MyTipo == thcExcel || MyTipo == thcNone) {
      if (ZkusSpustit(kExcel, thcExcel) || !druhaSance) break;
      MyTipo = thcOpenOffice;
      druhaSance = false;
    }
  }
  // Tipo is still thcNone only when every attempt failed; thcError records this for GetTipo.
  if (Tipo == thcNone) {
    Tipo = thcError;
    throw plat::Exception(kChybaSpusteni);
  }
}

// A failure only means that the application is not available.
bool THojaCalc::ZkusSpustit(StringView progId, TTipoHojaCalc tipo) {
  try {
    Programa = plat::CreateOleObject(progId);
  } catch (const std::exception&) {
    // The handle is reset so that ProgLoaded reports false; Tipo is changed only on success.
    Programa = AutoVariant();
  }
  if (ProgLoaded()) Tipo = tipo;
  return ProgLoaded();
}

void THojaCalc::SpustProgram() {
  if (ProgLoaded()) UkonciProgram();
  // Excel is tried only for .xls, .xlsx or .xlsm, and Calc is the fallback. For example, "a.ods",
  // or "a.xlsx" with Excel missing, both end in Calc.
  if (JeSouborExcelu(FileName)) ZkusSpustit(kExcel, thcExcel);
  if (!ProgLoaded()) ZkusSpustit(kCalc, thcOpenOffice);
  if (!ProgLoaded()) {
    Tipo = thcError;
    throw plat::Exception(kChybaSpusteni);
  }
}

void THojaCalc::NovyDokument() {
  if (!ProgLoaded()) throw plat::Exception(u"Nebyl spuštěn program pro vytvoření nového dokumentu.");
  ZavriDokument();
  DeskTop = AutoVariant();
  if (IsExcel()) {
    // WorkBooks.Add makes the new book active, and PrevezmiDokumentExcelu reads it from there.
    Programa.Get(u"WorkBooks").Call(u"Add");
    PrevezmiDokumentExcelu();
  } else if (IsOpenOffice()) {
    NactiDokumentCalc(u"private:factory/scalc");
  }
}

void THojaCalc::PrevezmiDokumentExcelu() {
  // Excel uses the application-wide Visible setting.
  Programa.Put(u"Visible", fVisible);
  Document = Programa.Get(u"ActiveWorkBook");
  ActiveSheet = Document.Get(u"ActiveSheet");
}

void THojaCalc::NactiDokumentCalc(StringView url) {
  DeskTop = Programa.Call(u"createInstance", {u"com.sun.star.frame.Desktop"});
  // Hidden is the inverse of fVisible, so the frame is created already hidden or shown.
  const AutoVariant vlastnosti(std::vector<AutoVariant>{VytvorVlastnost(u"Hidden", !fVisible)});
  Document = DeskTop.Call(u"loadComponentFromURL", {String(url), u"_blank", 0, vlastnosti});
  // loadComponentFromURL does not set ActiveSheet, so the first sheet is fetched here.
  ActivateSheetByIndex(1);
}

void THojaCalc::OtevriDokument() {
  // With no file name this returns and leaves no document loaded.
  if (FileName.empty()) return;
  if (!ProgLoaded()) SpustProgram();
  ZavriDokument();
  if (IsExcel()) {
    Programa.Get(u"WorkBooks").Call(u"Open", {FileName, 3});
    PrevezmiDokumentExcelu();
  } else if (IsOpenOffice()) {
    NactiDokumentCalc(NazevSouboruNaUrl(FileName));
    // Besides Hidden, the container window is also hidden explicitly.
    if (!fVisible) NastavCalcOkno(false);
  }
  if (Tipo == thcNone) throw plat::Exception(u"Při otvírání souboru \"" + FileName + u"\" došlo k chybě.");
}

void THojaCalc::ZavriDokument() {
  if (DocLoaded()) {
    if (IsOpenOffice()) Document.Call(u"dispose");
    if (IsExcel()) Document.Call(u"close");
  }
  // The handles are cleared even when nothing was loaded, so DocLoaded is false afterwards.
  Document = plat::Null();
  ActiveSheet = plat::Null();
}

void THojaCalc::UkonciProgram() {
  // Only a hidden instance closes its document here. Only Excel gets Quit; for Calc the handle is
  // just released.
  if (!fVisible) ZavriDokument();
  if (ProgLoaded()) {
    if (IsExcel()) Programa.Call(u"Quit");
    Programa = AutoVariant();
  }
  Tipo = thcNone;
}

void THojaCalc::NastavCalcOkno(bool value) {
  Document.Call(u"getCurrentController").Call(u"getFrame").Call(u"getContainerWindow").Call(u"setVisible", {value});
}

void THojaCalc::SetVisible(bool value) {
  // Nothing happens without a document or when the state is unchanged. fVisible changes only after
  // the call succeeds.
  if (!DocLoaded() || value == fVisible) return;
  if (IsExcel()) Programa.Put(u"Visible", value);
  if (IsOpenOffice()) NastavCalcOkno(value);
  fVisible = value;
}

bool THojaCalc::SaveDocAs(StringView Name, bool AsExcel97) {
  if (!DocLoaded()) return false;
  if (IsExcel()) {
    Document.Call(u"SaveAs", {String(Name)});
  } else if (IsOpenOffice()) {
    // With Overwrite false, an existing file is not replaced. AsExcel97 affects only Calc.
    std::vector<AutoVariant> vlastnosti{VytvorVlastnost(u"Overwrite", false)};
    if (AsExcel97) vlastnosti.push_back(VytvorVlastnost(u"FilterName", u"MS Excel 97"));
    Document.Call(u"storeAsURL", {NazevSouboruNaUrl(Name), AutoVariant(std::move(vlastnosti))});
  }
  // The new name is kept only after the save call has returned.
  FileName = String(Name);
  return true;
}

bool THojaCalc::SaveDoc() {
  if (!DocLoaded()) return false;
  // Every type other than Excel uses Calc's store.
  Document.Call(IsExcel() ? u"Save" : u"store");
  return true;
}

bool THojaCalc::PrintDoc() {
  if (!DocLoaded()) return false;
  if (IsExcel())
    Document.Call(u"PrintOut");
  else
    Document.Call(u"print", {AutoVariant(std::vector<AutoVariant>{VytvorVlastnost(u"Wait", true)})});
  return true;
}

void THojaCalc::ShowPrintPreview() {
  if (!DocLoaded()) return;
  SetVisible(true);
  if (IsExcel())
    Document.Call(u"PrintOut", {AutoVariant(), AutoVariant(), AutoVariant(), true});
  else
    ProvedPrikaz(u".uno:PrintPreview", AutoVariant());
}

int32_t THojaCalc::CountSheets() const {
  if (!DocLoaded()) return 0;
  if (IsExcel()) return Document.Get(u"Sheets").Get(u"Count").Value().AsInteger();
  return Document.Call(u"getSheets").Call(u"getCount").Value().AsInteger();
}

bool THojaCalc::ActivateSheetByIndex(int32_t nIndex) {
  if (!DocLoaded()) return false;
  if (nIndex < 1) throw plat::Exception(u"Nemohu aktivovat list #" + plat::IntToStr(nIndex));
  // Missing sheets are appended until the index exists. With 2 sheets and nIndex 4, this activates
  // sheet 2 and adds "Záložka 3", then activates sheet 3 and adds "Záložka 4".
  while (CountSheets() < nIndex) {
    ActivateSheetByIndex(CountSheets());
    AddNewSheet(u"Záložka " + plat::IntToStr(CountSheets() + 1));
    Pauza();
  }
  if (IsExcel()) {
    Document.Get(u"Sheets", {nIndex}).Call(u"activate");
    ActiveSheet = Document.Get(u"ActiveSheet");
  } else {
    // Calc counts from 0. Only the ActiveSheet field changes here, not the sheet shown in the
    // view.
    ActiveSheet = Document.Call(u"getSheets").Call(u"getByIndex", {nIndex - 1});
  }
  Pauza();
  return true;
}

bool THojaCalc::ActivateSheetByName(StringView SheetName, bool CaseSensitive) {
  if (!DocLoaded()) return false;
  if (CaseSensitive) {
    if (IsExcel()) {
      // A name that does not exist raises the application's error rather than returning false.
      Document.Get(u"Sheets", {String(SheetName)}).Call(u"Select");
      ActiveSheet = Document.Get(u"ActiveSheet");
    } else {
      ActiveSheet = Document.Call(u"getSheets").Call(u"getByName", {String(SheetName)});
    }
    return true;
  }
  // The scan activates each sheet in turn. On no match only the ActiveSheet field is restored,
  // while Excel stays on the last sheet it activated.
  const AutoVariant puvodni = ActiveSheet;
  const String hledany = plat::AnsiUpperCase(SheetName);
  for (int32_t i = 1; i <= CountSheets(); ++i) {
    ActivateSheetByIndex(i);
    if (plat::AnsiUpperCase(ActiveSheetName()) == hledany) return true;
  }
  ActiveSheet = puvodni;
  return false;
}

String THojaCalc::ActiveSheetName() const {
  if (!DocLoaded()) return String();
  return ActiveSheet.Get(IsExcel() ? u"Name" : u"getName").Value().AsString();
}

String THojaCalc::UpravNazevListu(StringView name) const {
  String upraveny(name);
  for (char16_t& ch : upraveny)
    if (StringView(u":/\\?*[]\"").find(ch) != StringView::npos) ch = u'_';
  if (plat::Trim(upraveny).empty()) upraveny = u"Plan" + plat::IntToStr(CountSheets());
  return upraveny.substr(0, kMaxNazevListu);
}

void THojaCalc::SetActiveSheetName(StringView Value) {
  if (!DocLoaded()) return;
  const String nazev = UpravNazevListu(Value);
  if (IsExcel())
    AppSheet().Put(u"Name", nazev);
  else
    ActiveSheet.Call(u"setName", {nazev});
}

void THojaCalc::AddNewSheet(StringView NewName) {
  if (!DocLoaded()) return;
  const String nazev = UpravNazevListu(NewName);
  if (IsExcel()) {
    // The arguments are Before empty, After set to the active sheet and Count 1; the new sheet
    // then becomes active.
    Document.Get(u"WorkSheets").Call(u"Add", {plat::Null(), Document.Get(u"ActiveSheet"), 1});
    Document.Get(u"ActiveSheet").Put(u"Name", nazev);
    ActiveSheet = Document.Get(u"ActiveSheet");
  } else {
    const AutoVariant listy = Document.Call(u"getSheets");
    // Calc inserts at index 1, the second position, and the sheet is fetched back by its cleaned
    // name.
    listy.Call(u"insertNewByName", {nazev, 1});
    ActiveSheet = listy.Call(u"getByName", {nazev});
  }
}

// After a sheet is removed the remaining active sheet is the one addressed.
void THojaCalc::ObnovAktivniList() {
  if (IsExcel())
    ActiveSheet = Document.Get(u"ActiveSheet");
  else
    ActiveSheet = Document.Call(u"getCurrentController").Call(u"getActiveSheet");
}

void THojaCalc::RemoveSheetByName(StringView strOldName) {
  if (!DocLoaded()) return;
  if (IsExcel())
    Document.Get(u"WorkSheets", {String(strOldName)}).Call(u"Delete");
  else
    Document.Call(u"getSheets").Call(u"removeByName", {String(strOldName)});
  ObnovAktivniList();
}

// The index counts from 1, like the rest of the sheet API.
String THojaCalc::NazevListuCalc(int32_t index) const {
  return Document.Call(u"getSheets").Call(u"getByIndex", {index - 1}).Call(u"getName").Value().AsString();
}

void THojaCalc::RemoveSheetByIndex(int32_t nIndex) {
  if (!DocLoaded()) return;
  if (nIndex < 1) throw plat::Exception(u"Can not remove sheet #" + plat::IntToStr(nIndex));
  if (IsExcel())
    Document.Get(u"Sheets", {nIndex}).Call(u"Delete");
  else
    Document.Call(u"getSheets").Call(u"removeByName", {NazevListuCalc(nIndex)});
  ObnovAktivniList();
}

void THojaCalc::RemoveAllSheetsExcept(StringView strOldName, bool bCaseSensitive) {
  if (!DocLoaded()) return;
  const auto stejny = [&](const String& nazev) {
    return bCaseSensitive ? nazev == strOldName : plat::AnsiUpperCase(nazev) == plat::AnsiUpperCase(strOldName);
  };
  // i advances only past a kept sheet, because a deletion shifts the next sheet into position i.
  // For example, with A,B,C and B kept, A is deleted at i=1, B is kept, and C is deleted at i=2.
  for (int32_t i = 1; i <= CountSheets();) {
    const String nazev =
        IsExcel() ? Document.Get(u"Sheets", {i}).Get(u"Name").Value().AsString() : NazevListuCalc(i);
    if (stejny(nazev)) {
      ++i;
    } else if (IsExcel()) {
      Document.Get(u"Sheets", {i}).Call(u"Delete");
    } else {
      Document.Call(u"getSheets").Call(u"removeByName", {nazev});
    }
  }
  ObnovAktivniList();
}

bool THojaCalc::IsActiveSheetProtected() const {
  if (!DocLoaded()) return false;
  // The two applications name this property differently.
  return ActiveSheet.Get(IsExcel() ? u"ProtectContents" : u"IsProtected").Value().AsBoolean();
}

bool THojaCalc::PrintActiveSheet() {
  if (!DocLoaded()) return false;
  if (IsOpenOffice()) throw plat::Exception(u"Funkce \"PrintActiveSheet\" stále nefunguje v OpenOffice!");
  ActiveSheet.Call(u"PrintOut");
  return true;
}

// This builds a Calc PropertyValue with the given name and value; loading, saving and printing in
// Calc pass their options as arrays of these.
AutoVariant THojaCalc::VytvorVlastnost(StringView Name, const AutoVariant& Value) {
  if (!IsOpenOffice()) throw plat::Exception(u"ooValue nebylo možné vytvořit, prvně nahrávám OpenOffice !");
  // The structure that the reflection service creates comes back as the
  // call's result: late binding here has no out arguments.
  const AutoVariant v = Programa.Call(u"createInstance", {u"com.sun.star.reflection.CoreReflection"})
                            .Call(u"forName", {u"com.sun.star.beans.PropertyValue"})
                            .Call(u"createObject");
  v.Put(u"Name", String(Name));
  v.Put(u"Value", Value);
  return v;
}

void THojaCalc::ProvedPrikaz(StringView command, const AutoVariant& arguments) {
  if (!IsOpenOffice() || !DocLoaded())
    throw plat::Exception(u"Odeslání nemožné, prvně nahrávám dokument OpenOffice !");
  // Any non-array argument is replaced by an empty array, so the dispatch always receives an
  // argument list.
  const AutoVariant argumenty = arguments.IsArray() ? arguments : AutoVariant(std::vector<AutoVariant>{});
  const AutoVariant frame = Document.Call(u"getCurrentController").Call(u"getFrame");
  // The command goes to the document's frame with an empty target name and search flags 0.
  Programa.Call(u"createInstance", {u"com.sun.star.frame.DispatchHelper"})
      .Call(u"executeDispatch", {frame, String(command), u"", 0, argumenty});
}

}  // namespace plg
