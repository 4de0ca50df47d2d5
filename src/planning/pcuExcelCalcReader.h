// A spreadsheet document driven through the automation of an installed
// spreadsheet application: Excel ("Excel.Application") or Calc (through its
// service manager). Cells are addressed by row and column counted from 1.
// Each operation issues the calls of the application in use; one that the
// other application lacks does nothing there. Errors that the application
// reports for a call arrive as the platform's automation exception.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/automation/AutoVariant.h"
#include "platform/core/DateTime.h"
#include "platform/ui/ControlTypes.h"
#include "platform/win/Graphics.h"

namespace plg {

enum TTipoHojaCalc { thcError, thcNone, thcExcel, thcOpenOffice };

// The ordinal is Calc's underline style.
enum TOoUnderlineStyle {
  ulNone, ulSingle, ulDouble, ulDotted, ulUndef4, ulDash, ulLongDash, ulDashDot, ulDashDotDot, ulWave,
  ulSmallWave, ulDoubleWave, ulBold, ulBoldDotted, ulBoldDash, ulBoldLongDash, ulBoldDashDot, ulBoldDashDotDot,
  ulBold_wave
};

// "#RRGGBB" as a colour with red in the lowest byte.
plat::TColor HexToTColor(plat::StringView sColor);
// Exchanges the lowest and the third byte: the layout Calc expects.
plat::TColor SwapColor(plat::TColor nColor);
// A file name as a URL: "file:///" in front unless it is there, "/" for "\".
plat::String NazevSouboruNaUrl(plat::StringView FileName);

class THojaCalc {
public:
  // Starts an application (Excel first for thcExcel, Calc first otherwise)
  // with a new empty document; raises when none starts.
  THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible);
  // Starts the application that the file's extension suggests and opens it.
  THojaCalc(plat::StringView Name, bool MakeVisible);
  // Closes the document without saving and quits Excel.
  ~THojaCalc();
  THojaCalc(const THojaCalc&) = delete;
  THojaCalc& operator=(const THojaCalc&) = delete;

  bool ProgLoaded() const { return Programa.IsAssigned(); }
  bool DocLoaded() const { return Document.IsAssigned(); }
  bool IsExcel() const { return Tipo == thcExcel; }
  bool IsOpenOffice() const { return Tipo == thcOpenOffice; }
  TTipoHojaCalc GetTipo() const { return Tipo; }
  const plat::String& GetFileName() const { return FileName; }
  bool Visible() const { return fVisible; }
  void SetVisible(bool value);

  bool SaveDocAs(plat::StringView Name, bool AsExcel97);
  bool SaveDoc();
  bool PrintDoc();
  void ShowPrintPreview();

  // Sheets.
  int32_t CountSheets() const;
  bool ActivateSheetByIndex(int32_t nIndex);
  bool ActivateSheetByName(plat::StringView SheetName, bool CaseSensitive);
  plat::String ActiveSheetName() const;
  void SetActiveSheetName(plat::StringView Value);
  void AddNewSheet(plat::StringView NewName);
  void RemoveSheetByName(plat::StringView strOldName);
  void RemoveSheetByIndex(int32_t nIndex);
  void RemoveAllSheetsExcept(plat::StringView strOldName, bool bCaseSensitive);
  bool IsActiveSheetProtected() const;
  bool PrintActiveSheet();
  // The sheet name cleaned as every name setter cleans it.
  plat::String UpravNazevListu(plat::StringView name) const;

