CREATE PROCEDURE GEP_GenerujStromZak @IDZak int, @JenPodrizeneEtapy bit = 0, @Can_raise bit = 1
AS
BEGIN
  SET NOCOUNT ON

  DECLARE @IDKoren int, @Uroven int, @Hlaska nvarchar(2047)

  IF @JenPodrizeneEtapy = 1
    SET @IDKoren = @IDZak
  ELSE
    SET @IDKoren = dbo.gef_NajdiIDZakazky(@IDZak, 10)

  IF OBJECT_ID('tempdb..#tabStromZak_') IS NOT NULL
    DROP TABLE #tabStromZak_
  CREATE TABLE #tabStromZak_ (
    ID int IDENTITY(1,1) NOT NULL,
    IDNadrizenaZakazka int NULL,
    IDZakazka int NOT NULL,
    uroven int NOT NULL)

  INSERT INTO #tabStromZak_ (IDNadrizenaZakazka, IDZakazka, uroven)
  SELECT nad.ID, z.ID, 0
  FROM TabZakazka z
  LEFT OUTER JOIN TabZakazka nad ON nad.CisloZakazky = z.NavaznaZak
  WHERE z.ID = @IDKoren

  SET @Uroven = 0
  WHILE 1 = 1
  BEGIN
    INSERT INTO #tabStromZak_ (IDNadrizenaZakazka, IDZakazka, uroven)
    SELECT sz.IDZakazka, pod.ID, @Uroven + 1
    FROM #tabStromZak_ sz
    INNER JOIN TabZakazka nad ON nad.ID = sz.IDZakazka
    INNER JOIN TabZakazka pod ON pod.NavaznaZak = nad.CisloZakazky
    WHERE sz.uroven = @Uroven

    IF @@ROWCOUNT = 0
      BREAK

    SET @Uroven = @Uroven + 1
    -- So deep a tree only comes from a cycle in NavaznaZak.
    IF @Uroven >= 15
    BEGIN
      IF @Can_raise = 1
      BEGIN
        SET @Hlaska = dbo.hf_FormatError(2800117, '15')
        -- The host's text goes in as an argument so that a % in it is not taken for a format.
        RAISERROR(N'%s', 16, 1, @Hlaska)
      END
      RETURN 1
    END
  END

  -- Siblings come by their order number, so the tree shows them the same way every time.
  SELECT sz.IDNadrizenaZakazka, sz.IDZakazka, sz.uroven, z.CisloZakazky, z.Nazev
  FROM #tabStromZak_ sz
  INNER JOIN TabZakazka z ON z.ID = sz.IDZakazka
  ORDER BY sz.uroven ASC, z.CisloZakazky ASC

  RETURN 0
END
