// The objects of the spreadsheet server's object model, each over a part of
// the workbook model: application, workbooks, workbook, sheets, worksheet,
// range, font, interior, borders, window, pictures.
#pragma once

#include <memory>

#include "platform/automation/AutoObject.h"
#include "platform/automation/ExcelModel.h"

namespace plat::xl {

// What every object of one application shares.
struct TContext {
  std::vector<std::shared_ptr<TWorkbook>> Workbooks;
  size_t Active = 0;
  bool Visible = false;
  bool DisplayAlerts = true;
  bool Quit = false;
  int32_t NextBook = 1;

  TWorkbook* ActiveBook() { return Workbooks.empty() ? nullptr : Workbooks[Active].get(); }
  TWorkbook& RequireActiveBook();
  void Activate(const TWorkbook& book);
  size_t IndexOf(const TWorkbook& book) const;
};
using TContextRef = std::shared_ptr<TContext>;

// Objects refuse every call once their application has quit.
template <class T>
class TModelObject : public TAutoClass<T> {
public:
  explicit TModelObject(TContextRef context) : Context(std::move(context)) {}
  TContextRef Context;

protected:
  void BeforeInvoke() override {
    if (Context->Quit) throw EOleException(u"The object invoked has disconnected from its clients.", RPC_E_DISCONNECTED);
  }
};

class TWorkbookObject;

// A workbook, its sheet and an area of it.
struct TPlace {
  std::shared_ptr<TWorkbook> Book;
  std::shared_ptr<TSheet> Sheet;
};

AutoVariant NewRange(const TContextRef& context, const TPlace& place, const TArea& area);
AutoVariant NewWorksheet(const TContextRef& context, const TPlace& place);
AutoVariant NewWorkbook(const TContextRef& context, const std::shared_ptr<TWorkbook>& book);
AutoVariant NewWindow(const TContextRef& context);
// The sheet by a 1-based index or by name; raises for no such sheet.
std::shared_ptr<TSheet> FindSheet(const TWorkbook& book, const Variant& key);
// The area of Cells(r, c), Range("A1"), Range("A1:B2") or Range("A1", "B2").
TArea CellsArea(TAutoArgs args);
TArea RangeArea(TAutoArgs args);
// The file's name as the host spells it, with backslashes as separators.
String HostPath(StringView name);

}  // namespace plat::xl
