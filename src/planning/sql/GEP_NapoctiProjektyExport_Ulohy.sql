CREATE PROCEDURE dbo.GEP_NapoctiProjektyExport_Ulohy @CisProj nvarchar(15), @BezZmen bit
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @Operace nvarchar(100), @ProcKrok nvarchar(100), @Uloha nvarchar(100), @Task nvarchar(100),
          @RespPers nvarchar(100), @PV4Stredisko nvarchar(30), @Ur4CisloZakazky nvarchar(30), @IDUr4 int,
          @StartPlan date, @KonPlan date, @SkutZah date, @SkutKon date, @Skluz date,
          @ProcReal numeric(5,2)

  -- Each stage (S3) below a picked stage with each of its children (S4).
  DECLARE curEtapy CURSOR LOCAL FAST_FORWARD FOR
    SELECT S4.ID,
           LEFT(S3.Nazev, 100),
           LEFT(S4.Nazev, 100),
           LEFT(ISNULL(E3._AJNazev, N''), 100),
           S4.Stredisko,
           S4.CisloZakazky
    FROM TabGprProjektyView S2
    INNER JOIN TabGprProjektyView S3 ON S3.NadrizenaZak = S2.CisloZakazky
    INNER JOIN TabGprProjektyView S4 ON S4.NadrizenaZak = S3.CisloZakazky
    LEFT OUTER JOIN TabGprProjektyView_EXT E3 ON E3.ID = S3.ID
    WHERE S2.NadrizenaZak = @CisProj
      AND S2.ID IN (SELECT o.ID FROM #OznProjektyAEtapy o)
      AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', S3.Nazev) = 0))
      AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', S4.Nazev) = 0))
    ORDER BY S2.CisloZakazky, S3.CisloZakazky, S4.CisloZakazky

  OPEN curEtapy
  FETCH NEXT FROM curEtapy INTO @IDUr4, @Operace, @ProcKrok, @Task, @PV4Stredisko, @Ur4CisloZakazky
  WHILE @@FETCH_STATUS = 0
  BEGIN
    INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, Typ)
    VALUES (@Operace, @ProcKrok, @Operace, @Task, 'H')

    DECLARE curUlohy CURSOR LOCAL FAST_FORWARD FOR
      SELECT LEFT(T.Nazev, 100),
             LEFT(TE._AJNazev, 100),
             T.PlanZahajeni,
             T.PlanUkonceni,
             T.SkutZahajeni,
             T.SkutUkonceni,
             CAST(CASE WHEN T.Uzavreno = 1 OR T.ProcentoRealizace >= 100 THEN 100
                       WHEN T.ProcentoRealizace IS NOT NULL THEN T.ProcentoRealizace
                       ELSE (SELECT AVG(h.Hodnota)
                             FROM (VALUES (pz.Hodnota), (nz.Hodnota), (T.SkutProcRealizaceVyrZdr), (mz.Hodnota)) h(Hodnota))
                  END AS numeric(5,2)),
             -- In these cost centres the people who reported on the task are responsible.
             LEFT(CASE WHEN ISNULL(T.ProvadeciStredisko, @PV4Stredisko) IN (N'110', N'500', N'600', N'610')
                       THEN ISNULL(jm.Jmena, C.PrijmeniJmenoTituly)
                       ELSE C.PrijmeniJmenoTituly END, 100),
             -- Only an open task still runs into the capacity plan's last day.
             CASE WHEN ISNULL(T.ProcentoRealizace, 0) <> 100 AND T.Uzavreno = 0 THEN sl.Skluz END
      FROM TabGprUlohy T
      LEFT OUTER JOIN TabGprUlohy_EXT TE ON TE.ID = T.ID
      LEFT OUTER JOIN TabCisZam C ON C.Cislo = T.Zodpovida
      OUTER APPLY (
        SELECT STUFF((
                 SELECT N'; ' + j.Jmeno
                 FROM (SELECT DISTINCT ISNULL(RTRIM(cz.PrijmeniJmenoTituly), vz.Nazev) AS Jmeno
                       FROM TabGprVykazPracePerZdr vp
                       LEFT OUTER JOIN TabVyrPerZdroje vz ON vz.ID = vp.IDPerZdroje
                       LEFT OUTER JOIN TabCisZam cz ON cz.ID = vz.IDZam
                       WHERE vp.IDGprUlohy = T.ID) j
                 WHERE j.Jmeno IS NOT NULL
                 -- Sorted, so that the same names survive the cut to 100 characters.
                 ORDER BY j.Jmeno
                 -- Read back as a value, so every character comes back as it is stored.
                 FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)'), 1, 2, N'') AS Jmena) jm
      -- Every personal resource counts here, also one without quantity or percentage.
      OUTER APPLY (SELECT CAST(AVG(ISNULL(CASE WHEN zdr.dokonceno = 1 THEN 100
                                               WHEN zdr.ProcPlneni IS NOT NULL THEN zdr.ProcPlneni
                                               WHEN zdr.Mnozstvi = 0 THEN 0
                                               WHEN vyk.Mnozstvi < zdr.Mnozstvi THEN vyk.Mnozstvi / NULLIF(zdr.Mnozstvi, 0) * 100
                                               WHEN vyk.Mnozstvi >= zdr.Mnozstvi THEN 100 END, 0)) AS numeric(5,2)) AS Hodnota
                   FROM TabGprUlohyPerZdroje zdr
                   OUTER APPLY (SELECT SUM(vp.Mnozstvi) AS Mnozstvi
                                FROM TabGprVykazPracePerZdr vp
                                WHERE vp.IDGprUlohyPerZdroje = zdr.ID) vyk
                   WHERE zdr.IDGprUlohy = T.ID) pz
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
                     AND p.Potreba > 0) mz
      OUTER APPLY (
        SELECT MAX(d.terminVypocet) AS Skluz
        FROM GTabPrehledKapacitOdddeleniDet d
        WHERE d.CisloZakazky = @Ur4CisloZakazky
          AND d.cisloUtvaru = @PV4Stredisko) sl
      WHERE T.IDZakazka = @IDUr4
        AND (@BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', T.Nazev) = 0))
      ORDER BY T.ID

    OPEN curUlohy
    FETCH NEXT FROM curUlohy INTO @Uloha, @Task, @StartPlan, @KonPlan, @SkutZah, @SkutKon, @ProcReal, @RespPers, @Skluz
    WHILE @@FETCH_STATUS = 0
    BEGIN
      INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, RespPers, Typ, StartPlan, KonPlan, Skluz)
      VALUES (@Operace, @ProcKrok, @Uloha, @Task, @RespPers, 'M', @StartPlan, @KonPlan, @Skluz)
      INSERT INTO #ProjektyExp (Stroj, Operace, ProcKrok, ProcStep, RespPers, Typ, SkutZah, SkutKon, ProcReal)
      VALUES (@Operace, @ProcKrok, @Uloha, @Task, @RespPers, 'Z', @SkutZah, @SkutKon, @ProcReal)

      FETCH NEXT FROM curUlohy INTO @Uloha, @Task, @StartPlan, @KonPlan, @SkutZah, @SkutKon, @ProcReal, @RespPers, @Skluz
    END
    CLOSE curUlohy
    DEALLOCATE curUlohy

    FETCH NEXT FROM curEtapy INTO @IDUr4, @Operace, @ProcKrok, @Task, @PV4Stredisko, @Ur4CisloZakazky
  END
  CLOSE curEtapy
  DEALLOCATE curEtapy
END
