// The in-memory dataset and its fields: states, the cursor, the events around
// storing and dropping a change, and what each kind of field makes of the
// values it is given.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/FieldKinds.h"
#include "platform/ui/MemDataSet.h"

namespace plat {
namespace {

// Creates a field of kind T on the dataset and names it. The dataset must be closed, because
// creating a field on an open one throws.
template <class T>
T& NewField(TDataSet& dataSet, StringView name) {
  auto* field = new T(dataSet);
  field->SetFieldName(name);
  return *field;
}

// Runs the action and returns the message of the Exception it throws, or "(no error)" when it
// throws nothing; other exception types pass through.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(no error)";
}

// A dataset of two fields, opened, and a log of its events.
class DataSetTest : public ::testing::Test {
protected:
  // The fields are made here, before Open, because an open dataset refuses new fields. This
  // depends on data_ being declared before id_ and name_, so that it is built first.
  DataSetTest() : id_(NewField<TIntegerField>(*data_, u"ID")), name_(NewField<TWideStringField>(*data_, u"Nazev")) {
    data_->Open();
    // BeforePost logs the Nazev value about to be stored, and AfterCancel marks each cancel, so
    // the log shows which moves post and which cancel.
    data_->BeforePost = [this](TDataSet& d) { log_.push_back("before post " + ToUtf8(d.FieldByName(u"Nazev").AsString())); };
    data_->AfterCancel = [this](TDataSet&) { log_.push_back("after cancel"); };
  }

  // Appends, fills both fields and posts, leaving the dataset in browse state on the new record.
  void AddRecord(int32_t id, StringView name) {
    data_->Append();
    id_.SetAsInteger(id);
    name_.SetAsString(name);
    data_->Post();
  }

  // Walks the records from the first to Eof and leaves the cursor at Eof.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (data_->First(); !data_->Eof(); data_->Next()) names.push_back(ToUtf8(name_.AsString()));
    return names;
  }

  TOwned<TMemDataSet> data_{new TMemDataSet(nullptr)};
  TField& id_;
  TField& name_;
  std::vector<std::string> log_;
};

TEST_F(DataSetTest, AppendPostEditCancelWalkThroughTheStates) {
  // A freshly opened empty dataset is in browse state at Eof, and its fields read as null.
  EXPECT_EQ(data_->State(), dsBrowse);
  EXPECT_TRUE(data_->IsEmpty());
  EXPECT_TRUE(data_->Eof());
  EXPECT_TRUE(id_.IsNull());

  data_->Append();
  EXPECT_EQ(data_->State(), dsInsert);
  // Append alone does not mark the record modified; only writing a field does.
  EXPECT_FALSE(data_->Modified());
  name_.SetAsString(u"první");
  EXPECT_TRUE(data_->Modified());
  data_->Post();
  EXPECT_EQ(data_->State(), dsBrowse);
  EXPECT_FALSE(data_->Modified());
  EXPECT_EQ(data_->RecordCount(), 1);

  data_->Edit();
  EXPECT_EQ(data_->State(), dsEdit);
  name_.SetAsString(u"změněný");
  EXPECT_EQ(name_.AsString(), u"změněný");
  // Cancel restores the value the record had when Edit began.
  data_->Cancel();
  EXPECT_EQ(data_->State(), dsBrowse);
  EXPECT_EQ(name_.AsString(), u"první");
  EXPECT_EQ(log_, (std::vector<std::string>{"before post první", "after cancel"}));

  // Neither does anything in browse state.
  data_->Post();
  data_->Cancel();
  EXPECT_EQ(log_.size(), 2u);

  // Closing drops the records, and a closed dataset refuses Append.
  data_->Close();
  EXPECT_EQ(data_->State(), dsInactive);
  EXPECT_EQ(data_->RecordCount(), 0);
  EXPECT_EQ(ErrorOf([&] { data_->Append(); }), "Cannot perform this operation on a closed dataset");
}

