/*
 * Implements TStringList over a vector of text/object items. Two modes share the vector. An
 * unsorted list keeps the order of Add and Insert. A sorted list keeps the items ordered by
 * CompareStrings at all times, so Find can use binary search and AddObject inserts at the position
 * Find reports. Every change of that order (SetSorted, SetCaseSensitive) re-sorts. Objects are
 * deleted through FreeObject only when ownsObjects_ is set, on Delete, Clear and destruction.
 */
#include "platform/core/StringList.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

namespace plat {

// Clearing here is what deletes an owning list's objects when the list is destroyed.
TStringList::~TStringList() { Clear(); }

// `count` is the highest allowed index plus one; InsertObject passes Count() + 1 so inserting at
// the end is accepted.
void TStringList::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) {
    throw EStringListError(Format(u"List index out of bounds (%d)", {index}));
  }
}

void TStringList::CheckUnsorted() const {
  if (sorted_) throw EStringListError(u"Operation not allowed on sorted list");
}

void TStringList::FreeObject(TObject* object) const {
  if (ownsObjects_) delete object;
}

const String& TStringList::Strings(int index) const {
  CheckIndex(index, Count());
  return items_[index].text;
}

TObject* TStringList::Objects(int index) const {
  CheckIndex(index, Count());
  return items_[index].object;
}

int TStringList::Add(StringView text) { return AddObject(text, nullptr); }

int TStringList::AddObject(StringView text, TObject* object) {
  // An owning list is responsible for the object from here on, whatever happens.
  std::unique_ptr<TObject> owned(ownsObjects_ ? object : nullptr);
  // An unsorted list appends at Count(); for a sorted list Find overwrites index with the
  // insertion point, before the first equal text when the text is already there.
  int index = Count();
  if (sorted_ && Find(text, index)) {
    if (duplicates_ == dupIgnore) return index;
    // Leaving by this throw, or by the dupIgnore return above, lets `owned` delete the object of
    // an owning list, since it was never stored.
    if (duplicates_ == dupError) throw EStringListError(u"String list does not allow duplicates");
  }
  items_.insert(items_.begin() + index, Item{String(text), object});
  // Only after the insert succeeded does the list take over the object from the guard.
  owned.release();
  return index;
}

void TStringList::Insert(int index, StringView text) { InsertObject(index, text, nullptr); }

void TStringList::InsertObject(int index, StringView text, TObject* object) {
  // The guard is set before the checks, so an owning list deletes the object also when the list is
  // sorted or the index is out of range.
  std::unique_ptr<TObject> owned(ownsObjects_ ? object : nullptr);
  CheckUnsorted();
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, Item{String(text), object});
  owned.release();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  TObject* object = items_[index].object;
  // The item is erased before its object is freed, so the list no longer refers to it while it is
  // deleted.
  items_.erase(items_.begin() + index);
  FreeObject(object);
}

void TStringList::Clear() {
  std::vector<Item> removed;
  // Swapping empties the list before any object is freed; the objects are then deleted from the
  // detached copy.
  removed.swap(items_);
  for (const Item& item : removed) FreeObject(item.object);
}

int TStringList::CompareStrings(StringView a, StringView b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

bool TStringList::Find(StringView text, int& index) const {
  // An unsorted list has no order to halve, so this is a linear IndexOf.
  if (!sorted_) {
    index = IndexOf(text);
    if (index >= 0) return true;
    index = Count();
    return false;
  }
  // lower_bound relies on the sorted invariant and yields the first item not less than the text.
  // For a, b, b, c, Find("b") gives index 1 and true, Find("d") index 4 and false.
  auto first = std::lower_bound(items_.begin(), items_.end(), text,
                                [this](const Item& item, StringView value) {
                                  return CompareStrings(item.text, value) < 0;
                                });
  index = static_cast<int>(first - items_.begin());
  return first != items_.end() && CompareStrings(first->text, text) == 0;
}

int TStringList::IndexOf(StringView text) const {
  if (sorted_) {
    int index = 0;
    return Find(text, index) ? index : -1;
  }
  auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& item) {
    return CompareStrings(item.text, text) == 0;
  });
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TStringList::IndexOfObject(const TObject* object) const {
  auto found = std::find_if(items_.begin(), items_.end(),
                            [&](const Item& item) { return item.object == object; });
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TStringList::SortItems() {
  // A stable sort keeps texts that compare equal in their previous order.
  std::stable_sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
    return CompareStrings(a.text, b.text) < 0;
  });
}

void TStringList::Sort() {
  if (!sorted_) SortItems();
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  // A sorted list ignores CustomSort, because any other order would break the invariant Find
  // relies on.
  if (sorted_ || items_.size() < 2) return;
  // The compare reads the list by index, so the list stays put while an
  // order of indexes is sorted, and is rearranged once at the end.
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  // `order` is a permutation, so each item is moved out of items_ exactly once.
  for (int index : order) sorted.push_back(std::move(items_[index]));
  items_.swap(sorted);
}

void TStringList::SetSorted(bool sorted) {
  // Switching sorting off keeps the current order. Switching it on sorts without applying
  // Duplicates, so texts already present twice stay.
  if (sorted && !sorted_) SortItems();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == caseSensitive_) return;
  caseSensitive_ = caseSensitive;
  // The old order may not hold under the new compare, and Find would then search a list that is
  // out of order.
  if (sorted_) SortItems();
}

}  // namespace plat
