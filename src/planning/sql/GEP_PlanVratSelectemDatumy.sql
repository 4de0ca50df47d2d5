CREATE PROCEDURE dbo.GEP_PlanVratSelectemDatumy @DatObj date, @DatTermDod date, @vratSelectem bit = 1
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @DeltaAll numeric(19,6), @Podil numeric(19,6)
  DECLARE @SP1 int, @SP3 int, @SP4 int, @SP5 int, @SP6 int
  DECLARE @Faze int, @Zahajeni date, @Ukonceni date, @KonecFaze1 date
  -- Which phase fills which plan columns (department, column); DesetDni marks
  -- a column that spans ten working days from the phase's start instead of the phase.
  DECLARE @SloupceFazi TABLE (Faze int, Stredisko int, sloupec int, DesetDni bit)

  SET @DeltaAll = DATEDIFF(WEEK, @DatObj, @DatTermDod)
  IF @DeltaAll IS NULL OR @DeltaAll < 4
  BEGIN
    RAISERROR(N'Období musí být dlouhé alespoň 4 týdny !', 16, 1)
    RETURN
  END
  -- The last three weeks are kept for transport.
  SET @DeltaAll = @DeltaAll - 3

  IF OBJECT_ID('tempdb..#GtabPlanData') IS NULL
    CREATE TABLE #GtabPlanData (Stredisko int, DatumZahajeni date, DatumUkonceni date, sloupec int)
  TRUNCATE TABLE #GtabPlanData

  -- Of several cost centres of one department the one with the highest ID
  -- gives the share, so that every run proposes the same dates.
  SELECT TOP (1) @SP1 = ISNULL(se._procentoProVypocetKapacit, 0)
  FROM TabStrom_EXT se
  WHERE se._oddeleniProVypocetKapacit = 1
  ORDER BY se.ID DESC
  SELECT @SP3 = MAX(ISNULL(se._procentoProVypocetKapacit, 0))
  FROM TabStrom_EXT se
  WHERE se._oddeleniProVypocetKapacit IN (2, 3)
  SELECT TOP (1) @SP4 = ISNULL(se._procentoProVypocetKapacit, 0)
  FROM TabStrom_EXT se
  WHERE se._oddeleniProVypocetKapacit = 4
  ORDER BY se.ID DESC
  SELECT TOP (1) @SP5 = ISNULL(se._procentoProVypocetKapacit, 0)
  FROM TabStrom_EXT se
  WHERE se._oddeleniProVypocetKapacit = 5
  ORDER BY se.ID DESC
  SELECT TOP (1) @SP6 = ISNULL(se._procentoProVypocetKapacit, 0)
  FROM TabStrom_EXT se
  WHERE se._oddeleniProVypocetKapacit = 6
  ORDER BY se.ID DESC

  -- Weekdays are counted from Monday 1 January 1900 (0 = Monday, 5 = Saturday,
  -- 6 = Sunday), which does not depend on the session's DATEFIRST.
  SET @Zahajeni = @DatObj
  SET @Podil = @DeltaAll * @SP1 / 100.0
  SET @Ukonceni = DATEADD(WEEK, FLOOR(@Podil), @Zahajeni)
  -- The part of a week beyond whole weeks counts in working days of 0.2 week each.
  SET @Ukonceni = dbo.gef_PosunDatum(@Ukonceni, FLOOR((@Podil - FLOOR(@Podil)) / 0.2))
  IF DATEDIFF(DAY, '19000101', @Ukonceni) % 7 IN (5, 6)
    SET @Ukonceni = DATEADD(DAY, 2, @Ukonceni)
  INSERT INTO #GtabPlanData (Stredisko, DatumZahajeni, DatumUkonceni, sloupec)
  VALUES (1, @Zahajeni, @Ukonceni, 1)
  SET @KonecFaze1 = @Ukonceni

  INSERT INTO #GtabPlanData (Stredisko, DatumZahajeni, DatumUkonceni, sloupec)
  VALUES (1, @KonecFaze1, dbo.gef_PosunDatum(@KonecFaze1, 10), 2),
         (1, dbo.gef_PosunDatum(@DatTermDod, -25), dbo.gef_PosunDatum(@DatTermDod, -15), 3),
         (2, dbo.gef_PosunDatum(@DatTermDod, -25), dbo.gef_PosunDatum(@DatTermDod, -15), 5),
         (7, @DatObj, dbo.gef_PosunDatum(@DatTermDod, 15), 11),
         (4, @DatTermDod, dbo.gef_PosunDatum(@DatTermDod, 10), 13),
         (5, @DatTermDod, dbo.gef_PosunDatum(@DatTermDod, 10), 14),
         (6, dbo.gef_PosunDatum(@DatTermDod, 5), dbo.gef_PosunDatum(@DatTermDod, 15), 15)

  INSERT INTO @SloupceFazi (Faze, Stredisko, sloupec, DesetDni)
  VALUES (2, 2, 4, 0), (2, 3, 7, 0),
         (3, 4, 8, 0), (3, 4, 10, 1),
         (4, 5, 9, 0),
         (5, 6, 12, 0)

  SET @Faze = 2
  WHILE @Faze <= 5
  BEGIN
    -- Each phase starts on the working day after the previous one's end; an
    -- end on a weekend pushes that start one day further (by the end's weekday).
    SET @Zahajeni = DATEADD(DAY,
                            CASE DATEDIFF(DAY, '19000101', @Ukonceni) % 7 WHEN 5 THEN 2 WHEN 6 THEN 1 ELSE 0 END,
                            dbo.gef_PosunDatum(@Ukonceni, 1))
    SET @Podil = @DeltaAll * CASE @Faze WHEN 2 THEN @SP3 WHEN 3 THEN @SP4 WHEN 4 THEN @SP5 ELSE @SP6 END / 100.0
    SET @Ukonceni = DATEADD(WEEK, FLOOR(@Podil), @Zahajeni)
    SET @Ukonceni = dbo.gef_PosunDatum(@Ukonceni, FLOOR((@Podil - FLOOR(@Podil)) / 0.2))

    INSERT INTO #GtabPlanData (Stredisko, DatumZahajeni, DatumUkonceni, sloupec)
    SELECT sf.Stredisko,
           @Zahajeni,
           CASE WHEN sf.DesetDni = 1 THEN dbo.gef_PosunDatum(@Zahajeni, 10) ELSE @Ukonceni END,
           sf.sloupec
    FROM @SloupceFazi sf
    WHERE sf.Faze = @Faze

    SET @Faze = @Faze + 1
  END

  IF @vratSelectem = 1
    SELECT * FROM #GtabPlanData
END