TEST_F(DataSetTest, AFieldIsWrittenOnlyWhileARecordIsEditedOrMade) {
  AddRecord(1, u"a");
  // Writing a field in browse state throws. A read-only field refuses even in edit state, and a
  // read-only dataset refuses both Edit and Append.
  EXPECT_EQ(ErrorOf([&] { name_.SetAsString(u"b"); }), "Dataset not in edit or insert mode");
  name_.SetReadOnly(true);
  data_->Edit();
  EXPECT_EQ(ErrorOf([&] { name_.SetAsString(u"b"); }), "Field 'Nazev' cannot be modified");
  data_->Cancel();
  data_->SetReadOnly(true);
  EXPECT_EQ(ErrorOf([&] { data_->Edit(); }), "Cannot modify a read-only dataset");
  EXPECT_EQ(ErrorOf([&] { data_->Append(); }), "Cannot modify a read-only dataset");
  EXPECT_EQ(name_.AsString(), u"a");
}

TEST_F(DataSetTest, BeforePostThatRaisesKeepsTheChangePending) {
  AddRecord(1, u"a");
  // The state is still dsEdit inside BeforePost.
  data_->BeforePost = [](TDataSet& d) {
    EXPECT_EQ(d.State(), dsEdit);
    throw Exception(u"refused");
  };
  data_->Edit();
  name_.SetAsString(u"b");
  // The exception leaves Post with the record still in edit state, modified and holding the new
  // value.
  EXPECT_EQ(ErrorOf([&] { data_->Post(); }), "refused");
  EXPECT_EQ(data_->State(), dsEdit);
  EXPECT_TRUE(data_->Modified());
  EXPECT_EQ(name_.AsString(), u"b");
}

TEST_F(DataSetTest, MovingOnPostsAModifiedRecordAndCancelsAnUntouchedOne) {
  AddRecord(1, u"a");
  AddRecord(2, u"b");
  log_.clear();

  data_->First();
  data_->Edit();
  name_.SetAsString(u"A");
  // Trace: Next posts the edited "A". Edit then Append cancels the untouched edit and enters
  // insert state. First cancels the untouched new record, so the log has one post and two cancels,
  // and only two records remain.
  data_->Next();  // posts
  EXPECT_EQ(name_.AsString(), u"b");
  data_->Edit();
  data_->Append();  // cancels the untouched edit, then begins a record
  EXPECT_EQ(data_->State(), dsInsert);
  data_->First();  // cancels the untouched new record
  EXPECT_EQ(log_, (std::vector<std::string>{"before post A", "after cancel", "after cancel"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "b"}));
}

TEST_F(DataSetTest, EditOfAnEmptyDatasetBeginsANewRecord) {
  // With no record to edit, Edit starts a new one instead.
  data_->Edit();
  EXPECT_EQ(data_->State(), dsInsert);
}

TEST_F(DataSetTest, DeleteRemovesTheCurrentRecordOrCancelsANewOne) {
  EXPECT_EQ(ErrorOf([&] { data_->Delete(); }), "Cannot perform this operation on an empty dataset");
  AddRecord(1, u"a");
  AddRecord(2, u"b");
  AddRecord(3, u"c");
  data_->First();
  data_->Next();
  // Trace with a, b and c: deleting b makes c current, and deleting c, the last, makes a current.
  // Delete during Append cancels the new record. Deleting a leaves the dataset empty with null
  // fields.
  data_->Delete();
  EXPECT_EQ(name_.AsString(), u"c");  // the next record becomes current
  data_->Delete();
  EXPECT_EQ(name_.AsString(), u"a");  // after the last one, the one before
  data_->Append();
  data_->Delete();
  EXPECT_EQ(data_->State(), dsBrowse);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
  data_->Delete();
  EXPECT_TRUE(data_->IsEmpty());
  EXPECT_TRUE(data_->Eof());
  EXPECT_TRUE(name_.IsNull());
}

