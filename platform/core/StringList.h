// The platform's string list: texts, each with an optional object, kept in the
// order added or sorted. Compares ignore case unless CaseSensitive is set, with
// the user's collation (AnsiCompareText / AnsiCompareStr) as the platform does.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"

namespace plat {

// "List index out of bounds (<index>)", "String list does not allow duplicates",
// "Operation not allowed on sorted list".
class EStringListError : public Exception {
public:
  using Exception::Exception;
};

// What a sorted list does with a text it already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
using TStringListSortCompare = std::function<int(const TStringList& list, int index1, int index2)>;

class TStringList : public TObject {
public:
  // An owning list deletes its objects when items are deleted or cleared and
  // when it is destroyed. It owns every object handed to AddObject, also one
  // that a sorted list refuses as a duplicate (that object is deleted at once).
  explicit TStringList(bool ownsObjects = false) : ownsObjects_(ownsObjects) {}
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  ~TStringList() override;

  int Count() const { return static_cast<int>(items_.size()); }
  const String& Strings(int index) const;
  const String& operator[](int index) const { return Strings(index); }
  TObject* Objects(int index) const;

  // Adding to a sorted list puts the text in its place; a duplicate is
  // handled by Duplicates(). Returns the item's index.
  int Add(StringView text);
  int AddObject(StringView text, TObject* object);
  // Not allowed on a sorted list.
  void Insert(int index, StringView text);
  void InsertObject(int index, StringView text, TObject* object);
  void Delete(int index);
  void Clear();

  int IndexOf(StringView text) const;
  int IndexOfObject(const TObject* object) const;
  // True when the text is in the list; `index` is its position (the first of
  // equal texts), or where it would go. A sorted list is searched by halving,
  // an unsorted one item by item (then `index` is Count() when not found).
  bool Find(StringView text, int& index) const;

  // The compare the list uses: AnsiCompareText, or AnsiCompareStr when case-sensitive.
  int CompareStrings(StringView a, StringView b) const;
  void Sort();
  // Orders an unsorted list by `compare` (negative, zero, positive).
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
  bool OwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool ownsObjects) { ownsObjects_ = ownsObjects; }

  // Every item followed by CR LF.
  String Text() const;
  // Replaces the items with the lines of `text`, broken at CR LF, CR or LF.
  void SetText(StringView text);

  // Items separated by commas; an item that is empty while alone, or holds a
  // blank, a control character, a comma or a double quote, is written in
  // double quotes with the quotes inside doubled.
  String CommaText() const;
  // Replaces the items with those of `text`: separated by commas or blanks,
  // double quotes enclose an item with blanks or commas.
  void SetCommaText(StringView text);

  // For "name=value" items: the part before the first "=" ('' when there is
  // none), the index of the first item with that name, and its value ('' when
  // no item has the name).
  String Names(int index) const;
  int IndexOfName(StringView name) const;
  String Values(StringView name) const;

private:
  struct Item {
    String text;
    TObject* object;
  };

  void CheckIndex(int index, int count) const;
  void CheckUnsorted() const;
  void FreeObject(TObject* object) const;
  void SortItems();

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  bool ownsObjects_;
  TDuplicates duplicates_ = dupIgnore;
};

}  // namespace plat
