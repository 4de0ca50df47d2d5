CREATE PROCEDURE dbo.GEP_NapoctiTydnyPlan @IDProj INT, @TypExport TINYINT, @BezZmen bit
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @DatumStartPlan DATE, @DatumKonecPlan DATE, @DatCyklus DATE, @PredchWk int, @PredchID INT = NULL

  -- The span of the project: its own plan dates and those of every stage three
  -- levels below it (by stages) or of their tasks (by tasks), each widened to
  -- the last day the capacity plan still schedules for the stage.
  ;WITH Povolene AS (
    -- Under @BezZmen a level whose name marks it as a change drops out with everything below it.
    SELECT pv.ID, pv.CisloZakazky, pv.NadrizenaZak, pv.Stredisko, pv.DatumStartPlan, pv.DatumKonecPlan
    FROM TabGprProjektyView pv
    WHERE @BezZmen = 0 OR (@BezZmen = 1 AND CHARINDEX('ZMĚN', pv.Nazev) = 0)
  ), Projekt AS (
    SELECT P.CisloZakazky, P.DatumStartPlan, P.DatumKonecPlan
    FROM Povolene P
    WHERE P.ID = @IDProj
  ), EtapyS4 AS (
    SELECT S4.ID, S4.DatumStartPlan, S4.DatumKonecPlan, sk.Skluz
    FROM Projekt P
    INNER JOIN Povolene S2 ON S2.NadrizenaZak = P.CisloZakazky
    INNER JOIN Povolene S3 ON S3.NadrizenaZak = S2.CisloZakazky
    INNER JOIN Povolene S4 ON S4.NadrizenaZak = S3.CisloZakazky
    OUTER APPLY (SELECT MAX(d.terminVypocet) AS Skluz
                 FROM GTabPrehledKapacitOdddeleniDet d
                 WHERE d.CisloZakazky = S4.CisloZakazky
                   AND d.cisloUtvaru = S4.Stredisko) sk
  ), Rozsah AS (
    SELECT P.DatumStartPlan AS Od, P.DatumKonecPlan AS Do
    FROM Projekt P
    UNION ALL
    SELECT S4.DatumStartPlan,
           IIF(S4.Skluz > S4.DatumKonecPlan, S4.Skluz, S4.DatumKonecPlan)
    FROM EtapyS4 S4
    WHERE @TypExport = 0
    UNION ALL
    SELECT IIF(T.PlanZahajeni > T.SkutZahajeni, T.SkutZahajeni, T.PlanZahajeni),
           IIF(S4.Skluz > k.Konec, S4.Skluz, k.Konec)
    FROM EtapyS4 S4
    INNER JOIN TabGprUlohy T ON T.IDZakazka = S4.ID
    CROSS APPLY (SELECT IIF(T.PlanUkonceni < T.SkutUkonceni, T.SkutUkonceni, T.PlanUkonceni) AS Konec) k
    WHERE @TypExport <> 0
  )
  SELECT @DatumStartPlan = MIN(r.Od), @DatumKonecPlan = MAX(r.Do)
  FROM Rozsah r

  -- One row per ISO week touched by the span, its end day included.
  SET @DatCyklus = @DatumStartPlan
  SET @PredchWk = 0
  WHILE @DatCyklus <= @DatumKonecPlan
  BEGIN
    IF DATEPART(ISO_WEEK, @DatCyklus) <> @PredchWk
    BEGIN
      UPDATE #WeekNums
      SET KonTydne = DATEADD(DAY, -1, @DatCyklus)
      WHERE ID = @PredchID

      INSERT INTO #WeekNums (Wk, Rok, StartTydne)
      VALUES (DATEPART(ISO_WEEK, @DatCyklus), DATEPART(YEAR, @DatCyklus), @DatCyklus)
      SET @PredchID = SCOPE_IDENTITY()
    END
    SET @PredchWk = DATEPART(ISO_WEEK, @DatCyklus)
    SET @DatCyklus = DATEADD(DAY, 1, @DatCyklus)
  END

  UPDATE #WeekNums
  SET KonTydne = DATEADD(DAY, -1, @DatCyklus)
  WHERE ID = @PredchID
END