TEST_F(DataSetTest, FieldsAreFoundByNameWithoutRegardToCase) {
  // Names are matched ignoring case. FindField returns nullptr for a missing name, where
  // FieldByName throws.
  EXPECT_EQ(data_->FindField(u"NAZEV"), &name_);
  EXPECT_EQ(data_->FindField(u"Jiny"), nullptr);
  EXPECT_EQ(&data_->FieldByName(u"id"), &id_);
  EXPECT_EQ(ErrorOf([&] { data_->FieldByName(u"Jiny"); }), "Field 'Jiny' not found");
  // Index follows the order the fields were created in.
  EXPECT_EQ(name_.Index(), 1);
  // New fields are refused on an open dataset, so the dataset is closed before the third field is
  // made.
  EXPECT_EQ(ErrorOf([&] { new TIntegerField(*data_); }), "Cannot perform this operation on an open dataset");
  data_->Close();
  auto& other = NewField<TIntegerField>(*data_, u"Jiny");
  // The duplicate check ignores case, so "nazev" clashes with Nazev. The refused rename leaves the
  // field in the dataset, which holds three fields until it is freed.
  EXPECT_EQ(ErrorOf([&] { other.SetFieldName(u"nazev"); }), "Duplicate field name 'nazev'");
  EXPECT_EQ(data_->FieldCount(), 3);
  FreeComponent(&other);
  EXPECT_EQ(data_->FieldCount(), 2);
}

TEST_F(DataSetTest, ChangeAndTextEventsOfAField) {
  std::vector<std::string> changes;
  name_.OnChange = [&](TField& f) { changes.push_back(ToUtf8(f.AsString())); };
  name_.OnGetText = [](const TField& f, String& text, bool display) {
    text = (display ? u"[" : u"(") + f.AsString() + (display ? u"]" : u")");
  };
  data_->Append();
  name_.SetAsString(u"x");
  // OnChange fires for every write, including one with the same value and Clear, which reads back
  // as an empty string.
  name_.SetAsString(u"x");  // the same value is a change too
  name_.Clear();
  EXPECT_EQ(changes, (std::vector<std::string>{"x", "x", ""}));
  // DisplayText calls OnGetText with display set to true and Text with false, so the brackets
  // differ.
  EXPECT_EQ(name_.DisplayText(), u"[]");
  EXPECT_EQ(name_.Text(), u"()");

  name_.SetText(u"plain");  // without OnSetText the text is the value
  EXPECT_EQ(name_.AsString(), u"plain");
  // With OnSetText set, SetText hands the text to the handler, which decides the value.
  name_.OnSetText = [](TField& f, StringView text) { f.SetAsString(u"set " + String(text)); };
  name_.SetText(u"typed");
  EXPECT_EQ(name_.AsString(), u"set typed");
}

// One kind of field given one value.
struct KindCase {
  const char* name;
  std::function<TField&(TDataSet&)> make;
  Variant given;
  const char16_t* asString;  // nullptr: the value is refused
  // The variant type that AsVariant reports after the record is posted.
  TVarType stored;
};

// Lets gtest print a case by its name only.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Three hundred characters, for the memo case.
const String kLongText(300, u'x');

// Sets the field's size and returns the same field, so it can wrap NewField inside a case's maker.
TField& Sized(TField& field, int size) {
  field.SetSize(size);
  return field;
}

