CREATE PROCEDURE dbo.ep_GprPrevodVzoruDoZdroje @IDVzor int, @IDZdroj int, @TypZdroje smallint
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @AJNazev nvarchar(255)

  IF @TypZdroje = 9
  BEGIN
    SELECT @AJNazev = ve._AJNazev
    FROM TabGprVzorProjektyEtapy_EXT ve
    WHERE ve.ID = @IDVzor

    IF EXISTS (SELECT * FROM TabGprProjektyView WHERE ID = @IDZdroj)
       AND NOT EXISTS (SELECT * FROM TabGprProjektyView_EXT WHERE ID = @IDZdroj)
      INSERT INTO TabGprProjektyView_EXT (ID) VALUES (@IDZdroj)

    UPDATE TabGprProjektyView_EXT
    SET _AJNazev = ISNULL(@AJNazev, _AJNazev)
    WHERE ID = @IDZdroj
  END
  ELSE IF @TypZdroje = 8
  BEGIN
    SELECT @AJNazev = ve._AJNazev
    FROM TabGprVzorUlohy_EXT ve
    WHERE ve.ID = @IDVzor

    IF EXISTS (SELECT * FROM TabGprUlohy WHERE ID = @IDZdroj)
       AND NOT EXISTS (SELECT * FROM TabGprUlohy_EXT WHERE ID = @IDZdroj)
      INSERT INTO TabGprUlohy_EXT (ID) VALUES (@IDZdroj)

    UPDATE TabGprUlohy_EXT
    SET _AJNazev = ISNULL(@AJNazev, _AJNazev)
    WHERE ID = @IDZdroj
  END
END
