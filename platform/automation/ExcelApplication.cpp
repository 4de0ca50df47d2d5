/*
 * Simulates an Excel application object model. A TApplicationObject makes one TContext, and every
 * workbooks, workbook, sheets and window object it hands out shares that context. That context
 * holds the open workbooks, the active workbook's index and the DisplayAlerts and Visible flags.
 * Each class lists its members once, under upper-cased names, as lambdas that act on the shared
 * model. Workbooks are written as xlsx files but are never read back. Questions go through
 * MessageBox with the "Excel" caption and are asked only while DisplayAlerts is on.
 */
#include "platform/automation/ExcelApplication.h"

#include <algorithm>
#include <filesystem>

#include "platform/automation/ExcelAddress.h"
#include "platform/automation/ExcelObjects.h"
#include "platform/automation/ExcelXlsx.h"
#include "platform/win/MessageBox.h"

namespace plat {

using namespace xl;

namespace {

const String kVersion = u"16.0";
const String kAlertCaption = u"Excel";
const String kXlsxExtension = u".xlsx";

// Adds the warning icon to every question and returns the button id of the answer.
int Ask(StringView text, uint32_t buttons) { return MessageBox(0, String(text), kAlertCaption, buttons | MB_ICONWARNING); }

TWorkbook& NewBook(TContext& context) {
  // Names come from NextBook, which only grows, so a closed book's number is not reused.
  auto book = std::make_shared<TWorkbook>(u"Book" + IntToStr(context.NextBook++));
  context.Workbooks.push_back(book);
  // A new book becomes the active one.
  context.Active = context.Workbooks.size() - 1;
  return *book;
}

String SavedName(StringView name) {
  String path = HostPath(name);
  // A name without an extension gets ".xlsx": "C:\out\report" becomes "C:/out/report.xlsx", while
  // "report.xls" keeps its own extension.
  if (std::filesystem::path(ToUtf8(path)).extension().empty()) path += kXlsxExtension;
  return path;
}

void SaveAs(TContext& context, TWorkbook& book, StringView name) {
  const String path = SavedName(name);
  // With alerts off an existing file is replaced without asking; any answer but Yes raises before
  // anything is written.
  if (context.DisplayAlerts && std::filesystem::exists(ToUtf8(path)) &&
      Ask(u"A file named '" + path + u"' already exists in this location. Do you want to replace it?", MB_YESNO) != IDYES)
    RaiseAutoError(u"Method 'SaveAs' of object '_Workbook' failed");
  SaveWorkbookXlsx(book, path);
  // Only after a successful write does the book take the path and file name, so Name and FullName
  // change here.
  book.Path = path;
  book.Name = FromUtf8(std::filesystem::path(ToUtf8(path)).filename().string());
  book.Saved = true;
}

void Save(TContext& context, TWorkbook& book) {
  // A book that never went through SaveAs has no path, so Save raises and nothing is written.
  if (book.Path.empty()) RaiseAutoError(u"The workbook '" + book.Name + u"' has no file yet; save it with SaveAs.");
  SaveWorkbookXlsx(book, book.Path);
  book.Saved = true;
}

// Closes the workbook; without an answer to "save?" the application asks
// when it shows its alerts, and discards the changes when it does not.
void Close(TContext& context, TWorkbook& book, const Variant& saveChanges) {
  // An explicit SaveChanges decides without asking; an Empty one means discard unless alerts are
  // on and the book has unsaved changes.
  bool save = !VarIsEmpty(saveChanges) && saveChanges.AsBoolean();
  if (VarIsEmpty(saveChanges) && !book.Saved && context.DisplayAlerts) {
    const int answer = Ask(u"Do you want to save the changes you made to '" + book.Name + u"'?", MB_YESNOCANCEL);
    // Cancel raises and leaves the book open and unchanged.
    if (answer == IDCANCEL) RaiseAutoError(u"Close method of Workbook class failed");
    save = answer == IDYES;
  }
  // A Save that raises (a book without a path) leaves the book open.
  if (save) Save(context, book);
  const size_t index = context.IndexOf(book);
  context.Workbooks.erase(context.Workbooks.begin() + static_cast<std::ptrdiff_t>(index));
  // Keeps Active on the same book when an earlier one goes: Active 2, close index 0, gives 1.
  // Closing the active book leaves Active on the one after it, or on the new last one when it was
  // last; an empty list gives 0.
  if (context.Active >= context.Workbooks.size() || context.Active > index) context.Active = context.Active == 0 ? 0 : context.Active - 1;
}

class TSheetsObject : public TModelObject<TSheetsObject> {
public:
  TSheetsObject(TContextRef context, std::shared_ptr<TWorkbook> book) : TModelObject(std::move(context)), book_(std::move(book)) {}

