CREATE PROCEDURE dbo.GEP_NapoctiProjektyExport @CisProj nvarchar(15), @BezZmen bit
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @Stroj nvarchar(100), @Operace nvarchar(100), @ProcKrok nvarchar(100), @ProcStep nvarchar(100),
          @RespPers nvarchar(100), @CisZakUr3 nvarchar(15),
          @StartPlan date, @KonPlan date, @SkutZah date, @SkutKon date, @Skluz date,
          @ProcReal numeric(5,2)
  DECLARE @Dnes date = CAST(GETDATE() AS date)

  -- Each pair of a picked stage (S2) and its child (S3); an S2 without a
  -- child that passes the change test still gives its header row.
  DECLARE curEtapy CURSOR LOCAL FAST_FORWARD FOR
    SELECT S3.CisloZakazky,
           LEFT(S2.Nazev, 100),
           LEFT(S3.Nazev, 100),
           LEFT(ISNULL(E3._AJNazev, N''), 100)
    FROM TabGprProjektyView S2
    LEFT OUTER JOIN TabGprProjektyView S3
      ON S3.NadrizenaZak = S2.CisloZakazky
     AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', S3.Nazev) = 0))
    LEFT OUTER JOIN TabGprProjektyView_EXT E3 ON E3.ID = S3.ID
    WHERE S2.NadrizenaZak = @CisProj
      AND S2.ID IN (SELECT o.ID FROM #OznProjektyAEtapy o)
      AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', S2.Nazev) = 0))
    ORDER BY S2.CisloZakazky, S3.CisloZakazky

  OPEN curEtapy
  FETCH NEXT FROM curEtapy INTO @CisZakUr3, @Stroj, @Operace, @ProcStep
  WHILE @@FETCH_STATUS = 0
  BEGIN
    INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, Typ)
    VALUES (@Stroj, @Operace, @Operace, @ProcStep, 'H')

    DECLARE curEtapyS4 CURSOR LOCAL FAST_FORWARD FOR
      SELECT LEFT(S4.Nazev, 100),
             LEFT(ISNULL(E4._AJNazev, N''), 100),
             -- In these cost centres the people who actually work on the stage
             -- are responsible: those who reported on its tasks, and the
             -- responsible persons of tasks nobody reported on yet.
             LEFT(CASE WHEN S4.Stredisko IN (N'110', N'500', N'600', N'610')
                       THEN ISNULL(jm.Jmena, C.PrijmeniJmenoTituly)
                       ELSE C.PrijmeniJmenoTituly END, 100),
             S4.DatumStartPlan,
             S4.DatumKonecPlan,
             sk.SkutZah,
             sk.SkutKon,
             CASE WHEN E4.ID IS NOT NULL AND R.ID IS NOT NULL THEN ISNULL(pl.Procento, 0) END,
             sl.Skluz
      FROM TabGprProjektyView S4
      LEFT OUTER JOIN TabGprProjektyView_EXT E4 ON E4.ID = S4.ID
      LEFT OUTER JOIN TabCisZam C ON C.Cislo = S4.Zodpovida
      LEFT OUTER JOIN TabGprProjektyParametry R ON R.ID = S4.ID
      OUTER APPLY (
        SELECT STUFF((
                 SELECT N'; ' + j.Jmeno
                 FROM (SELECT ISNULL(RTRIM(cz.PrijmeniJmenoTituly), vz.Nazev) AS Jmeno
                       FROM TabGprUlohy T
                       INNER JOIN TabGprVykazPracePerZdr vp ON vp.IDGprUlohy = T.ID
                       LEFT OUTER JOIN TabVyrPerZdroje vz ON vz.ID = vp.IDPerZdroje
                       LEFT OUTER JOIN TabCisZam cz ON cz.ID = vz.IDZam
                       WHERE T.IDZakazka = S4.ID
                       UNION
                       SELECT RTRIM(cz.PrijmeniJmenoTituly)
                       FROM TabGprUlohy T
                       INNER JOIN TabCisZam cz ON cz.Cislo = T.Zodpovida
                       WHERE T.IDZakazka = S4.ID
                         AND NOT EXISTS (SELECT * FROM TabGprVykazPracePerZdr vp WHERE vp.IDGprUlohy = T.ID)) j
                 WHERE j.Jmeno IS NOT NULL
                 -- Sorted, so that the same names survive the cut to 100 characters.
                 ORDER BY j.Jmeno
                 -- Read back as a value, so every character comes back as it is stored.
                 FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)'), 1, 2, N'') AS Jmena) jm
      -- Actual start and end over the stage's subtree; the end only once every task is fulfilled.
      OUTER APPLY (
        SELECT MIN(T.SkutZahajeni) AS SkutZah,
               CASE WHEN MAX(CONVERT(int, dbo.hf_GprUlohy_Splneno(T.ID))) = 1
                     AND MIN(CONVERT(int, dbo.hf_GprUlohy_Splneno(T.ID))) = 1
                    THEN MAX(T.SkutUkonceni) END AS SkutKon
        FROM TabGprProjektyParametry RP
        INNER JOIN TabGprUlohy T ON T.IDZakazka = RP.ID
        WHERE RP.IDRidiciZakazka = R.IDRidiciZakazka
          AND RP.Strom LIKE R.Strom + N'%') sk
      -- The stage's fulfilment: the day-weighted mean of its subtree's task fulfilment.
      OUTER APPLY (
        SELECT CASE WHEN SUM(dny.Dny) > 0
                    THEN CAST(ISNULL(SUM(dny.Dny * pu.Plneni), 0) / SUM(dny.Dny) AS numeric(5,2))
                    ELSE 0 END AS Procento
        FROM TabGprProjektyParametry RP
        INNER JOIN TabGprUlohy T ON T.IDZakazka = RP.ID
        CROSS APPLY (SELECT CAST(COALESCE(T.PlanZahajeni_X, T.PlanUkonceni_X, @Dnes) AS date) AS Zacatek) zac
        CROSS APPLY (SELECT 1 + DATEDIFF(DAY, zac.Zacatek,
                                         CAST(COALESCE(T.PlanUkonceni_X,
                                                       CASE WHEN zac.Zacatek > GETDATE() THEN zac.Zacatek END,
                                                       @Dnes) AS date)) AS Dny) dny
        OUTER APPLY (SELECT CAST(AVG(ISNULL(CASE WHEN zdr.dokonceno = 1 THEN 100
                                                 WHEN zdr.ProcPlneni IS NOT NULL THEN zdr.ProcPlneni
                                                 WHEN zdr.Mnozstvi = 0 THEN 0
                                                 WHEN vyk.Mnozstvi < zdr.Mnozstvi THEN vyk.Mnozstvi / NULLIF(zdr.Mnozstvi, 0) * 100
                                                 WHEN vyk.Mnozstvi >= zdr.Mnozstvi THEN 100 END, 0)) AS numeric(5,2)) AS Hodnota
                     FROM TabGprUlohyPerZdroje zdr
                     OUTER APPLY (SELECT SUM(vp.Mnozstvi) AS Mnozstvi
                                  FROM TabGprVykazPracePerZdr vp
                                  WHERE vp.IDGprUlohyPerZdroje = zdr.ID) vyk
                     WHERE zdr.IDGprUlohy = T.ID
                       AND (zdr.Mnozstvi > 0 OR zdr.ProcPlneni IS NOT NULL)) pz
        OUTER APPLY (SELECT CAST(AVG(ISNULL(CASE WHEN zdr.dokonceno = 1 THEN 100
                                                 WHEN vyk.Mnozstvi < zdr.Mnozstvi THEN vyk.Mnozstvi / NULLIF(zdr.Mnozstvi, 0) * 100
                                                 WHEN vyk.Mnozstvi >= zdr.Mnozstvi THEN 100 END, 0)) AS numeric(5,2)) AS Hodnota
                     FROM TabGprUlohyNepZdroje zdr
                     OUTER APPLY (SELECT SUM(vn.Mnozstvi) AS Mnozstvi
                                  FROM TabGprVykazNakladuNepZdr vn
                                  WHERE vn.IDGprUlohyNepZdroje = zdr.ID) vyk
                     WHERE zdr.IDGprUlohy = T.ID
                       AND zdr.Mnozstvi > 0) nz
        OUTER APPLY (SELECT CAST(AVG(CASE WHEN 100 - x.Hodnota < 0.01 THEN 100 ELSE x.Hodnota END) AS numeric(5,2)) AS Hodnota
                     FROM TabGprUlohyMatZdroje zdr
                     CROSS APPLY (SELECT zdr.Mnozstvi * zdr.PrepocetMnozstvi AS Potreba) p
                     OUTER APPLY (SELECT SUM(vm.Mnozstvi * vm.PrepocetMnozstvi) AS Mnozstvi
                                  FROM TabGprVykazNakladuMatZdr vm
                                  WHERE vm.IDGprUlohyMatZdroje = zdr.ID) vyk
                     CROSS APPLY (SELECT ISNULL(CASE WHEN zdr.Uzavreno = 1 THEN 100
                                                     WHEN vyk.Mnozstvi < p.Potreba THEN vyk.Mnozstvi / NULLIF(p.Potreba, 0) * 100
                                                     WHEN vyk.Mnozstvi >= p.Potreba THEN 100 END, 0) AS Hodnota) x
                     WHERE zdr.IDGprUlohy = T.ID
                       AND zdr.Mnozstvi > 0
                       AND p.Potreba > 0) mz
        CROSS APPLY (SELECT CASE WHEN T.Uzavreno = 1 OR T.ProcentoRealizace >= 100 THEN 100
                                 WHEN T.ProcentoRealizace IS NOT NULL THEN T.ProcentoRealizace
                                 ELSE (SELECT AVG(h.Hodnota)
                                       FROM (VALUES (pz.Hodnota), (nz.Hodnota), (T.SkutProcRealizaceVyrZdr), (mz.Hodnota)) h(Hodnota))
                            END AS Plneni) pu
        WHERE RP.IDRidiciZakazka = R.IDRidiciZakazka
          AND RP.Strom LIKE R.Strom + N'%') pl
      -- The last day the capacity plan still schedules for the stage.
      OUTER APPLY (
        SELECT MAX(d.terminVypocet) AS Skluz
        FROM GTabPrehledKapacitOdddeleniDet d
        WHERE d.CisloZakazky = S4.CisloZakazky
          AND d.cisloUtvaru = S4.Stredisko) sl
      WHERE S4.NadrizenaZak = @CisZakUr3
        AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', S4.Nazev) = 0))
      ORDER BY S4.CisloZakazky

    OPEN curEtapyS4
    FETCH NEXT FROM curEtapyS4 INTO @ProcKrok, @ProcStep, @RespPers, @StartPlan, @KonPlan, @SkutZah, @SkutKon, @ProcReal, @Skluz
    WHILE @@FETCH_STATUS = 0
    BEGIN
      INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, RespPers, Typ, StartPlan, KonPlan, Skluz)
      VALUES (@Stroj, @Operace, @ProcKrok, @ProcStep, @RespPers, 'M', @StartPlan, @KonPlan, @Skluz)
      INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, RespPers, Typ, SkutZah, SkutKon, ProcReal)
      VALUES (@Stroj, @Operace, @ProcKrok, @ProcStep, @RespPers, 'Z', @SkutZah, @SkutKon, @ProcReal)

      FETCH NEXT FROM curEtapyS4 INTO @ProcKrok, @ProcStep, @RespPers, @StartPlan, @KonPlan, @SkutZah, @SkutKon, @ProcReal, @Skluz
    END
    CLOSE curEtapyS4
    DEALLOCATE curEtapyS4

    FETCH NEXT FROM curEtapy INTO @CisZakUr3, @Stroj, @Operace, @ProcStep
  END
  CLOSE curEtapy
  DEALLOCATE curEtapy
END
