// VARIANTs as the automation runtime copies and clears them, and OleVariant
// that owns one.
#include <gtest/gtest.h>

#include <functional>

#include "platform/com/OleAuto.h"
#include "tests/platform/com_test_object.h"

namespace {

using plat::OleVariant;
using plat::String;

// The returned VARIANT owns a fresh BSTR, which the caller releases with VariantClear.
VARIANT HoldingText(const char16_t* text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocString(text);
  return value;
}

// A VARIANT that owns one reference to a new TestCounter.
VARIANT HoldingObject(bool* destroyed) {
  // The new object has no references, and this AddRef is the VARIANT's only one. A later
  // VariantClear therefore destroys the object.
  auto* object = new TestCounter(destroyed);
  object->AddRef();
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_UNKNOWN;
  value.punkVal = object;
  return value;
}

TEST(ComVariant, InitMakesEmpty) {
  VARIANT value;
  // A type is set first so that the test shows VariantInit overwriting it with VT_EMPTY.
  value.vt = VT_I4;
  VariantInit(&value);
  EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(ComVariant, CopyOfTextIsADeepCopy) {
  VARIANT source = HoldingText(u"Výrobní příkaz");
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
  EXPECT_EQ(copy.vt, VT_BSTR);
  // The copy gets its own BSTR, so clearing the source leaves the copy readable.
  EXPECT_NE(copy.bstrVal, source.bstrVal);

  ASSERT_EQ(VariantClear(&source), S_OK);
  EXPECT_EQ(String(copy.bstrVal, SysStringLen(copy.bstrVal)), u"Výrobní příkaz");
  EXPECT_EQ(VariantClear(&copy), S_OK);
}

TEST(ComVariant, CopyFreesWhatTheTargetHeld) {
  VARIANT target = HoldingText(u"přepsáno");
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_I4;
  source.lVal = 42;
  // VariantCopy clears the target first, which releases its BSTR before the integer is stored.
  ASSERT_EQ(VariantCopy(&target, &source), S_OK);
  EXPECT_EQ(target.vt, VT_I4);
  EXPECT_EQ(target.lVal, 42);
}

TEST(ComVariant, CopyOntoItselfKeepsTheValue) {
  VARIANT value = HoldingText(u"sám sebe");
  // Copying a VARIANT onto itself must keep the text, so the source is not cleared before it is
  // read.
  ASSERT_EQ(VariantCopy(&value, &value), S_OK);
  EXPECT_EQ(String(value.bstrVal), u"sám sebe");
  VariantClear(&value);
}

TEST(ComVariant, ClearReleasesTheInterface) {
  bool destroyed = false;
  VARIANT value = HoldingObject(&destroyed);
  ASSERT_EQ(VariantClear(&value), S_OK);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(ComVariant, CopyOfAnInterfaceTakesAReference) {
  bool destroyed = false;
  VARIANT source = HoldingObject(&destroyed);
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
  // An interface copy shares the same pointer and adds a reference. Clearing one of the two
  // VARIANTs leaves the object alive.
  EXPECT_EQ(copy.punkVal, source.punkVal);

  VariantClear(&source);
  EXPECT_FALSE(destroyed);
  VariantClear(&copy);
  EXPECT_TRUE(destroyed);
}

TEST(ComVariant, ClearLeavesWhatAReferencePointsTo) {
  BSTR text = SysAllocString(u"cizí");
  VARIANT value;
  VariantInit(&value);
  // With VT_BYREF the VARIANT only points at the caller's BSTR. Clearing it resets the type and
  // frees nothing, so text is freed here.
  value.vt = VT_BSTR | VT_BYREF;
  value.byref = &text;
  ASSERT_EQ(VariantClear(&value), S_OK);
  EXPECT_EQ(value.vt, VT_EMPTY);
  EXPECT_EQ(String(text), u"cizí");
  SysFreeString(text);
}

TEST(ComVariant, UnknownTypesAreRejectedAndLeftAlone) {
  VARIANT value;
  VariantInit(&value);
  value.vt = 0x0FFF;
  // An unknown type is refused with DISP_E_BADVARTYPE, and vt keeps its old value. A copy from it
  // leaves the target VT_EMPTY.
  EXPECT_EQ(VariantClear(&value), DISP_E_BADVARTYPE);
  EXPECT_EQ(value.vt, 0x0FFF);

  VARIANT target;
  VariantInit(&target);
  EXPECT_EQ(VariantCopy(&target, &value), DISP_E_BADVARTYPE);
  EXPECT_EQ(target.vt, VT_EMPTY);
}

// Each case gives a trace name, the constructed value, its expected type, and a check on the raw
// VARIANT's payload.
struct Construction {
  const char* name;
  OleVariant value;
  VARTYPE type;
  std::function<bool(const VARIANT&)> holds;
};

TEST(ComOleVariant, EachConstructorGivesItsVariantType) {
  // Booleans are stored as -1 for true and 0 for false. An empty String still produces VT_BSTR,
  // with a BSTR whose length is 0.
  const Construction cases[] = {
      {"empty", OleVariant(), VT_EMPTY, [](const VARIANT&) { return true; }},
      {"null", OleVariant::Null(), VT_NULL, [](const VARIANT&) { return true; }},
      {"int16", OleVariant(int16_t{-5}), VT_I2, [](const VARIANT& v) { return v.iVal == -5; }},
      {"int32", OleVariant(int32_t{-70000}), VT_I4, [](const VARIANT& v) { return v.lVal == -70000; }},
      {"int64", OleVariant(int64_t{1} << 40), VT_I8, [](const VARIANT& v) { return v.llVal == int64_t{1} << 40; }},
      {"float", OleVariant(36.0f), VT_R4, [](const VARIANT& v) { return v.fltVal == 36.0f; }},
      {"double", OleVariant(2.5), VT_R8, [](const VARIANT& v) { return v.dblVal == 2.5; }},
      {"true", OleVariant(true), VT_BOOL, [](const VARIANT& v) { return v.boolVal == -1; }},
      {"false", OleVariant(false), VT_BOOL, [](const VARIANT& v) { return v.boolVal == 0; }},
      {"literal", OleVariant(u"Dílna"), VT_BSTR, [](const VARIANT& v) { return String(v.bstrVal) == u"Dílna"; }},
      {"string", OleVariant(String(u"Sklad")), VT_BSTR,
       [](const VARIANT& v) { return String(v.bstrVal) == u"Sklad"; }},
      {"empty string", OleVariant(String()), VT_BSTR,
       [](const VARIANT& v) { return SysStringLen(v.bstrVal) == 0; }},
  };
  for (const Construction& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.vt(), c.type);
    EXPECT_TRUE(c.holds(*c.value.Get()));
  }
}

TEST(ComOleVariant, CopiesOwnTheirOwnText) {
  OleVariant original(u"Objednávka");
  OleVariant copy(original);
  // The copy holds a separate BSTR, so assigning 7 to the original leaves the copy's text intact.
  EXPECT_NE(copy.Get()->bstrVal, original.Get()->bstrVal);
  original = OleVariant(7);
  EXPECT_EQ(String(copy.Get()->bstrVal), u"Objednávka");
}

TEST(ComOleVariant, MoveLeavesTheSourceEmpty) {
  OleVariant source(u"přesun");
  const BSTR text = source.Get()->bstrVal;
  // The move passes along the same BSTR pointer and leaves the source VT_EMPTY, so the text is
  // freed once.
  OleVariant target(std::move(source));
  EXPECT_EQ(target.Get()->bstrVal, text);
  EXPECT_EQ(source.vt(), VT_EMPTY);
}

TEST(ComOleVariant, FromAForeignVariantTakesItsOwnReference) {
  bool destroyed = false;
  VARIANT foreign = HoldingObject(&destroyed);
  {
    // Constructing from a raw VARIANT adds a reference of its own, so clearing the foreign VARIANT
    // keeps the object alive. Leaving the scope releases the last reference.
    OleVariant copy(foreign);
    VariantClear(&foreign);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(copy.vt(), VT_UNKNOWN);
  }
  EXPECT_TRUE(destroyed);
}

TEST(ComOleVariant, OutParamClearsTheOldValueBeforeTheCalleeWrites) {
  bool destroyed = false;
  OleVariant value;
  *value.Get() = HoldingObject(&destroyed);
  // OutParam clears the held value, which destroys the object, and returns an empty slot. The BSTR
  // the callee writes there is then owned by value.
  VARIANT* out = value.OutParam();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(out->vt, VT_EMPTY);
  out->vt = VT_BSTR;
  out->bstrVal = SysAllocString(u"odpověď");
  EXPECT_EQ(String(value.Get()->bstrVal), u"odpověď");
}

TEST(ComOleVariant, DetachHandsTheValueToTheCaller) {
  OleVariant value(u"ven");
  // Detach returns the VARIANT and empties value, so the caller must clear raw itself.
  VARIANT raw = value.Detach();
  EXPECT_EQ(value.vt(), VT_EMPTY);
  EXPECT_EQ(raw.vt, VT_BSTR);
  EXPECT_EQ(String(raw.bstrVal), u"ven");
  VariantClear(&raw);
}

}  // namespace