  // Keys are upper-case because Invoke looks members up by UpperCase(name).
  static const TMembers& Members() {
    static const TMembers members{
        {u"COUNT", {[](TSheetsObject& s, TAutoArgs) { return AutoVariant(static_cast<int32_t>(s.book_->Sheets.size())); }}},
        {u"ITEM", {[](TSheetsObject& s, TAutoArgs args) { return s.Item(args); }}},
        {u"ADD", {[](TSheetsObject& s, TAutoArgs args) { return s.Add(args); }}},
    };
    return members;
  }

  AutoVariant Item(TAutoArgs args) {
    CheckArgCount(args, 1, 1);
    // FindSheet gets the argument's plain value; an object argument raises in Value.
    return NewWorksheet(Context, {book_, FindSheet(*book_, args[0].Value())});
  }

  // Add(Before, After, Count): the sheets go after `After`, before `Before`,
  // or before the active sheet; the last one added becomes active.
  AutoVariant Add(TAutoArgs args) {
    CheckArgCount(args, 0, 4);
    // By default the new sheets go in before the active sheet.
    size_t at = book_->Active;
    // After wins over Before when both are objects; a non-object Before or After is ignored.
    if (args.size() > 1 && args[1].IsObject())
      at = IndexOf(args[1]) + 1;
    else if (!args.empty() && args[0].IsObject())
      at = IndexOf(args[0]);
    const Variant& count = AutoArg(args, 2);
    // A left-out or Null Count means one sheet; each further sheet goes one place on, so three
    // sheets at 2 land at 2, 3 and 4.
    const int32_t sheets = VarIsEmpty(count) || VarIsNull(count) ? 1 : count.AsInteger();
    std::shared_ptr<TSheet> added;
    for (int32_t i = 0; i < sheets; ++i) added = book_->InsertSheet(at + static_cast<size_t>(i));
    // The workbook that received the sheets becomes the application's active workbook.
    Context->Activate(*book_);
    return NewWorksheet(Context, {book_, added});
  }

  size_t IndexOf(const AutoVariant& sheet) const {
    // The sheet argument is matched by reading its Name through late binding; a name not in this
    // book raises the Add error.
    const String name = sheet.Get(u"Name").Value().AsString();
    const auto& sheets = book_->Sheets;
    const auto found = std::find_if(sheets.begin(), sheets.end(), [&](const auto& s) { return s->Name == name; });
    if (found == sheets.end()) RaiseAutoError(u"Method 'Add' of object 'Sheets' failed");
    return static_cast<size_t>(found - sheets.begin());
  }

private:
  std::shared_ptr<TWorkbook> book_;
};

}  // namespace

namespace xl {

TWorkbook& TContext::RequireActiveBook() {
  // With a book open, Active is used as an index without a range check.
  if (Workbooks.empty()) RaiseAutoError(u"No workbook is open.");
  return *Workbooks[Active];
}

void TContext::Activate(const TWorkbook& book) { Active = IndexOf(book); }

size_t TContext::IndexOf(const TWorkbook& book) const {
  // Books are matched by identity, not by name, so two books with the same name stay apart.
  const auto found = std::find_if(Workbooks.begin(), Workbooks.end(), [&](const auto& b) { return b.get() == &book; });
  if (found == Workbooks.end()) RaiseAutoError(u"The workbook has been closed.");
  return static_cast<size_t>(found - Workbooks.begin());
}

String HostPath(StringView name) {
  String path(name);
  // Backslashes become forward slashes so Windows-style paths work with std::filesystem on the
  // host.
  std::replace(path.begin(), path.end(), u'\\', u'/');
  return path;
}

class TWorkbookObject : public TModelObject<TWorkbookObject> {
public:
  TWorkbookObject(TContextRef context, std::shared_ptr<TWorkbook> book)
      : TModelObject(std::move(context)), Book(std::move(book)) {}

  std::shared_ptr<TWorkbook> Book;

