/*
 * Tests TStringList, an indexed list of strings, each with an optional TObject pointer. An
 * unsorted list keeps insertion order. After SetSorted(true) items follow Czech collation, Find
 * gives the insertion point on a miss, and Duplicates decides whether an equal string is ignored,
 * added or refused. A list built with true deletes its objects on Delete, Clear, refusal and
 * destruction. Text and CommaText join and split the whole list, and Values and Names read
 * name=value lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/StringList.h"

namespace plat {
namespace {

// Copies the items in index order so a whole list can be compared in one EXPECT_EQ.
std::vector<String> Items(const TStringList& list) {
  std::vector<String> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

// Requires action to throw EStringListError with exactly this message. Other exception types
// escape and fail the test.
void ExpectListError(const std::function<void()>& action, StringView message) {
  try {
    action();
    ADD_FAILURE() << "no exception, expected " << ToUtf8(message);
  } catch (const EStringListError& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

TEST(StringList, UnsortedKeepsOrderAndSearchesIgnoringCase) {
  TStringList list;
  for (StringView text : {u"čaj", u"Adam", u"hrad"}) list.Add(text);
  EXPECT_EQ(Items(list), (std::vector<String>{u"čaj", u"Adam", u"hrad"}));
  // Search ignores case but not diacritics: ČAJ finds čaj, while caj does not.
  EXPECT_EQ(list.IndexOf(u"ČAJ"), 0);
  EXPECT_EQ(list.IndexOf(u"caj"), -1);
  int index = -1;
  EXPECT_TRUE(list.Find(u"HRAD", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(list.Find(u"dům", index));
  // On a miss Find still sets index, here to Count, which is 3.
  EXPECT_EQ(index, 3);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf(u"ČAJ"), -1);
}

TEST(StringList, SortedAddsInCzechOrderAndFindsByHalving) {
  TStringList list;
  list.SetSorted(true);
  for (StringView text : {u"chleba", u"hrad", u"cukr", u"čaj", u"Adam"}) list.Add(text);
  // Czech order puts č after c and ch after h, so chleba sorts last.
  EXPECT_EQ(Items(list), (std::vector<String>{u"Adam", u"cukr", u"čaj", u"hrad", u"chleba"}));
  int index = -1;
  EXPECT_TRUE(list.Find(u"CHLEBA", index));
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(list.Find(u"dům", index));
  // On a sorted list a miss gives the insertion point: dům goes between čaj (2) and hrad (3).
  EXPECT_EQ(index, 3);
  EXPECT_EQ(list.IndexOf(u"ČAJ"), 2);
  // Inserting at a chosen index could break the order, so a sorted list refuses it.
  ExpectListError([&] { list.Insert(0, u"x"); }, u"Operation not allowed on sorted list");
}

TEST(StringList, BecomingSortedSortsTheItems) {
  TStringList list;
  for (StringView text : {u"b", u"C", u"a"}) list.Add(text);
  list.SetSorted(true);
  // Sorting ignores case, so C comes after b.
  EXPECT_EQ(Items(list), (std::vector<String>{u"a", u"b", u"C"}));
}

TEST(StringList, DuplicatesAreIgnoredAcceptedOrRefused) {
  TStringList list;
  list.SetSorted(true);
  list.Add(u"a");
  list.Add(u"b");
  // Under the default, adding B while b is present returns b's index 1 and adds nothing.
  EXPECT_EQ(list.Add(u"B"), 1);
  EXPECT_EQ(list.Count(), 2);
  list.SetDuplicates(dupAccept);
  // With dupAccept the new B goes in at index 1, before the existing b.
  EXPECT_EQ(list.Add(u"B"), 1);
  EXPECT_EQ(list.Count(), 3);
  list.SetDuplicates(dupError);
  // dupError raises and leaves Count unchanged.
  ExpectListError([&] { list.Add(u"A"); }, u"String list does not allow duplicates");
  EXPECT_EQ(list.Count(), 3);
}

TEST(StringList, IndexOutOfRangeRaises) {
  TStringList list;
  list.Add(u"a");
  // Insert accepts an index equal to Count, which appends, but nothing beyond it.
  ExpectListError([&] { list.Strings(1); }, u"List index out of bounds (1)");
  ExpectListError([&] { list.Objects(-1); }, u"List index out of bounds (-1)");
  ExpectListError([&] { list.Delete(5); }, u"List index out of bounds (5)");
  ExpectListError([&] { list.Insert(2, u"x"); }, u"List index out of bounds (2)");
  list.Insert(1, u"b");
  EXPECT_EQ(Items(list), (std::vector<String>{u"a", u"b"}));
}

// Counts live instances in a shared int, so a test sees exactly when an owning list deletes
// objects.
class Tracked : public TObject {
public:
  explicit Tracked(int& alive) : alive_(alive) { ++alive_; }
  ~Tracked() override { --alive_; }

private:
  int& alive_;
};

class OwningListTest : public ::testing::Test {
protected:
  int alive_ = 0;
};

TEST_F(OwningListTest, DeletingClearingAndDestroyingFreeTheObjects) {
  {
    TStringList list(true);
    list.AddObject(u"a", new Tracked(alive_));
    list.AddObject(u"b", new Tracked(alive_));
    list.AddObject(u"c", new Tracked(alive_));
    list.AddObject(u"d", new Tracked(alive_));
    // Deleting index 1 frees b's object: four were made and three remain.
    list.Delete(1);
    EXPECT_EQ(alive_, 3);
    list.Clear();
    EXPECT_EQ(alive_, 0);
    // e's object is freed by the list's destructor at the closing brace.
    list.AddObject(u"e", new Tracked(alive_));
  }
  EXPECT_EQ(alive_, 0);
}

TEST_F(OwningListTest, RefusedObjectsAreFreedToo) {
  TStringList list(true);
  list.SetSorted(true);
  list.AddObject(u"a", new Tracked(alive_));
  // The sorted default ignores A as a duplicate of a, and the owning list frees A's object at
  // once, leaving one alive.
  list.AddObject(u"A", new Tracked(alive_));
  EXPECT_EQ(alive_, 1);
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.AddObject(u"a", new Tracked(alive_)), EStringListError);
  // A sorted list also refuses InsertObject, and its object is freed before the throw.
  EXPECT_THROW(list.InsertObject(0, u"b", new Tracked(alive_)), EStringListError);
  EXPECT_EQ(alive_, 1);
}

TEST_F(OwningListTest, NonOwningListLeavesObjectsToTheCaller) {
  // These objects live on the stack and are only referenced. A list that does not own them never
  // deletes them, on Delete or on destruction.
  Tracked first(alive_), second(alive_);
  {
    TStringList list;
    list.AddObject(u"first", &first);
    list.AddObject(u"second", &second);
    EXPECT_EQ(list.IndexOfObject(&second), 1);
    EXPECT_EQ(list.Objects(0), &first);
    list.Delete(0);
    EXPECT_EQ(list.IndexOfObject(&first), -1);
  }
  EXPECT_EQ(alive_, 2);
}

TEST(StringList, TextEndsEveryLineWithCrLfAndSplitsAtAnyBreak) {
  TStringList list;
  // CRLF, LF and CR each end a line, so a final line with no break still becomes an item.
  list.SetText(u"a\r\nb\nc\rd");
  EXPECT_EQ(Items(list), (std::vector<String>{u"a", u"b", u"c", u"d"}));
  // Text ends every line with CRLF, the last one included.
  EXPECT_EQ(list.Text(), u"a\r\nb\r\nc\r\nd\r\n");
  // LF followed by CR counts as two breaks and gives an empty item, while a trailing CRLF adds no
  // empty last item.
  list.SetText(u"a\r\n\r\nb\n\rc\r\n");
  EXPECT_EQ(Items(list), (std::vector<String>{u"a", u"", u"b", u"", u"c"}));
  list.SetText(u"");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(), u"");
}

TEST(StringList, CommaTextQuotesWhatWouldSplitAndReadsItBack) {
  TStringList list;
  for (StringView text : {u"a", u"b c", u"d\"e", u"", u"f,g"}) list.Add(text);
  // An item with a space, a quote or a comma is quoted, with inner quotes doubled. An empty item
  // in the middle is written as nothing between commas.
  EXPECT_EQ(list.CommaText(), u"a,\"b c\",\"d\"\"e\",,\"f,g\"");
  TStringList copy;
  copy.SetCommaText(list.CommaText());
  EXPECT_EQ(Items(copy), Items(list));

  // When reading, commas and spaces both separate unquoted items and leading blanks are skipped.
  // An empty field between commas stays empty, and a trailing comma adds an empty last item.
  copy.SetCommaText(u" 12, 13  \"x y\",,7,");
  EXPECT_EQ(Items(copy), (std::vector<String>{u"12", u"13", u"x y", u"", u"7", u""}));
  // A single empty item is read from, and written back as, a pair of quotes rather than empty
  // text.
  copy.SetCommaText(u"\"\"");
  EXPECT_EQ(Items(copy), (std::vector<String>{u""}));
  EXPECT_EQ(copy.CommaText(), u"\"\"");
}

TEST(StringList, NameValueLines) {
  TStringList list;
  // Names match without regard to case. The value is everything after the first '=', and a line
  // without '=' has an empty name that IndexOfName never finds.
  list.SetText(u"Kod=1\nNazev=Čaj=zelený\nbez rovnítka");
  EXPECT_EQ(list.Values(u"KOD"), u"1");
  EXPECT_EQ(list.Values(u"nazev"), u"Čaj=zelený");
  EXPECT_EQ(list.Values(u"jiný"), u"");
  EXPECT_EQ(list.Names(1), u"Nazev");
  EXPECT_EQ(list.Names(2), u"");
  EXPECT_EQ(list.IndexOfName(u"NAZEV"), 1);
  EXPECT_EQ(list.IndexOfName(u"bez rovnítka"), -1);
}

TEST(StringList, SortAndCustomSortReorderWithTheirObjects) {
  int alive = 0;
  TStringList list(true);
  for (StringView text : {u"ccc", u"A", u"bb"}) list.AddObject(text, new Tracked(alive));
  TObject* objectOfA = list.Objects(1);
  // Sort moves each object with its string, so A's object goes from index 1 to 0.
  list.Sort();
  EXPECT_EQ(Items(list), (std::vector<String>{u"A", u"bb", u"ccc"}));
  EXPECT_EQ(list.Objects(0), objectOfA);
  // The comparer returns a negative number when a should come first, so here longer strings come
  // first.
  list.CustomSort([](const TStringList& l, int a, int b) {
    return static_cast<int>(l[b].size()) - static_cast<int>(l[a].size());
  });
  EXPECT_EQ(Items(list), (std::vector<String>{u"ccc", u"bb", u"A"}));
  EXPECT_EQ(list.Objects(2), objectOfA);
}

}  // namespace
}  // namespace plat
