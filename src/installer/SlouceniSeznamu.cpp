/*
 * Walks the definition list and the catalogue list in step with one cursor each, pairing entries
 * through Shoda and calling Pridej or Odeber for what stays unpaired. When the current pair
 * differs, it looks ahead in one list for an entry that pairs with the other list's current item,
 * jumping straight to equal texts through a case-insensitive index, and adds or removes everything
 * it skips. Once either list runs out, the rest of D is added and the rest of C removed, in the
 * order OdeberPredPridanim sets.
 */
#include "src/installer/SlouceniSeznamu.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/win/Application.h"

namespace plg {

using plat::String;

namespace {

// The positions of each text of a list, ignoring case, in list order: the
// look-ahead only ever pairs equal texts, so it jumps to them instead of
// walking the list.
class TRejstrik {
 public:
  explicit TRejstrik(const plat::TStringList& seznam) {
    pozice_.reserve(static_cast<size_t>(seznam.Count()));
    // Positions are appended in rising order, so each vector is sorted, which the upper_bound in
    // Najdi relies on.
    for (int i = 0; i < seznam.Count(); ++i) pozice_[plat::UpperCase(seznam[i])].push_back(i);
  }

  // The first position after `po` that holds the text and passes the test.
  template <typename Test>
  int Najdi(const String& text, int po, Test test) const {
    const auto it = pozice_.find(plat::UpperCase(text));
    if (it == pozice_.end()) return -1;
    // Starts strictly after `po`: for positions {2, 5, 9} and po = 5 only 9 is tried.
    for (auto k = std::upper_bound(it->second.begin(), it->second.end(), po); k != it->second.end(); ++k) {
      if (test(*k)) return *k;
    }
    return -1;
  }

 private:
  std::unordered_map<String, std::vector<int>> pozice_;
};

// i_ points into D and j_ into C; each Krok moves at least one of them forward, so the loop ends.
class TBehSlouceni {
 public:
  TBehSlouceni(const plat::TStringList& d, const plat::TStringList& c, const TSlouceni& s)
      : d_(d), c_(c), s_(s), rejstrikD_(d), rejstrikC_(c) {}

  void Proved() {
    while (i_ < d_.Count() && j_ < c_.Count()) Krok();
    if (s_.OdeberPredPridanim) OdeberZbytek();
    for (; i_ < d_.Count(); ++i_) s_.Pridej(i_);
    if (!s_.OdeberPredPridanim) OdeberZbytek();
  }

 private:
  void Krok() {
    // Keeps the window responsive while long lists are walked.
    plat::Application().ProcessMessages();
    if (s_.Shoda(i_, j_)) {
      ++i_;
      ++j_;
      return;
    }
    // The first look-ahead that pairs wins; the second is tried only when the first finds nothing.
    if (s_.NejdriveVDefinicich ? HledejVDefinicich() || HledejVKatalogu()
                               : HledejVKatalogu() || HledejVDefinicich())
      return;
    // Neither look-ahead pairs: D[i] counts as new and C[j] as surplus.
    if (s_.OdeberPredPridanim) Odeber(j_);
    s_.Pridej(i_);
    if (!s_.OdeberPredPridanim) Odeber(j_);
    ++i_;
    ++j_;
  }

  bool HledejVDefinicich() {
    // D[i_] itself already failed to pair with C[j_], so the search starts after it. With i_ = 2
    // and a pair at k = 4, D[2] and D[3] are added and i_ becomes 5.
    const int k = rejstrikD_.Najdi(c_[j_], i_, [&](int kandidat) { return s_.Shoda(kandidat, j_); });
    if (k < 0) return false;
    for (; i_ < k; ++i_) s_.Pridej(i_);
    i_ = k + 1;
    ++j_;
    return true;
  }

  bool HledejVKatalogu() {
    const int k = rejstrikC_.Najdi(d_[i_], j_, [&](int kandidat) { return s_.Shoda(i_, kandidat); });
    if (k < 0) return false;
    // Every catalogue entry skipped on the way to the pair is surplus.
    for (; j_ < k; ++j_) Odeber(j_);
    j_ = k + 1;
    ++i_;
    return true;
  }

  void Odeber(int j) const {
    // An empty Odeber leaves unpaired catalogue objects in place.
    if (s_.Odeber) s_.Odeber(j);
  }

  void OdeberZbytek() {
    for (; j_ < c_.Count(); ++j_) Odeber(j_);
  }

  const plat::TStringList& d_;
  const plat::TStringList& c_;
  const TSlouceni& s_;
  TRejstrik rejstrikD_;
  TRejstrik rejstrikC_;
  int i_ = 0;
  int j_ = 0;
};

}  // namespace

void SlucSeznamy(const plat::TStringList& definice, const plat::TStringList& katalog, const TSlouceni& slouceni) {
  TBehSlouceni(definice, katalog, slouceni).Proved();
}

}  // namespace plg