  static const TMembers& Members() {
    static const TMembers members{
        {u"NAME", {[](TWorkbookObject& w, TAutoArgs) { return AutoVariant(w.Book->Name); }}},
        {u"FULLNAME", {[](TWorkbookObject& w, TAutoArgs) { return AutoVariant(w.Book->Path.empty() ? w.Book->Name : w.Book->Path); }}},
        {u"SAVED", {[](TWorkbookObject& w, TAutoArgs) { return AutoVariant(w.Book->Saved); },
                    [](TWorkbookObject& w, TAutoArgs, const AutoVariant& v) { w.Book->Saved = v.Value().AsBoolean(); }}},
        {u"ACTIVESHEET", {[](TWorkbookObject& w, TAutoArgs) { return NewWorksheet(w.Context, {w.Book, w.Book->Sheets[w.Book->Active]}); }}},
        {u"SHEETS", {[](TWorkbookObject& w, TAutoArgs args) { return w.Sheets(args); }}},
        {u"WORKSHEETS", {[](TWorkbookObject& w, TAutoArgs args) { return w.Sheets(args); }}},
        {u"SAVE", {[](TWorkbookObject& w, TAutoArgs) { Save(*w.Context, *w.Book); return AutoVariant(); }}},
        {u"SAVEAS", {[](TWorkbookObject& w, TAutoArgs args) {
           // Only the file name is used; further arguments are ignored.
           if (args.empty()) throw EOleException(u"Invalid number of parameters.", DISP_E_BADPARAMCOUNT);
           SaveAs(*w.Context, *w.Book, args[0].Value().AsString());
           return AutoVariant();
         }}},
        {u"CLOSE", {[](TWorkbookObject& w, TAutoArgs args) {
           // A left-out SaveChanges arrives as Empty, so Close may ask.
           Close(*w.Context, *w.Book, AutoArg(args, 0));
           return AutoVariant();
         }}},
        {u"ACTIVATE", {[](TWorkbookObject& w, TAutoArgs) { w.Context->Activate(*w.Book); return AutoVariant(); }}},
        {u"PRINTOUT", {[](TWorkbookObject&, TAutoArgs) -> AutoVariant { RaiseAutoError(u"No printers are installed."); }}},
    };
    return members;
  }

  AutoVariant Sheets(TAutoArgs args) {
    CheckArgCount(args, 0, 1);
    const AutoVariant sheets(std::make_shared<TSheetsObject>(Context, Book));
    // Sheets(x) is Sheets.Item(x), reached through the same late binding a caller uses.
    return args.empty() ? sheets : sheets.Get(u"Item", {args[0]});
  }
};

AutoVariant NewWorkbook(const TContextRef& context, const std::shared_ptr<TWorkbook>& book) {
  // Each call wraps the shared model book in a new object, so two objects for one workbook see
  // each other's changes.
  return AutoVariant(std::make_shared<TWorkbookObject>(context, book));
}

}  // namespace xl

namespace {

class TWorkbooksObject : public TModelObject<TWorkbooksObject> {
public:
  using TModelObject::TModelObject;

  static const TMembers& Members() {
    static const TMembers members{
        {u"COUNT", {[](TWorkbooksObject& w, TAutoArgs) { return AutoVariant(static_cast<int32_t>(w.Context->Workbooks.size())); }}},
        {u"ADD", {[](TWorkbooksObject& w, TAutoArgs) {
           NewBook(*w.Context);
           // NewBook appends, so back() is the book just added.
           return NewWorkbook(w.Context, w.Context->Workbooks.back());
         }}},
        {u"ITEM", {[](TWorkbooksObject& w, TAutoArgs args) {
           CheckArgCount(args, 1, 1);
           const int32_t index = args[0].Value().AsInteger();
           // Indices start at 1: 0 or anything past Count raises "Subscript out of range".
           if (index < 1 || index > static_cast<int32_t>(w.Context->Workbooks.size())) RaiseAutoError(u"Subscript out of range");
           return NewWorkbook(w.Context, w.Context->Workbooks[static_cast<size_t>(index - 1)]);
         }}},
        // The model writes workbooks but has no reader of them.
        {u"OPEN", {[](TWorkbooksObject&, TAutoArgs args) -> AutoVariant {
           // A missing file raises "could not be found"; an existing one always raises too, as no
           // reader exists.
           const String path = HostPath(AutoArg(args, 0).AsString());
           if (!std::filesystem::exists(ToUtf8(path))) RaiseAutoError(u"'" + path + u"' could not be found.");
           RaiseAutoError(u"'" + path + u"' cannot be opened: this application only writes workbooks.");
         }}},
    };
    return members;
  }
};

class TWindowObject : public TModelObject<TWindowObject> {
public:
  using TModelObject::TModelObject;

  // Each access resolves the active sheet of the active workbook anew, so a window object follows
  // later activations; with no book open it raises.
  TSheet& Sheet() { return Context->RequireActiveBook().ActiveSheet(); }

