CREATE TRIGGER et_TabGprUlohyPerZdroje_Uni ON TabGprUlohyPerZdroje FOR INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON

  -- On an insert UPDATE() is true for every column, so new rows always get here.
  IF UPDATE(ProcPlneni)
    INSERT INTO GTabUlohyPerZdrLog (IDZakazky, IDGprUlohyPerZdroje, IDGprUlohy, SkutZbyva, ProcPlneni)
    SELECT u.IDZakazka, i.id, i.IDGprUlohy, i.SkutZbyva, i.ProcPlneni
    FROM inserted i
    LEFT OUTER JOIN deleted d ON d.ID = i.ID
    INNER JOIN TabGprUlohy u ON u.ID = i.IDGprUlohy
    WHERE ISNULL(i.ProcPlneni, 0) <> ISNULL(d.ProcPlneni, 0)
END
