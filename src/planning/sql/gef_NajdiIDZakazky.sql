CREATE FUNCTION dbo.gef_NajdiIDZakazky(@IDZak int, @PovoleneZanoreni int = 10)
RETURNS int
AS
BEGIN
  DECLARE @IDNadrizene int

  SELECT @IDNadrizene = nad.ID
  FROM TabZakazka z
  INNER JOIN TabZakazka nad ON nad.CisloZakazky = z.NavaznaZak
  WHERE z.ID = @IDZak

  IF @IDNadrizene IS NULL
    RETURN @IDZak

  -- A cycle in NavaznaZak would otherwise recurse until the server's nesting limit.
  SET @PovoleneZanoreni = @PovoleneZanoreni - 1
  IF @PovoleneZanoreni < 0
    RETURN NULL

  RETURN dbo.gef_NajdiIDZakazky(@IDNadrizene, @PovoleneZanoreni)
END
