#include "src/planning/pfrEditacePlanSql.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;

namespace {

// The plan rows as the editor sees them: through the department of their cost
// centre, and with a column also when they were stored before rows had one
// (each department into a column of its own).
constexpr char16_t kZdrojPlanu[] =
    u"FROM GTabPotZakTerminyHodiny h \r"
    u"INNER JOIN TabStrom s on s.Cislo = h.CisloUtvaru \r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID \r"
    u"OUTER APPLY (select   Sloupec=  CASE se._oddeleniProVypocetKapacit\r"
    u"             WHEN 1 THEN 1\r"
    u"             WHEN 2 THEN 4\r"
    u"             WHEN 3 THEN 7\r"
    u"             WHEN 4 THEN 8\r"
    u"             WHEN 5 THEN 10\r"
    u"             WHEN 6 THEN 12\r"
    u"             WHEN 7 THEN 6\r"
    u"             WHEN 8 THEN 11\r"
    u"             END ) as ZpetnaKompatibilita \r";
constexpr char16_t kSloupecRadku[] = u"isnull(h.Sloupec, ZpetnaKompatibilita.Sloupec)";
constexpr char16_t kKontrolaChyby[] = u"IF @@ERROR<>0 GOTO CHYBA\r";

String PodminkaPlanu(int32_t idZakazka) {
  return u"WHERE h.IDZakazka = " + SqlIdOrNull(idZakazka) + u" AND se._oddeleniProVypocetKapacit IS NOT NULL ";
}

String DatumNeboNull(plat::TDateTime datum) { return datum == 0 ? String(u"NULL") : QuotedStrN(SqlDateLiteral(datum)); }

// Only the rows that the editor shows are replaced: rows it cannot show (a
// cost centre without a department, a column it does not have) stay stored.
String SmazaniPlanu(int32_t idZakazka) {
  return u"DELETE h\r" + String(kZdrojPlanu) + PodminkaPlanu(idZakazka) + u"AND " + kSloupecRadku +
         u" BETWEEN 1 AND " + plat::IntToStr(PocetPlanovychSloupcu) + u"\r" + kKontrolaChyby;
}

String HlavickaZakazky(const TUkladanyPlan& plan) {
  return u"DECLARE @IDZak int = " + SqlIdOrNull(plan.IDZakazka) + u"\r" +
         u"IF NOT EXISTS(SELECT * from TabZakazka_EXT WHERE ID = @IDZak)\r"
         u"INSERT INTO TabZakazka_EXT(ID) select @IDZak\r" +
         kKontrolaChyby +
         u"UPDATE TabZakazka_EXT\r"
         u"SET  _PrTerminObj=" +
         DatumNeboNull(plan.PrTerminObj) + u"\r" + u"    ,_TerminDodani=" + DatumNeboNull(plan.TerminDodani) + u"\r" +
         u"WHERE ID=@IDZak\r" + kKontrolaChyby;
}

// Hours of a column whose department has no cost centre would be dropped by
// the replace; the save is refused instead, and the stored plan stays.
String KontrolaStrediska(const TPlanovySloupec& sloupec, double hodiny) {
  if (hodiny == 0) return String();
  return u"IF @@ROWCOUNT=0 RAISERROR(" +
         QuotedStrN(plat::Format(u"Oddělení %d sloupce \"%s\" nemá žádné středisko, plán nelze uložit.",
                                 {sloupec.Oddeleni, sloupec.Popisek})) +
         u",16,1)\r";
}

// Of several cost centres of the column's department, the first by ID takes
// the hours, so that a repeated save stores the same rows.
String ZapisBunky(int32_t idZakazka, const TOperacePlanu& operace, const TPlanovySloupec& sloupec,
                  const TTerminySloupce& terminy) {
  const size_t i = static_cast<size_t>(sloupec.Cislo - 1);
  return u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, planUkonceni, operace, "
         u"hodinyPlan)\rSELECT TOP 1 \r" +
         SqlIdOrNull(idZakazka) + u"\r" + u",s.Cislo\r" + u"," + plat::IntToStr(sloupec.Cislo) + u"\r" + u"," +
         DatumNeboNull(terminy.Zahajeni) + u"\r" + u"," + DatumNeboNull(terminy.Ukonceni) + u"\r" + u"," +
         QuotedStrN(operace.Operace) + u"\r" + u"," + SqlFloatLiteral(operace.Hodiny[i]) + u"\r" +
         u"FROM TabStrom s\r"
         u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
         u"WHERE se._oddeleniProVypocetKapacit = " +
         plat::IntToStr(sloupec.Oddeleni) + u"\r" + u"ORDER BY s.ID\r" + KontrolaStrediska(sloupec, operace.Hodiny[i]) +
         kKontrolaChyby;
}

}  // namespace