// Each case builds its own field. Strings are cut to their size, a character the code page lacks
// becomes '?', and a GUID text keeps its first 38 characters. Smallint and byte refuse values
// outside their range, integers refuse text that is no number, and floats and dates show a decimal
// comma and day.month.year, as the expected texts show.
const KindCase kKinds[] = {
    {"string is cut to its size", [](TDataSet& d) -> TField& { return Sized(NewField<TStringField>(d, u"F"), 5); },
     Variant(u"Dlouhý text"), u"Dlouh", varOleStr},
    {"string keeps only what the code page holds",
     [](TDataSet& d) -> TField& { return NewField<TStringField>(d, u"F"); }, Variant(u"Šíp €→"), u"Šíp €?", varOleStr},
    {"wide string keeps every character", [](TDataSet& d) -> TField& { return NewField<TWideStringField>(d, u"F"); },
     Variant(u"Šíp →"), u"Šíp →", varOleStr},
    {"memo has no size", [](TDataSet& d) -> TField& { return NewField<TMemoField>(d, u"F"); },
     Variant(kLongText), kLongText.c_str(), varOleStr},
    {"a number given to a text", [](TDataSet& d) -> TField& { return NewField<TWideMemoField>(d, u"F"); },
     Variant(int32_t{42}), u"42", varOleStr},
    {"GUID text is 38 characters", [](TDataSet& d) -> TField& { return NewField<TGuidField>(d, u"F"); },
     Variant(u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}xyz"), u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}", varOleStr},
    {"smallint", [](TDataSet& d) -> TField& { return NewField<TSmallintField>(d, u"F"); }, Variant(u"-32768"),
     u"-32768", varSmallint},
    {"smallint out of range", [](TDataSet& d) -> TField& { return NewField<TSmallintField>(d, u"F"); },
     Variant(int32_t{32768}), nullptr, varSmallint},
    {"byte out of range", [](TDataSet& d) -> TField& { return NewField<TByteField>(d, u"F"); },
     Variant(int32_t{-1}), nullptr, varByte},
    {"byte", [](TDataSet& d) -> TField& { return NewField<TByteField>(d, u"F"); }, Variant(int32_t{255}), u"255",
     varByte},
    {"integer from a whole float", [](TDataSet& d) -> TField& { return NewField<TIntegerField>(d, u"F"); },
     Variant(7.0), u"7", varInteger},
    {"integer refuses a text that is no number", [](TDataSet& d) -> TField& { return NewField<TIntegerField>(d, u"F"); },
     Variant(u"7a"), nullptr, varInteger},
    {"int64", [](TDataSet& d) -> TField& { return NewField<TLargeintField>(d, u"F"); },
     Variant(int64_t{9000000000}), u"9000000000", varInt64},
    {"boolean shows its display values",
     [](TDataSet& d) -> TField& {
       auto& f = NewField<TBooleanField>(d, u"F");
       // "A;N" gives the texts shown for true and false, so true reads back as "A".
       f.SetDisplayValues(u"A;N");
       return f;
     },
     Variant(true), u"A", varBoolean},
    {"float", [](TDataSet& d) -> TField& { return NewField<TFloatField>(d, u"F"); }, Variant(2.5), u"2,5", varDouble},
    {"date-time", [](TDataSet& d) -> TField& { return NewField<TDateTimeField>(d, u"F"); },
     VarFromDateTime(EncodeDateTime(2024, 3, 5, 14, 30, 0, 0)), u"5.3.2024 14:30:00", varDate},
    {"time drops the date", [](TDataSet& d) -> TField& { return NewField<TTimeField>(d, u"F"); },
     VarFromDateTime(EncodeDateTime(2024, 3, 5, 14, 30, 5, 0)), u"14:30:05", varDate},
    {"blob refuses what is no byte", [](TDataSet& d) -> TField& { return NewField<TBlobField>(d, u"F"); },
     Variant(u"→"), nullptr, varOleStr},
};

class FieldKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FieldKindTest, StoresTheValueAsItsKind) {
  const KindCase& c = GetParam();
  // Each case gets a fresh dataset, and the field is made before Open because an open dataset
  // takes no new fields.
  TOwned<TMemDataSet> data(new TMemDataSet(nullptr));
  TField& field = c.make(*data);
  data->Open();
  data->Append();
  // A refused value must throw and leave the field null, and the case ends there without posting.
  if (c.asString == nullptr) {
    EXPECT_ANY_THROW(field.SetAsVariant(c.given));
    EXPECT_TRUE(field.IsNull());
    return;
  }
  // The value is posted before it is read, so asString and stored describe the stored record.
  field.SetAsVariant(c.given);
  data->Post();
  EXPECT_EQ(field.AsString(), c.asString);
  EXPECT_EQ(field.AsVariant().VarType(), c.stored);
}

// Test names are built from the case name with each character that is not a letter or digit turned
// into '_', since gtest parameter names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(FieldTexts, EmptyTextClearsANumberButIsAValueOfAText) {
  TOwned<TMemDataSet> data(new TMemDataSet(nullptr));
  TField& number = NewField<TIntegerField>(*data, u"N");
  TField& real = NewField<TFloatField>(*data, u"R");
  TField& date = NewField<TDateTimeField>(*data, u"D");
  TField& text = NewField<TStringField>(*data, u"T");
  data->Open();
  data->Append();
  for (TField* f : data->Fields()) f->SetAsString(u"");
  // Number, float and date fields become null from empty text; the string field holds an empty
  // string and is not null.
  EXPECT_TRUE(number.IsNull());
  EXPECT_TRUE(real.IsNull());
  EXPECT_TRUE(date.IsNull());
  EXPECT_FALSE(text.IsNull());

  // A null field reads as the kind's empty value.
  EXPECT_EQ(number.AsInteger(), 0);
  EXPECT_EQ(real.AsFloat(), 0);
  EXPECT_EQ(date.AsDateTime(), 0);
  EXPECT_TRUE(VarIsNull(number.AsVariant()));

  // Text is parsed with a decimal comma and day.month.year dates.
  number.SetAsString(u"12");
  real.SetAsString(u"1,25");
  date.SetAsString(u"5.3.2024");
  EXPECT_EQ(number.AsInteger(), 12);
  EXPECT_EQ(real.AsFloat(), 1.25);
  EXPECT_EQ(date.AsDateTime(), EncodeDate(2024, 3, 5));
  // The integer field refuses "1.5", and the earlier 12 stays.
  EXPECT_ANY_THROW(number.SetAsString(u"1.5"));
  EXPECT_EQ(number.AsInteger(), 12);
}

