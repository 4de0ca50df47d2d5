// Saving the result list into a text file: a state column, then the visible
// columns, each padded with blanks to its widest text, in the system's 8-bit
// code page with CR LF line ends.
#include <algorithm>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "src/runtime/Texty.h"
#include "src/ui/RadkySeznamu.h"
#include "src/ui/ZapisSouboru.h"
#include "src/ui/frAkceList.h"

namespace plg {

using plat::String;

namespace {

using TTabulka = std::vector<std::vector<String>>;

// The state label of the header row, and of any row whose picture has no label in the given list.
constexpr const char16_t* kPrazdnyStav = u" ";

// The first label whose state equals the picture index wins, so a duplicate state later in the
// list is never used.
String PopisObrazku(int32_t obrazek, const std::vector<TPopisStavu>& popisy) {
  const auto popis =
      std::find_if(popisy.begin(), popisy.end(), [&](const TPopisStavu& p) { return p.Stav == obrazek; });
  return popis != popisy.end() ? popis->Popis : String(kPrazdnyStav);
}

bool PatriRadek(const plat::TListItem& radek, const std::vector<int32_t>& stavy) {
  // An empty state list means no filter, so every row is kept; otherwise the state of the row's
  // entry must be one of the listed states.
  return stavy.empty() || std::find(stavy.begin(), stavy.end(), StavZaznamu(radek)) != stavy.end();
}

std::vector<int> ViditelneSloupce(const plat::TListView& seznam) {
  std::vector<int> sloupce;
  // Only columns with a positive width count, so hidden columns of an action list are left out of
  // the file.
  for (int c = 0; c < seznam.Columns().Count(); ++c)
    if (seznam.Columns().Items(c)->Width() > 0) sloupce.push_back(c);
  return sloupce;
}

TTabulka SestavTabulku(const plat::TListView& seznam, const std::vector<int>& sloupce,
                       const std::vector<int32_t>& stavy, const std::vector<TPopisStavu>& popisy) {
  // Row 0 is the header: the blank state cell, then the captions of the chosen columns. Every row
  // gets the same count of cells, sloupce.size() + 1.
  TTabulka tabulka(1, std::vector<String>{kPrazdnyStav});
  for (int c : sloupce) tabulka.front().push_back(seznam.Columns().Items(c)->Caption());
  for (int i = 0; i < seznam.Items().Count(); ++i) {
    const plat::TListItem& radek = *seznam.Items()[i];
    if (!PatriRadek(radek, stavy)) continue;
    // A kept row starts with the label of its state picture, followed by its cell text in each
    // chosen column.
    std::vector<String>& radekTabulky = tabulka.emplace_back(1, PopisObrazku(radek.ImageIndex(), popisy));
    for (int c : sloupce) radekTabulky.push_back(Bunka(radek, c));
  }
  return tabulka;
}

// Each cell is followed by blanks up to its column's width and two more.
std::string ZarovnanyText(const TTabulka& tabulka) {
  // Sized from the header; every row has the same length, so each column index is in range. A
  // width is the longest text in that column, the header included.
  std::vector<size_t> sirky(tabulka.front().size(), 0);
  for (const auto& radek : tabulka)
    for (size_t c = 0; c < radek.size(); ++c) sirky[c] = std::max(sirky[c], radek[c].size());
  std::string text;
  for (const auto& radek : tabulka) {
    String radekTextu;
    for (size_t c = 0; c < radek.size(); ++c)
      radekTextu += radek[c] + RepeatChar(static_cast<int32_t>(sirky[c] - radek[c].size() + 2), u' ');
    // Each row is converted separately and ends with CR LF, the last row included.
    text += plat::ToAnsi(radekTextu) + "\r\n";
  }
  return text;
}

}  // namespace

void TAkceList::SaveListView(const plat::TListView& aListView, const std::vector<int32_t>& aWhereImageIndex,
                             const std::vector<TPopisStavu>& aPopisImage) {
  const plat::TOwned<plat::TSaveDialog> dialog(new plat::TSaveDialog(nullptr));
  dialog->SetDefaultExt(u"txt");
  dialog->SetFilter(u"TXT|*.txt|*|*.*");
  dialog->SetOptions(plat::ofOverwritePrompt | plat::ofHideReadOnly | plat::ofPathMustExist | plat::ofEnableSizing);
  // A cancelled dialog writes nothing.
  if (!dialog->Execute()) return;
  const std::vector<int> sloupce = ViditelneSloupce(aListView);
  // With no visible column, no file is written at all.
  if (sloupce.empty()) return;
  ZapisSoubor(dialog->FileName(), ZarovnanyText(SestavTabulku(aListView, sloupce, aWhereImageIndex, aPopisImage)));
}

}  // namespace plg
