// The index check. Indexes pair by table and columns, not by name: an index
// that exists with the declared columns under another name is renamed, one
// whose clustered flag differs is rebuilt, a missing one is created.
// Catalogue indexes that no declaration covers are left alone.
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Application.h"
#include "src/installer/DefiniceKontrol.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr TplgTxt HlIndexZmenen = 16;
constexpr TplgTxt HlIndexChybi = 17;
constexpr TplgTxt HlIndexPrejmenovan = 162;

// The index created, or dropped and created again.
void VytvorIndex(Tx& tx, const TIndexKontrola& index, const String& tabulka, bool znovu) {
  const String druh = String(index.Unique ? u"UNIQUE " : u"") + (index.Clustered ? u"CLUSTERED" : u"NONCLUSTERED");
  const String zahrnute = index.Included.empty() ? String() : Format(u" INCLUDE (%s)", {index.Included});
  const String filtr = index.Where.empty() ? String() : u"WHERE " + index.Where;
  const String zruseni = znovu ? Format(u"DROP INDEX %s.%s\r", {tabulka, index.Jmeno}) : String();
  tx.PridejDoSL_Tab(tabulka, index.Jmeno, VratHlasku(znovu ? HlIndexZmenen : HlIndexChybi),
                 Format(u"%sCREATE %s INDEX %s ON %s(%s)%s %s",
                        {zruseni, druh, index.Jmeno, tabulka, index.Atributy, zahrnute, filtr}),
                 umKonec);
}

const TIndexKontrola& Index(const TStringList& seznam, int i) {
  return *static_cast<const TIndexKontrola*>(seznam.Objects(i));
}

// The columns as one comma list, however the declaration spaces them.
String Sloupce(StringView atributy) {
  TStringList seznam;
  seznam.SetCommaText(atributy);
  return seznam.CommaText();
}

// The indexes of the declarations by table, sorted as the catalogue list is.
std::unique_ptr<TStringList> DefiniceIndexu(const Tx& tx) {
  auto seznam = std::make_unique<TStringList>(true);
  ProPlatneTabulky(tx, [&](const TplgTabulkaDef& tabulka) {
    for (const TplgConstraintTabulky& c : tabulka.Constraints) {
      if (c.Typ != coIndex && c.Typ != coIndexClustered && c.Typ != coIndexUnique) continue;
      seznam->AddObject(tabulka.JmenoSys, new TIndexKontrola(c.JmenoSys, c.Atributy, c.Included, c.Where,
                                                              c.Typ == coIndexClustered, c.Typ == coIndexUnique));
    }
  });
  seznam->Sort();
  return seznam;
}

// Deletes the entries that were paired, in one pass.
void OdeberSparovane(TStringList& seznam, const std::vector<bool>& sparovane) {
  std::vector<std::pair<String, plat::TObject*>> zbyle;
  const bool vlastni = seznam.OwnsObjects();
  for (int i = 0; i < seznam.Count(); ++i) {
    if (!sparovane[static_cast<size_t>(i)])
      zbyle.emplace_back(seznam[i], seznam.Objects(i));
    else if (vlastni)
      delete seznam.Objects(i);
  }
  seznam.SetOwnsObjects(false);
  seznam.Clear();
  for (auto& [text, objekt] : zbyle) seznam.AddObject(text, objekt);
  seznam.SetOwnsObjects(vlastni);
}

// One pass over the declared indexes and the catalogue's, both by table.
class TPrurchodIndexu {
 public:
  TPrurchodIndexu(Tx& tx, const TStringList& definice, const TStringList& katalog)
      : tx_(tx), d_(definice), c_(katalog), sparovane_(static_cast<size_t>(katalog.Count()), false) {}

  const std::vector<bool>& Proved() {
    if (d_.Count() == 0) return sparovane_;
    for (PreskocSparovane(); k_ < d_.Count() && j_ < c_.Count(); PreskocSparovane()) Krok();
    for (; k_ < d_.Count(); ++k_) VytvorIndex(tx_, Index(d_, k_), d_[k_], false);
    return sparovane_;
  }

 private:
  void PreskocSparovane() {
    while (j_ < c_.Count() && sparovane_[static_cast<size_t>(j_)]) ++j_;
  }

  void Krok() {
    plat::Application().ProcessMessages();
    const int poradi = d_.CompareStrings(d_[k_], c_[j_]);
    if (poradi > 0) {
      ++j_;
      return;
    }
    const TIndexKontrola& definice = Index(d_, k_);
    const int l = poradi < 0 ? -1 : NajdiSloupce(Sloupce(definice.Atributy));
    if (l < 0) {
      VytvorIndex(tx_, definice, d_[k_], false);
    } else {
      Sparuj(definice, Index(c_, l));
      sparovane_[static_cast<size_t>(l)] = true;
    }
    ++k_;
  }

  // The first unpaired catalogue index of the same table with these columns.
  int NajdiSloupce(const String& sloupce) const {
    for (int l = j_; l < c_.Count() && c_.CompareStrings(c_[l], d_[k_]) == 0; ++l) {
      if (!sparovane_[static_cast<size_t>(l)] && plat::SameText(Sloupce(Index(c_, l).Atributy), sloupce)) return l;
    }
    return -1;
  }

  void Sparuj(const TIndexKontrola& definice, const TIndexKontrola& katalog) {
    const String& tabulka = d_[k_];
    if (!plat::SameText(definice.Jmeno, katalog.Jmeno)) {
      tx_.PridejDoSL_Tab(tabulka, katalog.Jmeno, VratHlasku(HlIndexPrejmenovan),
                         Format(u"EXEC sp_rename %s, %s, 'INDEX' ",
                                {QuotedStrN(tabulka + u"." + SqlIdentifikator(katalog.Jmeno)),
                                 QuotedStrN(definice.Jmeno)}),
                         umNormalni);
    }
    if (definice.Clustered != katalog.Clustered) VytvorIndex(tx_, definice, tabulka, true);
  }

  Tx& tx_;
  const TStringList& d_;
  const TStringList& c_;
  std::vector<bool> sparovane_;
  int k_ = 0;
  int j_ = 0;
};

}  // namespace

void Tx::KontrolujIndex(TStringList& SLdatabaze) {
  const auto definice = DefiniceIndexu(*this);
  SLdatabaze.Sort();
  OdeberSparovane(SLdatabaze, TPrurchodIndexu(*this, *definice, SLdatabaze).Proved());
}

}  // namespace plg