String DotazTerminuZakazky(int32_t idZakazka) {
  return u"SELECT ze._TerminDodani, ze._PrTerminObj\r"
         u"FROM TabZakazka z \r"
         u"LEFT JOIN TabZakazka_EXT ze on ze.ID = z.ID \r"
         u"WHERE ze.ID = " +
         SqlIdOrNull(idZakazka) + u"  ";
}

String DotazPlanuZakazky(int32_t idZakazka) {
  return u"SELECT se._oddeleniProVypocetKapacit, operace, planZahajeni, planUkonceni, hodinyPlan, Sloupec=" +
         String(kSloupecRadku) + u" \r" + kZdrojPlanu + PodminkaPlanu(idZakazka) + u"\r" + u"order by h.ID asc";
}

String DavkaNavrhuTerminu(plat::TDateTime datObj, plat::TDateTime datTermDod) {
  return u"IF OBJECT_ID('tempdb..#GtabPlanData') is  null CREATE table #GtabPlanData(Stredisko int, DatumZahajeni "
         u"Date, DatumUkonceni Date, sloupec int)\r"
         u"TRUNCATE TABLE #GtabPlanData\r"
         u"EXEC dbo.GEP_PlanVratSelectemDatumy @DatObj=" +
         DatumNeboNull(datObj) + u", @DatTermDod=" + DatumNeboNull(datTermDod) + u", @vratSelectem = 0" + u"\r" +
         u"SELECT stredisko, planZahajeni=DatumZahajeni , planUkonceni=DatumUkonceni, sloupec from #GtabPlanData";
}

// A failing statement sends the batch into the CATCH block, which leaves no
// transaction open on the host's connection and hands the error on, so the
// host reports it and the window stays open with the user's data. An error
// the CATCH block cannot catch (an object missing when its statement runs)
// ends the batch instead; XACT_ABORT then rolls the transaction back. The
// connection is the host's, so its own XACT_ABORT setting is put back.
String DavkaUlozeniPlanu(const TUkladanyPlan& plan) {
  String sql = u"DECLARE @XactAbort int = @@OPTIONS & 16384\r"
               u"SET XACT_ABORT ON\r"
               u"BEGIN TRY\r"
               u"BEGIN TRANSACTION\r" +
               SmazaniPlanu(plan.IDZakazka) + HlavickaZakazky(plan);
  for (const TOperacePlanu& operace : plan.Operace)
    for (const TPlanovySloupec& sloupec : PlanoveSloupce)
      sql += u"\r" + ZapisBunky(plan.IDZakazka, operace, sloupec, plan.Terminy[static_cast<size_t>(sloupec.Cislo - 1)]);
  return sql +
         u"\rcommit transaction\r"
         u"IF @XactAbort = 0 SET XACT_ABORT OFF\r"
         u"RETURN\r"
         u"CHYBA:\r"
         u"Rollback transaction\r"
         u"END TRY\r"
         u"BEGIN CATCH\r"
         u"IF @@TRANCOUNT > 0 Rollback transaction;\r"
         u"IF @XactAbort = 0 SET XACT_ABORT OFF;\r"
         u"THROW;\r"
         u"END CATCH";
}

}  // namespace plg