  // Cells.
  void SetCellText(int32_t row, int32_t col, plat::StringView Txt);
  plat::String GetCellText(int32_t row, int32_t col) const;
  void SetCellDate(int32_t row, int32_t col, int32_t dateFormat, plat::TDateTime datum);
  void Bold(int32_t row, int32_t col);
  void HorizontalAlignment(int32_t row, int32_t col, plat::TAlignment ha);
  void BackgroundColor(int32_t row, int32_t col, plat::TColor color);
  void FontColor(int32_t row, int32_t col, plat::TColor color);
  // Width in 1/100 mm.
  void ColumnWidth(int32_t col, int32_t width);
  void MergeCells(plat::StringView Zac, plat::StringView Kon, bool RadkySamostatne, plat::TAlignment ha);
  void Ohraniceni(plat::StringView Zac, plat::StringView Kon);
  plat::String GetCellAdress(int32_t row, int32_t col);
  plat::Variant GetCellVariant(int32_t row, int32_t col) const;
  void SetCellvariant(int32_t row, int32_t col, const plat::Variant& Txt);
  plat::String GetCellFormula(int32_t row, int32_t col) const;
  void SetCellFormula(int32_t row, int32_t col, plat::StringView strTxt);
  plat::String GetCellTextByName(plat::StringView Range);
  void SetCellTextByName(plat::StringView Range, plat::StringView Txt);
  plat::String GetCellFormat(int32_t row, int32_t col) const;
  void SetCellFormat(int32_t row, int32_t col, plat::StringView Txt);
  void SetCellNumber(int32_t row, int32_t col, int32_t pocMist, double num);
  bool NactiDatumZBunky(int32_t row, int32_t col, plat::TDateTime& datum);
  void FontSize(int32_t row, int32_t col, int32_t size);
  void Italic(int32_t row, int32_t col);
  void Underline(int32_t row, int32_t col, TOoUnderlineStyle style);
  void Orientation(int32_t row, int32_t Col, int32_t Angle);
  void NumberFormat(int32_t col, int32_t width, plat::StringView strNumberFormat);
  void OhraniceniOkraje(plat::StringView Zac, plat::StringView Kon, int32_t Okraj, int32_t Styl, int32_t tloustka);
  void BackgroundColorCelyRadek(int32_t row, plat::TColor color);
  void AutoFit(int32_t col);
  void AutoFitCeleho();
  int32_t LastRow() const;
  int32_t LastCol() const;

  // The application's window.
  plat::String VerzeExcel() const;
  void ZobrazMrizku(bool v);
  void FreezeRadek(int32_t row);
  void VychoziPozice(int32_t row, int32_t col);
  void InsertPic(int32_t row, int32_t col, plat::StringView ImgFilePath);
  void GroupRows(plat::StringView Zac, plat::StringView Kon, bool ZaRadky);

  // Calc only.
  plat::AutoVariant VytvorVlastnost(plat::StringView Name, const plat::AutoVariant& Value);
  void ProvedPrikaz(plat::StringView command, const plat::AutoVariant& arguments);

private:
  void Spust(TTipoHojaCalc MyTipo);
  void Uvolni() noexcept;
  void SpustProgram();
  bool ZkusSpustit(plat::StringView progId, TTipoHojaCalc tipo);
  void NovyDokument();
  void OtevriDokument();
  void PrevezmiDokumentExcelu();
  void NactiDokumentCalc(plat::StringView url);
  void ZavriDokument();
  void UkonciProgram();
  void NastavCalcOkno(bool value);
  void ObnovAktivniList();

  // Excel: the application's active sheet and the object in ActiveSheet.
  plat::AutoVariant AppSheet() const { return Programa.Get(u"ActiveSheet"); }
  plat::AutoVariant AppCell(int32_t row, int32_t col) const { return AppSheet().Get(u"Cells", {row, col}); }
  plat::AutoVariant AppRange(plat::StringView Zac, plat::StringView Kon) const;
  plat::AutoVariant SheetCell(int32_t row, int32_t col) const { return ActiveSheet.Get(u"Cells", {row, col}); }
  plat::AutoVariant VybranaBunka(int32_t row, int32_t col) const;
  // Calc: the cell, its text cursor, and the dispatcher's frame.
  plat::AutoVariant CalcCell(int32_t row, int32_t col) const;
  plat::AutoVariant CalcTextCursor(int32_t row, int32_t col) const;
  plat::String NazevListuCalc(int32_t index) const;
  plat::AutoVariant CalcBunkaDleJmena(plat::StringView Range,
                                      const std::function<plat::AutoVariant(const plat::AutoVariant&)>& akce);

  bool fVisible = false;
  TTipoHojaCalc Tipo = thcNone;
  plat::String FileName;
  plat::AutoVariant Programa;
  plat::AutoVariant DeskTop;
  plat::AutoVariant Document;
  plat::AutoVariant ActiveSheet;
};

}  // namespace plg
