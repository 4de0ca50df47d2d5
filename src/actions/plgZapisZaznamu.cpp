/*
 * Builds the T-SQL batches that write a dataset's record back to its table. HodnotaPoleSql turns
 * each field into a literal. DavkaOpravy and DavkaVlozeni walk the fields and keep only those with
 * a table attribute that is not an identity. Both batches end by selecting the record's ID. When
 * the after-write script is not empty, VTransakci wraps the statement and the script in a
 * transaction that rolls back on any error.
 */
#include "src/actions/plgZapisZaznamu.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FieldKinds.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::TField;

namespace {

// The columns are written with fixed colons and point, whatever the regional
// settings say, as the date-time literals are.
String CasSql(plat::TDateTime cas) {
  // Each part is zero-padded: 9 h, 5 min, 3 s and 7 ms give '09:05:03.007'.
  int hodina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
  plat::DecodeTime(cas, hodina, minuta, sekunda, milisekunda);
  return Format(u"'%.2d:%.2d:%.2d.%.3d'", {hodina, minuta, sekunda, milisekunda});
}

String BlobSql(const TField& pole) {
  // The reference dynamic_cast throws std::bad_cast for a non-blob field; it is reached only from
  // the ftBlob case.
  const std::vector<uint8_t> bajty = dynamic_cast<const plat::TBlobField&>(pole).AsBytes();
  return SqlBlobLiteral(bajty);
}

// An ID that counts beyond the range of int needs a wider variable.
String TypID(const TplgQuery& dataset) {
  // A single taIdentity64 column among the fields is enough to declare @ID as BIGINT.
  for (const TField* pole : dataset.Fields()) {
    const PplgAtributTabulky atribut = dataset.Atribut(*pole);
    if (atribut != nullptr && atribut->Typ == taIdentity64) return u"BIGINT";
  }
  return u"INT";
}

// The value that an updated column gets, or nothing when it keeps its own.
bool HodnotaOpravy(const TplgQuery& dataset, const TField& pole, bool zmeneno, String& hodnota) {
  const String& jmeno = pole.FieldName();
  // Zmenil and DatZmeny get server values only when zmeneno is set. Otherwise they fall to the
  // next branch like any field. The lock column is always written with its current value, and
  // names are matched without regard to case.
  if (zmeneno && plat::SameText(jmeno, u"Zmenil")) {
    hodnota = u"SUSER_SNAME()";
  } else if (zmeneno && plat::SameText(jmeno, u"DatZmeny")) {
    hodnota = u"GETDATE()";
  } else if (plat::SameText(jmeno, SloupecBlokovani) || dataset.Zmeneno(pole)) {
    hodnota = HodnotaPoleSql(pole);
  } else {
    return false;
  }
  return true;
}

// Statements are separated by \r. @ID is set right after the statement so that the after-write
// script can use it. Any error jumps to the rollback, which selects nothing; success commits and
// selects @ID.
String VTransakci(const String& typID, const String& prikaz, const String& nastaveniID, const String& poZapisu) {
  return Format(
      u"BEGIN TRANSACTION\rDECLARE @ID %s\r%s\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\rSET @ID=%s\r%s\r"
      u"IF @@ERROR<>0 GOTO CHYBAROLLBACK\rCOMMIT\rSELECT @ID\rGOTO KONEC\rCHYBAROLLBACK:\rROLLBACK\rKONEC:",
      {typID, prikaz, nastaveniID, poZapisu});
}

}  // namespace

bool JeTypIdentity(TplgTypAtributu typ) { return typ == taIdentity || typ == taIdentity64; }

String HodnotaPoleSql(const TField& pole) {
  // Null is tested first, so a null field of any type gives NULL; unlisted types give NULL as
  // well.
  if (pole.IsNull()) return u"NULL";
  switch (pole.DataType()) {
    case plat::ftString:
    case plat::ftMemo: return QuotedStrA(pole.AsString());
    case plat::ftWideString:
    case plat::ftWideMemo: return QuotedStrN(pole.AsString());
    case plat::ftSmallint:
    case plat::ftInteger:
    case plat::ftLargeint:
    // Every integer kind goes through AsLargeInt, so Largeint values are not narrowed.
    case plat::ftByte: return plat::IntToStr(pole.AsLargeInt());
    case plat::ftBoolean: return pole.AsBoolean() ? u"1" : u"0";
    case plat::ftFloat: return SqlNumberLiteral(u"%.6f", pole.AsFloat());
    case plat::ftDateTime: return SqlDateTimeOrNull(true, pole.AsDateTime());
    case plat::ftTime: return CasSql(pole.AsDateTime());
    case plat::ftBlob: return BlobSql(pole);
    default: return u"NULL";
  }
}

String DavkaOpravy(const TplgQuery& dataset, const String& tabulka, bool zmeneno, const TSkriptPoZapisu& poOprave) {
  String prirazeni;
  for (const TField* pole : dataset.Fields()) {
    const PplgAtributTabulky atribut = dataset.Atribut(*pole);
    String hodnota;
    if (atribut == nullptr || JeTypIdentity(atribut->Typ) || !HodnotaOpravy(dataset, *pole, zmeneno, hodnota)) continue;
    // Each pair is prefixed with a comma: after two fields the text is ",\rA=1,\rB='x'". Later,
    // substr(1) drops only that first comma.
    prirazeni = Format(u"%s,\r%s=%s", {prirazeni, pole->FieldName(), hodnota});
  }
  if (prirazeni.empty()) return String();
  const TField& poleID = dataset.FieldByName(SloupecID);
  const String id = HodnotaPoleSql(poleID);
  const String prikaz =
      Format(u"UPDATE %s SET %s\rWHERE %s=%s", {tabulka, prirazeni.substr(1), poleID.FieldName(), id});
  // The after-update script is requested only for a record the user changed, and only once there
  // is something to assign.
  if (zmeneno) {
    const String po = poOprave();
    if (!po.empty()) return VTransakci(TypID(dataset), prikaz, id, po);
  }
  // Without a transaction the literal ID is selected, so both forms return the ID as one result.
  return Format(u"%s\rSELECT %s", {prikaz, id});
}

String DavkaVlozeni(const TplgQuery& dataset, const String& tabulka, const TSkriptPoZapisu& poVlozeni) {
  String sloupce;
  String hodnoty;
  for (const TField* pole : dataset.Fields()) {
    const PplgAtributTabulky atribut = dataset.Atribut(*pole);
    // Null fields are left out so that the server applies its defaults.
    if (atribut == nullptr || JeTypIdentity(atribut->Typ) || pole->IsNull()) continue;
    sloupce = Format(u"%s,%s", {sloupce, pole->FieldName()});
    hodnoty = Format(u"%s,%s", {hodnoty, HodnotaPoleSql(*pole)});
  }
  // A record of defaults only is a record too.
  const String prikaz = sloupce.empty()
                            ? Format(u"INSERT %s DEFAULT VALUES", {tabulka})
                            : Format(u"INSERT %s(%s)VALUES(%s)", {tabulka, sloupce.substr(1), hodnoty.substr(1)});
  const String po = poVlozeni();
  // SCOPE_IDENTITY() is read into @ID straight after the INSERT, before the script runs.
  if (!po.empty()) return VTransakci(TypID(dataset), prikaz, u"SCOPE_IDENTITY()", po);
  return prikaz + u"\rSELECT SCOPE_IDENTITY()";
}

}  // namespace plg
