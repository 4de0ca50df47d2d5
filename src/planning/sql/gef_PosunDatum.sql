CREATE FUNCTION dbo.gef_PosunDatum(@datum datetime, @posun int)
RETURNS datetime
AS
BEGIN
  DECLARE @vychozi datetime, @smer int, @zbyva int, @pracovni datetime

  IF @datum IS NULL
    RETURN NULL

  SET @vychozi = DATEADD(DAY, DATEDIFF(DAY, 0, @datum), 0)
  SET @datum = @vychozi
  SET @smer = CASE WHEN @posun > 0 THEN 1 ELSE -1 END
  SET @zbyva = @posun

  WHILE @zbyva <> 0
  BEGIN
    SET @datum = DATEADD(DAY, @smer, @datum)

    IF @smer > 0
      SELECT @pracovni = MIN(kp.datum)
      FROM TabPlanKalendPol kp
      INNER JOIN TabPlanKalendare k ON k.ID = kp.IDPlanKalend
      WHERE k.vychozi = 1
        AND kp.MinDo - kp.MinOd > 0
        AND kp.datum >= @datum
    -- Beyond the end of the default calendar a backward step has nothing to
    -- land on either, so it falls back to calendar days like a forward one.
    ELSE IF EXISTS (SELECT *
                    FROM TabPlanKalendPol kp
                    INNER JOIN TabPlanKalendare k ON k.ID = kp.IDPlanKalend
                    WHERE k.vychozi = 1
                      AND kp.datum >= @datum)
      SELECT @pracovni = MAX(kp.datum)
      FROM TabPlanKalendPol kp
      INNER JOIN TabPlanKalendare k ON k.ID = kp.IDPlanKalend
      WHERE k.vychozi = 1
        AND kp.MinDo - kp.MinOd > 0
        AND kp.datum <= @datum
    ELSE
      SET @pracovni = NULL

    IF @pracovni IS NULL
      RETURN DATEADD(DAY, @posun, @vychozi)

    SET @datum = @pracovni
    SET @zbyva = @zbyva - @smer
  END

  RETURN @datum
END
