/*
 * Translates between the platform Variant and the boundary VARIANT for a fixed set of scalar
 * kinds, text and the empty and null values. Any other kind raises EVariantError in either
 * direction, so only the listed kinds cross.
 */
#include "platform/com/VariantConv.h"

#include "platform/core/Format.h"

namespace plat {

OleVariant ToOleVariant(const Variant& value) {
  switch (value.VarType()) {
    case varEmpty: return OleVariant();
    case varNull: return OleVariant::Null();
    // The integer is truncated to 16 bits.
    case varSmallint: return OleVariant(static_cast<int16_t>(value.AsInteger()));
    case varInteger: return OleVariant(value.AsInteger());
    case varSingle: return OleVariant(static_cast<float>(value.AsDouble()));
    case varDouble: return OleVariant(value.AsDouble());
    case varDate: {
      // The double constructor stores the value; retagging makes it a VT_DATE, which
      // FromOleVariant reads through the date member.
      OleVariant date(value.AsDateTime());
      date.Get()->vt = VT_DATE;
      return date;
    }
    case varOleStr: return OleVariant(StringView(value.AsString()));
    case varBoolean: return OleVariant(value.AsBoolean());
    case varByte: {
      // Built as an int16 so that only the tag and the byte member need changing.
      OleVariant byte(static_cast<int16_t>(0));
      byte.Get()->vt = VT_UI1;
      byte.Get()->bVal = static_cast<uint8_t>(value.AsInteger());
      return byte;
    }
    case varInt64: return OleVariant(value.AsInt64());
  }
  // Reached by any VarType not handled above.
  throw EVariantError(Format(u"Variant type %d cannot cross the interface", {static_cast<int>(value.VarType())}));
}

Variant FromOleVariant(const OleVariant& value) {
  const VARIANT& v = *value.Get();
  switch (v.vt) {
    case VT_EMPTY: return Variant();
    case VT_NULL: return Null();
    case VT_I2: return Variant(v.iVal);
    case VT_I4:
    // VT_INT is read through the same 32-bit member as VT_I4.
    case VT_INT: return Variant(v.lVal);
    case VT_R4: return Variant(v.fltVal);
    case VT_R8: return Variant(v.dblVal);
    case VT_DATE: return VarFromDateTime(v.date);
    // A null BSTR becomes empty text; SysStringLen gives the length, so embedded zeros are kept.
    case VT_BSTR: return Variant(String(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)));
    // Any value other than VARIANT_FALSE counts as true.
    case VT_BOOL: return Variant(v.boolVal != VARIANT_FALSE);
    case VT_UI1: return Variant(v.bVal);
    case VT_I8: return Variant(v.llVal);
    // Interfaces, by-reference kinds and all other types end here.
    default:
      throw EVariantError(Format(u"A VARIANT of type %d cannot be read as a value", {static_cast<int>(v.vt)}));
  }
}

}  // namespace plat
