CREATE PROCEDURE dbo.GEP_GenerujPlan AS
BEGIN
  SET NOCOUNT ON
  -- A run that fails on the way leaves the previous plan and stage results as
  -- they were: every write is in one transaction, and any error dooms it.
  SET XACT_ABORT ON

  BEGIN TRY
  DECLARE @Dnes date = CAST(GETDATE() AS date), @IDPlanKalend int

  IF OBJECT_ID('tempdb..#GTabTerminyPlan') IS NOT NULL
    DROP TABLE #GTabTerminyPlan
  IF OBJECT_ID('tempdb..#GTabTerminyPlanDenni') IS NOT NULL
    DROP TABLE #GTabTerminyPlanDenni

  -- Stredisko holds a cost-centre number, as long as TabStrom.Cislo, and is
  -- compared with the host's columns, so it takes the database's collation
  -- rather than the server's.
  CREATE TABLE #GTabTerminyPlan (
    ID int IDENTITY(1,1),
    Stredisko nvarchar(30) COLLATE DATABASE_DEFAULT,
    PlanZahajeni datetime,
    PlanUkonceni datetime,
    Zbyva numeric(19,6),
    IDPlanKalend int,
    IDVyrPerZdr int,
    procento numeric(19,6),
    idprojekt int)
  CREATE TABLE #GTabTerminyPlanDenni (
    ID int IDENTITY(1,1),
    IDTermPlan int,
    Datum datetime)

  SELECT @IDPlanKalend = MAX(k.ID)
  FROM TabPlanKalendare k
  WHERE k.vychozi = 1

  -- The resources whose working time makes up a cost centre's capacity.
  SELECT vz.ID,
         cz.Stredisko,
         CASE WHEN ISNULL(se._efektivita, 0) = 0 THEN 1 ELSE se._efektivita / 100.0 END AS EfektivitaStrediska,
         CASE WHEN ISNULL(vze._Efektivitapz, 0) = 0 THEN 1 ELSE vze._Efektivitapz / 100.0 END AS EfektivitaZdroje
  INTO #GPZdroje
  FROM TabVyrPerZdroje vz
  INNER JOIN TabCisZam cz ON cz.ID = vz.IDZam
  INNER JOIN TabStrom s ON s.Cislo = cz.Stredisko
  LEFT OUTER JOIN TabStrom_EXT se ON se.ID = s.ID
  LEFT OUTER JOIN TabVyrPerZdroje_EXT vze ON vze.ID = vz.ID
  WHERE vz.Blokovano <> 1
    AND ISNULL(vze._VyrZPlanKapacitOdd, 0) = 0

  -- 1. Leaf stages still to be worked on.
  SELECT pv.ID,
         pv.Stredisko,
         pv.DatumStartPlan,
         pv.DatumKonecPlan,
         pp.IDRidiciZakazka,
         pp.Strom,
         ISNULL(pve._PotrebCas, 0) AS Potreba,
         ISNULL(vyk.Vykazano, 0) AS Vykazano
  INTO #GPEtapy
  FROM TabGprProjektyView pv
  INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = pv.ID
  INNER JOIN TabGprProjektyParametry pp ON pp.ID = pv.ID
  OUTER APPLY (SELECT SUM(vp.Mnozstvi) AS Vykazano
               FROM TabGprVykazPracePerZdr vp
               WHERE vp.IDZakazka = pv.ID) vyk
  WHERE pv.Stredisko IS NOT NULL
    AND pp.UrovenVnoreni = 3
    AND pv.DatumStartPlan IS NOT NULL
    AND pv.DatumKonecPlan IS NOT NULL
    AND pv.Ukonceno NOT IN (1)
    AND EXISTS (SELECT *
                FROM TabGprUlohy u
                WHERE u.IDZakazka = pv.ID
                  AND dbo.hf_GprUlohy_Splneno(u.ID) = 0)

  SELECT DISTINCT gz.Stredisko, CAST(kal.datum AS date) AS Datum
  INTO #GPPracovniDny
  FROM #GPZdroje gz
  INNER JOIN TabPolPlanKalendVyrPerZdrojeView kal ON kal.IDVyrPerZdroje = gz.ID
  WHERE kal.MinDo - kal.MinOd > 0
    AND gz.Stredisko IN (SELECT e.Stredisko FROM #GPEtapy e)

  -- The tasks of the stages' subtrees with their day weights, and their
  -- fulfilment where the task itself gives it (closed, or a reported percentage).
  SELECT e.ID AS IDEtapy,
         u.ID AS IDUlohy,
         1 + DATEDIFF(DAY, zac.Zacatek, kon.Konec) AS Dny,
         CAST(CASE WHEN u.Uzavreno = 1 OR u.ProcentoRealizace >= 100 THEN 100
                   ELSE u.ProcentoRealizace END AS numeric(19,6)) AS Plneni
  INTO #GPUlohy
  FROM #GPEtapy e
  INNER JOIN TabGprProjektyParametry ppp ON ppp.IDRidiciZakazka = e.IDRidiciZakazka
                                        AND ppp.Strom LIKE e.Strom + N'%'
  INNER JOIN TabGprUlohy u ON u.IDZakazka = ppp.ID
  CROSS APPLY (SELECT CAST(COALESCE(u.PlanZahajeni_X, u.PlanUkonceni_X, @Dnes) AS date) AS Zacatek) zac
  CROSS APPLY (SELECT CAST(COALESCE(u.PlanUkonceni_X,
                                    CASE WHEN zac.Zacatek > GETDATE() THEN zac.Zacatek END,
                                    @Dnes) AS date) AS Konec) kon

  -- Otherwise a task's fulfilment is the mean of whichever of its personal,
  -- non-personal, production and material parts exist.
  CREATE TABLE #GPCastiPlneni (IDUlohy int, Hodnota numeric(19,6))

  INSERT INTO #GPCastiPlneni (IDUlohy, Hodnota)
  SELECT zdr.IDGprUlohy,
         CAST(AVG(ISNULL(CASE WHEN zdr.dokonceno = 1 THEN 100
                              WHEN zdr.ProcPlneni IS NOT NULL THEN zdr.ProcPlneni
                              WHEN zdr.Mnozstvi = 0 THEN 0
                              WHEN vyk.Mnozstvi < zdr.Mnozstvi THEN vyk.Mnozstvi / NULLIF(zdr.Mnozstvi, 0) * 100
                              WHEN vyk.Mnozstvi >= zdr.Mnozstvi THEN 100 END, 0)) AS numeric(5,2))
  FROM TabGprUlohyPerZdroje zdr
  OUTER APPLY (SELECT SUM(vp.Mnozstvi) AS Mnozstvi
               FROM TabGprVykazPracePerZdr vp
               WHERE vp.IDGprUlohyPerZdroje = zdr.ID) vyk
  WHERE zdr.IDGprUlohy IN (SELECT gu.IDUlohy FROM #GPUlohy gu WHERE gu.Plneni IS NULL)
    AND (zdr.Mnozstvi > 0 OR zdr.ProcPlneni IS NOT NULL)
  GROUP BY zdr.IDGprUlohy

  INSERT INTO #GPCastiPlneni (IDUlohy, Hodnota)
  SELECT zdr.IDGprUlohy,
         CAST(AVG(ISNULL(CASE WHEN zdr.dokonceno = 1 THEN 100
                              WHEN vyk.Mnozstvi < zdr.Mnozstvi THEN vyk.Mnozstvi / NULLIF(zdr.Mnozstvi, 0) * 100
                              WHEN vyk.Mnozstvi >= zdr.Mnozstvi THEN 100 END, 0)) AS numeric(5,2))
  FROM TabGprUlohyNepZdroje zdr
  OUTER APPLY (SELECT SUM(vn.Mnozstvi) AS Mnozstvi
               FROM TabGprVykazNakladuNepZdr vn
               WHERE vn.IDGprUlohyNepZdroje = zdr.ID) vyk
  WHERE zdr.IDGprUlohy IN (SELECT gu.IDUlohy FROM #GPUlohy gu WHERE gu.Plneni IS NULL)
    AND zdr.Mnozstvi > 0
  GROUP BY zdr.IDGprUlohy

  INSERT INTO #GPCastiPlneni (IDUlohy, Hodnota)
  SELECT u.ID, u.SkutProcRealizaceVyrZdr
  FROM TabGprUlohy u
  WHERE u.ID IN (SELECT gu.IDUlohy FROM #GPUlohy gu WHERE gu.Plneni IS NULL)
    AND u.SkutProcRealizaceVyrZdr IS NOT NULL

  -- A material part within a hundredth of a percent of done counts as done.
  INSERT INTO #GPCastiPlneni (IDUlohy, Hodnota)
  SELECT zdr.IDGprUlohy,
         CAST(AVG(CASE WHEN 100 - x.Hodnota < 0.01 THEN 100 ELSE x.Hodnota END) AS numeric(5,2))
  FROM TabGprUlohyMatZdroje zdr
  OUTER APPLY (SELECT SUM(vm.Mnozstvi * vm.PrepocetMnozstvi) AS Mnozstvi
               FROM TabGprVykazNakladuMatZdr vm
               WHERE vm.IDGprUlohyMatZdroje = zdr.ID) vyk
  CROSS APPLY (SELECT zdr.Mnozstvi * zdr.PrepocetMnozstvi AS Potreba) p
  CROSS APPLY (SELECT ISNULL(CASE WHEN zdr.Uzavreno = 1 THEN 100
                                  WHEN vyk.Mnozstvi < p.Potreba THEN vyk.Mnozstvi / NULLIF(p.Potreba, 0) * 100
                                  WHEN vyk.Mnozstvi >= p.Potreba THEN 100 END, 0) AS Hodnota) x
  WHERE zdr.IDGprUlohy IN (SELECT gu.IDUlohy FROM #GPUlohy gu WHERE gu.Plneni IS NULL)
    AND zdr.Mnozstvi > 0
    AND p.Potreba > 0
  GROUP BY zdr.IDGprUlohy

  UPDATE gu
  SET Plneni = (SELECT AVG(c.Hodnota) FROM #GPCastiPlneni c WHERE c.IDUlohy = gu.IDUlohy)
  FROM #GPUlohy gu
  WHERE gu.Plneni IS NULL

  -- A stage's fulfilment is the day-weighted mean of its tasks' fulfilment;
  -- tasks without any value still weigh in with their days.
  INSERT INTO #GTabTerminyPlan (Stredisko, PlanZahajeni, PlanUkonceni, Zbyva, IDPlanKalend, IDVyrPerZdr, procento, idprojekt)
  SELECT e.Stredisko,
         CASE WHEN zp.PoTerminu = 1 THEN @Dnes
              WHEN e.DatumStartPlan < @Dnes AND e.DatumKonecPlan >= @Dnes THEN @Dnes
              ELSE e.DatumStartPlan END,
         CASE WHEN zp.PoTerminu = 1 THEN dbo.gef_PosunDatum(@Dnes, CEILING(w.Dny * (100 - pl.Procento) / 100))
              ELSE e.DatumKonecPlan END,
         zb.Zbyva,
         @IDPlanKalend,
         0,
         pl.Procento,
         e.ID
  FROM #GPEtapy e
  CROSS APPLY (SELECT CASE WHEN SUM(gu.Dny) > 0
                           THEN CAST(ISNULL(SUM(gu.Dny * gu.Plneni), 0) / SUM(gu.Dny) AS numeric(5,2))
                           ELSE 0 END AS Procento
               FROM #GPUlohy gu
               WHERE gu.IDEtapy = e.ID) pl
  -- From half-way on, the reported hours say more about the rest than the estimate.
  CROSS APPLY (SELECT CASE WHEN pl.Procento >= 50 AND pl.Procento < 100 AND e.Vykazano > 0
                           THEN e.Vykazano / pl.Procento * (100 - pl.Procento)
                           WHEN e.Potreba - e.Potreba * pl.Procento / 100 < 0 THEN 0
                           ELSE e.Potreba - e.Potreba * pl.Procento / 100 END AS Zbyva) zb
  CROSS APPLY (SELECT COUNT(*) AS Dny
               FROM #GPPracovniDny d
               WHERE d.Stredisko = e.Stredisko
                 AND d.Datum BETWEEN CAST(e.DatumStartPlan AS date) AND CAST(e.DatumKonecPlan AS date)) w
  -- An overdue stage gets the open share of its working days, counted from today.
  CROSS APPLY (SELECT CASE WHEN e.DatumKonecPlan < @Dnes AND pl.Procento < 100 THEN 1 ELSE 0 END AS PoTerminu) zp
  WHERE zb.Zbyva > 0

  BEGIN TRANSACTION

  -- 2. and 3. The stage results of this run replace those of the previous one.
  UPDATE pve
  SET _Procento = NULL,
      _PlanDatVypOd = NULL,
      _PlanDatVypDo = NULL,
      _Preplanovano = NULL
  FROM TabGprProjektyView_EXT pve
  WHERE EXISTS (SELECT * FROM TabGprProjektyView pv WHERE pv.ID = pve.ID)

  UPDATE pve
  SET _Procento = t.procento,
      _PlanDatVypOd = t.PlanZahajeni,
      _PlanDatVypDo = t.PlanUkonceni,
      _Preplanovano = CASE WHEN t.PlanZahajeni <> pv.DatumStartPlan OR t.PlanUkonceni <> pv.DatumKonecPlan
                           THEN 1 ELSE 0 END
  FROM #GTabTerminyPlan t
  INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = t.idprojekt
  INNER JOIN TabGprProjektyView pv ON pv.ID = t.idprojekt
  WHERE t.IDVyrPerZdr IS NOT NULL

  -- 4. Planned hours of potential orders, weighted by the order's chance of success.
  INSERT INTO #GTabTerminyPlan (Stredisko, PlanZahajeni, PlanUkonceni, Zbyva, IDPlanKalend, IDVyrPerZdr, procento, idprojekt)
  SELECT th.cisloUtvaru,
         th.planZahajeni,
         th.planUkonceni,
         th.hodinyPlan * ISNULL(ze._ext_ZakSance, 0) / 100,
         @IDPlanKalend,
         NULL,
         NULL,
         z.ID
  FROM GTabPotZakTerminyHodiny th
  INNER JOIN TabZakazka z ON z.ID = th.IDZakazka
  INNER JOIN TabZakazka_EXT ze ON ze.ID = z.ID
  WHERE (NOT EXISTS (SELECT * FROM TabGprProjektyParametry pp WHERE pp.ID = z.ID)
         OR z.stav IN (N'003 Poptávka', N'005 Nabídka'))
    AND ISNULL(ze._zahrnoutDoKapOddeleni, 0) = 1
    AND z.Ukonceno NOT IN (1)
    AND th.planZahajeni IS NOT NULL
    AND th.planUkonceni IS NOT NULL

  -- 5. The days of the items: working days of the cost centre for a stage,
  -- every day of the default calendar for a potential order.
  INSERT INTO #GTabTerminyPlanDenni (IDTermPlan, Datum)
  SELECT t.ID, d.Datum
  FROM #GTabTerminyPlan t
  INNER JOIN #GPPracovniDny d ON d.Stredisko = t.Stredisko
                             AND d.Datum BETWEEN CAST(t.PlanZahajeni AS date) AND CAST(t.PlanUkonceni AS date)
  WHERE t.IDVyrPerZdr IS NOT NULL

  INSERT INTO #GTabTerminyPlanDenni (IDTermPlan, Datum)
  SELECT DISTINCT t.ID, kal.datum
  FROM #GTabTerminyPlan t
  INNER JOIN TabPolPlanKalendView kal ON kal.IDPlanKalend = t.IDPlanKalend
                                     AND kal.datum BETWEEN CAST(t.PlanZahajeni AS date) AND CAST(t.PlanUkonceni AS date)
  WHERE t.IDVyrPerZdr IS NULL

  -- An item's remaining hours spread evenly over its days; an item without
  -- days has no row here and so adds nothing.
  SELECT t.Stredisko,
         d.Datum,
         t.IDVyrPerZdr,
         t.idprojekt,
         t.Zbyva / COUNT(*) OVER (PARTITION BY d.IDTermPlan) AS ZbyvaNaDen
  INTO #GPDnyPolozek
  FROM #GTabTerminyPlanDenni d
  INNER JOIN #GTabTerminyPlan t ON t.ID = d.IDTermPlan

  -- 6. One plan row per cost centre and day that carries an item.
  DELETE FROM GTabPrehledKapacitOdddeleni

  INSERT INTO GTabPrehledKapacitOdddeleni (cisloUtvaru, terminVypocet, kapacita, planovano, planPotencialZak,
                                           planVcetnePotencialZak, rozdil, rozdilPotencialZak, rozdilVcetnePotencialZak)
  SELECT p.Stredisko,
         p.Datum,
         k.Kapacita,
         p.Planovano,
         p.PlanPotencialZak,
         p.Planovano + p.PlanPotencialZak,
         k.Kapacita - p.Planovano,
         k.Kapacita - p.PlanPotencialZak,
         k.Kapacita - (p.Planovano + p.PlanPotencialZak)
  FROM (SELECT dp.Stredisko,
               dp.Datum,
               ISNULL(SUM(CASE WHEN dp.IDVyrPerZdr IS NOT NULL THEN dp.ZbyvaNaDen END), 0) AS Planovano,
               ISNULL(SUM(CASE WHEN dp.IDVyrPerZdr IS NULL THEN dp.ZbyvaNaDen END), 0) AS PlanPotencialZak
        FROM #GPDnyPolozek dp
        GROUP BY dp.Stredisko, dp.Datum) p
  CROSS APPLY (SELECT ISNULL(SUM((kal.MinDo - kal.MinOd) / 60.0 * gz.EfektivitaStrediska * gz.EfektivitaZdroje), 0) AS Kapacita
               FROM #GPZdroje gz
               INNER JOIN TabPolPlanKalendVyrPerZdrojeView kal ON kal.IDVyrPerZdroje = gz.ID
               WHERE gz.Stredisko = p.Stredisko
                 AND kal.datum = p.Datum) k

  -- 7. One detail row per item and day.
  DELETE FROM GTabPrehledKapacitOdddeleniDet

  INSERT INTO GTabPrehledKapacitOdddeleniDet (cisloUtvaru, CisloZakazky, terminVypocet, planovano, Potencionalni)
  SELECT dp.Stredisko,
         z.CisloZakazky,
         dp.Datum,
         dp.ZbyvaNaDen,
         CASE WHEN dp.IDVyrPerZdr IS NULL THEN 1 ELSE 0 END
  FROM #GPDnyPolozek dp
  LEFT OUTER JOIN TabZakazka z ON z.ID = dp.idprojekt

  COMMIT TRANSACTION
  END TRY
  BEGIN CATCH
    IF @@TRANCOUNT > 0
      ROLLBACK TRANSACTION;
    THROW;
  END CATCH
END
