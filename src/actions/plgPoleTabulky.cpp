/*
 * Builds the in-memory dataset for one plug-in table from its declaration. Each qualifying column
 * attribute becomes a platform field of a matching kind, named after the column, registered on the
 * query with its attribute, and hooked so that changes are marked. A column with a value list also
 * gets display and entry handlers that translate between values and captions. A table that is not
 * found yields a query with no fields.
 */
#include "src/actions/plgPoleTabulky.h"

#include <memory>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FieldKinds.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/KonverzniSeznam.h"

namespace plg {

using plat::String;
using plat::TField;

namespace {

template <class T>
TField* Velikost(T* pole, int16_t delka) {
  pole->SetSize(delka);
  return pole;
}

// Numeric and float columns both become float fields with the column's display mask; only the
// fixed numeric kinds get precision 6.
TField* CiselnePole(TplgQuery& q, const TplgAtributTabulky& a, bool sPresnosti) {
  auto* pole = new plat::TFloatField(q);
  pole->SetDisplayFormat(a.MaskaDisplay);
  if (sPresnosti) pole->SetPrecision(6);
  return pole;
}

// nullptr for the kinds that get no field.
TField* NovePole(TplgQuery& q, const TplgAtributTabulky& a) {
  switch (a.Typ) {
    case taInt:
    case taIdentity: return new plat::TIntegerField(q);
    case taInt64:
    case taIdentity64: return new plat::TLargeintField(q);
    case taSmallInt: return new plat::TSmallintField(q);
    case taByte: return new plat::TByteField(q);
    case taBoolean: {
      auto* pole = new plat::TBooleanField(q);
      pole->SetDisplayValues(u"A;N");
      return pole;
    }
    case taVarChar:
    case taChar:
      // A length of -1 gives a memo; any other length gives a string field of that size.
      return a.Delka == -1 ? static_cast<TField*>(new plat::TMemoField(q)) : Velikost(new plat::TStringField(q), a.Delka);
    case taText: return new plat::TMemoField(q);
    case taNVarChar:
    case taNChar:
      return a.Delka == -1 ? static_cast<TField*>(new plat::TWideMemoField(q))
                           : Velikost(new plat::TWideStringField(q), a.Delka);
    case taNText: return new plat::TWideMemoField(q);
    case taImage: return new plat::TBlobField(q);
    case taDateTime: return new plat::TDateTimeField(q);
    case taTime: return new plat::TTimeField(q);
    case taNumeric_4_2:
    case taNumeric_5_2:
    case taNumeric_7_2:
    case taNumeric_9_2:
    case taNumeric_15_0:
    case taNumeric_19_2:
    case taNumeric_19_6:
    case taNumeric_20_6:
    case taNumeric_28_0: return CiselnePole(q, a, true);
    case taFloat: return CiselnePole(q, a, false);
    case taBlbe:
    case taBinary:
    // These kinds get no field; taBinary never gets here because MaPole rejects it.
    case taVarBinary: return nullptr;
  }
  // Reached only for a type value outside the listed kinds.
  return nullptr;
}

bool MaPole(const TplgAtributTabulky& a) {
  // Excludes columns with a computed expression, binary columns and columns flagged
  // dvaNeniSloupec.
  return a.Pocitany.empty() && a.Typ != taBinary && (a.DalsiVlastnosti & dvaNeniSloupec) == 0;
}

// The value list lines value=caption: a value shows as its caption, a typed
// caption stores its value (the value NULL clears the field), any other text
// is stored as typed.
void ZobrazPresSeznam(TField& pole, const String& konverze) {
  // The lists are shared with the handlers so they live as long as the field does.
  auto seznam = std::make_shared<plat::TStringList>();
  seznam->SetText(konverze);
  std::shared_ptr<plat::TStringList> obraceny = ObratSeznamKonverze(konverze);
  pole.SetAlignment(plat::taLeftJustify);
  pole.OnGetText = [seznam](const TField& f, String& text, bool) {
    text = TextHodnotyKonverze(f.IsNull(), f.AsString(), *seznam);
  };
  pole.OnSetText = [obraceny](TField& f, plat::StringView text) {
    if (obraceny->IndexOfName(text) < 0) {
      f.SetAsString(text);
      return;
    }
    const String hodnota = obraceny->Values(text);
    // The value NULL is recognised in any letter case.
    if (plat::SameText(hodnota, u"NULL"))
      f.Clear();
    else
      f.SetAsString(hodnota);
  };
}

}  // namespace

plat::TOwned<TplgQuery> VytvorDatasetTabulky(TplgTabulka tabulka) {
  plat::TOwned<TplgQuery> q(new TplgQuery(nullptr));
  TplgTabulkaDef* definice = VratTabulku(tabulka);
  if (definice == nullptr) return q;
  TplgQuery* dataset = q.get();
  for (TplgAtributTabulky& a : definice->Atributy) {
    if (!MaPole(a)) continue;
    TField* pole = NovePole(*dataset, a);
    if (pole == nullptr) continue;
    pole->SetFieldName(a.JmenoSys);
    // The origin is "table.column", both system names.
    pole->SetOrigin(definice->JmenoSys + u"." + a.JmenoSys);
    pole->SetRequired(false);
    dataset->NastavAtribut(*pole, &a);
    // Marks a change only while the dataset has a before-post handler, that is after
    // PripojitPredUlozenim, so loads done with the handler detached are not marked.
    pole->OnChange = [dataset](TField& f) {
      if (dataset->BeforePost) dataset->OznacZmenu(f, true);
    };
    if (!a.Konverze.empty()) ZobrazPresSeznam(*pole, a.Konverze);
  }
  return q;
}

}  // namespace plg