TEST(FieldTexts, ABooleanReadsTheBeginningOfItsDisplayValues) {
  TOwned<TMemDataSet> data(new TMemDataSet(nullptr));
  auto& flag = NewField<TBooleanField>(*data, u"B");
  // The display values are the text for true, then the text for false.
  flag.SetDisplayValues(u"Ano;Ne");
  data->Open();
  data->Append();
  const struct {
    const char16_t* typed;
    bool value;
  } cases[] = {{u"ano", true}, {u"A", true}, {u"N", false}, {u"NE", false}};
  // Text is matched, ignoring case, against the beginning of a display value: "ano" and "A" give
  // true, "N" and "NE" give false.
  for (const auto& c : cases) {
    flag.SetAsString(c.typed);
    EXPECT_EQ(flag.AsBoolean(), c.value) << ToUtf8(c.typed);
  }
  // AsString returns the display value, "Ne", not the text typed last.
  EXPECT_EQ(flag.AsString(), u"Ne");
  // "Nic" begins with N but is not the beginning of a display value, so it is refused.
  EXPECT_EQ(ErrorOf([&] { flag.SetAsString(u"Nic"); }), "'Nic' is not a valid boolean value for field 'B'");
  // Empty text makes the boolean null.
  flag.SetAsString(u"");
  EXPECT_TRUE(flag.IsNull());
}

TEST(FieldTexts, ABlobKeepsItsBytes) {
  TOwned<TMemDataSet> data(new TMemDataSet(nullptr));
  auto& blob = NewField<TBlobField>(*data, u"B");
  data->Open();
  data->Append();
  const std::vector<uint8_t> bytes{0x00, 0x81, 0xFF, 0x41};
  // The bytes, including zero and values above 0x7F, come back unchanged after posting.
  blob.SetAsBytes(bytes);
  data->Post();
  EXPECT_EQ(blob.AsBytes(), bytes);
  data->Edit();
  blob.SetAsString(u"Žá");  // as text: in the ANSI code page
  // AsString turns the stored bytes back into the same text.
  EXPECT_EQ(blob.AsBytes(), (std::vector<uint8_t>{0x8E, 0xE1}));
  EXPECT_EQ(blob.AsString(), u"Žá");
}

TEST(FieldTexts, RequiredFieldRefusesToBePostedNull) {
  TOwned<TMemDataSet> data(new TMemDataSet(nullptr));
  auto& id = NewField<TIntegerField>(*data, u"ID");
  id.SetRequired(true);
  data->Open();
  data->Append();
  // Post refuses the null required field and stays in insert state, so the record can be completed
  // and posted again.
  EXPECT_EQ(ErrorOf([&] { data->Post(); }), "Field 'ID' must have a value");
  EXPECT_EQ(data->State(), dsInsert);
  id.SetAsInteger(1);
  data->Post();
  EXPECT_EQ(data->RecordCount(), 1);
}

TEST(DataSource, LetsGoOfADatasetFreedBeforeIt) {
  TOwned<TDataSource> source(new TDataSource(nullptr));
  auto* data = new TMemDataSet(nullptr);
  source->SetDataSet(data);
  EXPECT_EQ(source->DataSet(), data);
  // Freeing the dataset clears the data source's reference to it.
  FreeComponent(data);
  EXPECT_EQ(source->DataSet(), nullptr);
}

}  // namespace
}  // namespace plat
