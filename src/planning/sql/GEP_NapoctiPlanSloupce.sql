CREATE PROCEDURE dbo.GEP_NapoctiPlanSloupce @DatumOd datetime, @DatumDo datetime
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @Dnes date = CAST(GETDATE() AS date)

  IF @DatumOd IS NULL OR @DatumDo IS NULL OR @DatumOd = 0 OR @DatumDo = 0 OR @DatumOd > @DatumDo
  BEGIN
    RAISERROR(N'Nesprávně vyplněné datumy!', 16, 1)
    RETURN
  END

  -- Only real stages get an extension row: the marked list may hold other IDs.
  INSERT INTO TabGprProjektyView_EXT (ID)
  SELECT DISTINCT o.ID
  FROM #TabCEAOznacID o
  WHERE EXISTS (SELECT * FROM TabGprProjektyView pv WHERE pv.ID = o.ID)
    AND NOT EXISTS (SELECT * FROM TabGprProjektyView_EXT pve WHERE pve.ID = o.ID)

  UPDATE pve
  SET _ObdobiOdNap = @DatumOd,
      _ObdobiDoNap = @DatumDo,
      _VykazaneHodinyObdobi = (SELECT SUM(vp.Mnozstvi)
                               FROM TabGprVykazPracePerZdr vp
                               WHERE vp.IDZakazka = pve.ID
                                 AND vp.DatumUkonceni_X BETWEEN @DatumOd AND @DatumDo)
  FROM TabGprProjektyView_EXT pve
  WHERE pve.ID IN (SELECT o.ID FROM #TabCEAOznacID o)

  -- The marked stages that have both an extension and a parameters row, with
  -- the earliest actual start among the tasks of their subtrees.
  SELECT pv.ID,
         pv.Stredisko,
         pp.IDRidiciZakazka,
         pp.Strom,
         pve._PotrebCas AS PotrebCas,
         CAST(pv.DatumStartPlan AS date) AS DatumStartPlan,
         CAST(pv.DatumKonecPlan AS date) AS DatumKonecPlan,
         CAST(pve._ObdobiOdNap AS date) AS ObdobiOd,
         CAST(pve._ObdobiDoNap AS date) AS ObdobiDo,
         CAST(sz.SkutZahajeni AS date) AS SkutZahajeni
  INTO #NapocetEtapy
  FROM TabGprProjektyView pv
  INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = pv.ID
  INNER JOIN TabGprProjektyParametry pp ON pp.ID = pv.ID
  OUTER APPLY (SELECT MIN(u.SkutZahajeni) AS SkutZahajeni
               FROM TabGprProjektyParametry ppp
               INNER JOIN TabGprUlohy u ON u.IDZakazka = ppp.ID
               WHERE ppp.IDRidiciZakazka = pp.IDRidiciZakazka
                 AND ppp.Strom LIKE pp.Strom + N'%') sz
  WHERE pv.ID IN (SELECT o.ID FROM #TabCEAOznacID o)

  -- Working days of the stages' cost centres: calendar days with working time
  -- of their people's resources that take part in capacity planning.
  SELECT DISTINCT cz.Stredisko, CAST(kal.datum AS date) AS Datum
  INTO #NapocetPracovniDny
  FROM TabVyrPerZdroje vz
  INNER JOIN TabCisZam cz ON cz.ID = vz.IDZam
  INNER JOIN TabStrom s ON s.Cislo = cz.Stredisko
  LEFT OUTER JOIN TabVyrPerZdroje_EXT vze ON vze.ID = vz.ID
  INNER JOIN TabPolPlanKalendVyrPerZdrojeView kal ON kal.IDVyrPerZdroje = vz.ID
  WHERE vz.Blokovano <> 1
    AND ISNULL(vze._VyrZPlanKapacitOdd, 0) = 0
    AND kal.MinDo - kal.MinOd > 0
    AND cz.Stredisko IN (SELECT e.Stredisko FROM #NapocetEtapy e)

  UPDATE pve
  SET _PlanHodin = ISNULL(e.PotrebCas, 0) * w.Wp / w.Wc,
      _TeoretickeProcPlneni = w.Wp * 100.0 / w.Wc
  FROM #NapocetEtapy e
  INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = e.ID
  CROSS APPLY (SELECT CASE WHEN e.SkutZahajeni IS NULL OR e.SkutZahajeni < e.ObdobiOd
                           THEN e.ObdobiOd ELSE e.SkutZahajeni END AS Od,
                      CASE WHEN e.DatumKonecPlan < e.ObdobiDo
                           THEN e.DatumKonecPlan ELSE e.ObdobiDo END AS Do) prekryv
  CROSS APPLY (SELECT (SELECT COUNT(*)
                       FROM #NapocetPracovniDny d
                       WHERE d.Stredisko = e.Stredisko
                         AND d.Datum BETWEEN prekryv.Od AND prekryv.Do) AS Wp,
                      (SELECT COUNT(*)
                       FROM #NapocetPracovniDny d
                       WHERE d.Stredisko = e.Stredisko
                         AND d.Datum BETWEEN e.SkutZahajeni AND e.DatumKonecPlan) AS Wc) w
  WHERE e.DatumStartPlan IS NOT NULL
    AND e.DatumKonecPlan IS NOT NULL
    AND e.ObdobiOd IS NOT NULL
    AND e.ObdobiDo IS NOT NULL
    AND prekryv.Od < prekryv.Do
    AND w.Wc > 0

  -- The tasks of each stage's subtree with their day weights.
  SELECT e.ID AS IDEtapy, u.ID AS IDUlohy, 1 + DATEDIFF(DAY, z.Zacatek, k.Konec) AS Dny
  INTO #NapocetUlohy
  FROM #NapocetEtapy e
  INNER JOIN TabGprProjektyParametry ppp ON ppp.IDRidiciZakazka = e.IDRidiciZakazka
                                        AND ppp.Strom LIKE e.Strom + N'%'
  INNER JOIN TabGprUlohy u ON u.IDZakazka = ppp.ID
  CROSS APPLY (SELECT CAST(COALESCE(u.PlanZahajeni_X, u.PlanUkonceni_X, @Dnes) AS date) AS Zacatek) z
  CROSS APPLY (SELECT CAST(COALESCE(u.PlanUkonceni_X,
                                    CASE WHEN z.Zacatek > GETDATE() THEN z.Zacatek END,
                                    @Dnes) AS date) AS Konec) k

  -- A task's value at a moment is the mean of its personal resources' last
  -- logged percentage by then; the stage's is the day-weighted mean of its tasks.
  UPDATE pve
  SET _SkutecneProcPlneni = CAST(ISNULL(pl.Konec - pl.Zacatek, 0) AS numeric(5,2))
  FROM #NapocetEtapy e
  INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = e.ID
  OUTER APPLY (
    SELECT CASE WHEN SUM(nu.Dny) > 0 THEN ISNULL(SUM(nu.Dny * hod.Zacatek), 0) / SUM(nu.Dny) END AS Zacatek,
           CASE WHEN SUM(nu.Dny) > 0 THEN ISNULL(SUM(nu.Dny * hod.Konec), 0) / SUM(nu.Dny) END AS Konec
    FROM #NapocetUlohy nu
    OUTER APPLY (
      SELECT CAST(AVG(ISNULL(zac.ProcPlneni, 0)) AS numeric(5,2)) AS Zacatek,
             CAST(AVG(ISNULL(kon.ProcPlneni, 0)) AS numeric(5,2)) AS Konec
      FROM TabGprUlohyPerZdroje pz
      OUTER APPLY (SELECT TOP 1 l.ProcPlneni
                   FROM GTabUlohyPerZdrLog l
                   WHERE l.IDGprUlohyPerZdroje = pz.ID
                     AND l.DatPorizeni <= e.ObdobiOd
                   ORDER BY l.DatPorizeni DESC, l.ID DESC) zac
      OUTER APPLY (SELECT TOP 1 l.ProcPlneni
                   FROM GTabUlohyPerZdrLog l
                   WHERE l.IDGprUlohyPerZdroje = pz.ID
                     AND l.DatPorizeni < DATEADD(DAY, 1, e.ObdobiDo)
                   ORDER BY l.DatPorizeni DESC, l.ID DESC) kon
      WHERE pz.IDGprUlohy = nu.IDUlohy) hod
    WHERE nu.IDEtapy = e.ID) pl
END