  static const TMembers& Members() {
    static const TMembers members{
        {u"DISPLAYGRIDLINES", {[](TWindowObject& w, TAutoArgs) { return AutoVariant(w.Sheet().Gridlines); },
                               [](TWindowObject& w, TAutoArgs, const AutoVariant& v) { w.Sheet().Gridlines = v.Value().AsBoolean(); }}},
        {u"SPLITROW", {[](TWindowObject& w, TAutoArgs) { return AutoVariant(w.Sheet().SplitRow); },
                       [](TWindowObject& w, TAutoArgs, const AutoVariant& v) { w.Sheet().SplitRow = v.Value().AsInteger(); }}},
        {u"FREEZEPANES", {[](TWindowObject& w, TAutoArgs) { return AutoVariant(w.Sheet().FreezePanes); },
                          [](TWindowObject& w, TAutoArgs, const AutoVariant& v) { w.Sheet().FreezePanes = v.Value().AsBoolean(); }}},
    };
    return members;
  }
};

class TApplicationObject : public TModelObject<TApplicationObject> {
public:
  // Each application gets its own context, so two applications share no workbooks.
  TApplicationObject() : TModelObject(std::make_shared<TContext>()) {}

  TPlace ActivePlace() {
    TWorkbook& book = Context->RequireActiveBook();
    // The place holds shared pointers to the active book and its active sheet.
    return {Context->Workbooks[Context->Active], book.Sheets[book.Active]};
  }

  static const TMembers& Members() {
    static const TMembers members{
        {u"WORKBOOKS", {[](TApplicationObject& a, TAutoArgs) { return AutoVariant(std::make_shared<TWorkbooksObject>(a.Context)); }}},
        {u"ACTIVEWORKBOOK", {[](TApplicationObject& a, TAutoArgs) {
           // With no book open ActiveWorkbook is Null, while ActiveSheet, ActiveCell, Range and
           // Cells raise.
           return a.Context->Workbooks.empty() ? AutoVariant(Null()) : NewWorkbook(a.Context, a.Context->Workbooks[a.Context->Active]);
         }}},
        {u"ACTIVESHEET", {[](TApplicationObject& a, TAutoArgs) { return NewWorksheet(a.Context, a.ActivePlace()); }}},
        {u"ACTIVECELL", {[](TApplicationObject& a, TAutoArgs) {
           const TPlace place = a.ActivePlace();
           // A one-cell area at the sheet's active row and column.
           const TArea cell{place.Sheet->ActiveRow, place.Sheet->ActiveCol, place.Sheet->ActiveRow, place.Sheet->ActiveCol};
           return NewRange(a.Context, place, cell);
         }}},
        {u"ACTIVEWINDOW", {[](TApplicationObject& a, TAutoArgs) { return NewWindow(a.Context); }}},
        {u"RANGE", {[](TApplicationObject& a, TAutoArgs args) { return NewRange(a.Context, a.ActivePlace(), RangeArea(args)); }}},
        {u"CELLS", {[](TApplicationObject& a, TAutoArgs args) { return NewRange(a.Context, a.ActivePlace(), CellsArea(args)); }}},
        {u"VISIBLE", {[](TApplicationObject& a, TAutoArgs) { return AutoVariant(a.Context->Visible); },
                      [](TApplicationObject& a, TAutoArgs, const AutoVariant& v) { a.Context->Visible = v.Value().AsBoolean(); }}},
        {u"DISPLAYALERTS", {[](TApplicationObject& a, TAutoArgs) { return AutoVariant(a.Context->DisplayAlerts); },
                            [](TApplicationObject& a, TAutoArgs, const AutoVariant& v) { a.Context->DisplayAlerts = v.Value().AsBoolean(); }}},
        {u"VERSION", {[](TApplicationObject&, TAutoArgs) { return AutoVariant(kVersion); }}},
        {u"QUIT", {[](TApplicationObject& a, TAutoArgs) { a.Quit(); return AutoVariant(); }}},
    };
    return members;
  }

  // Every workbook closes as Close without arguments would; a cancelled
  // question keeps the application running.
  void Quit() {
    while (!Context->Workbooks.empty()) Close(*Context, *Context->Workbooks.back(), Variant());
    // Set only once every workbook has closed.
    Context->Quit = true;
  }
};

}  // namespace

namespace xl {

AutoVariant NewWindow(const TContextRef& context) { return AutoVariant(std::make_shared<TWindowObject>(context)); }

}  // namespace xl

// Each call makes a new application with its own empty context.
TAutoRef CreateExcelApplication() { return std::make_shared<TApplicationObject>(); }

std::shared_ptr<TWorkbook> ExcelWorkbookModel(const AutoVariant& workbook) {
  if (!workbook.IsObject()) return nullptr;
  // Only workbook objects of this model yield their book; any other object, or a non-object, gives
  // nullptr.
  const auto* object = dynamic_cast<const TWorkbookObject*>(workbook.Object().get());
  return object ? object->Book : nullptr;
}

}  // namespace plat
