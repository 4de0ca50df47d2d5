CREATE TRIGGER et_TabGprProjektyParametry_Uni ON TabGprProjektyParametry FOR INSERT
AS
BEGIN
  SET NOCOUNT ON

  IF NOT EXISTS (SELECT * FROM inserted) OR EXISTS (SELECT * FROM deleted)
    RETURN

  DECLARE @ID int

  DECLARE curVlozene CURSOR LOCAL FAST_FORWARD FOR
    SELECT id FROM inserted
  OPEN curVlozene
  FETCH NEXT FROM curVlozene INTO @ID
  WHILE @@FETCH_STATUS = 0
  BEGIN
    IF NOT EXISTS (SELECT * FROM TabGprProjektyView_EXT WHERE ID = @ID)
      INSERT INTO TabGprProjektyView_EXT (ID) VALUES (@ID)

    UPDATE TabGprProjektyView_EXT
    SET _PotrebCas = 0
    WHERE ID = @ID
      AND _PotrebCas IS NULL

    FETCH NEXT FROM curVlozene INTO @ID
  END
  CLOSE curVlozene
  DEALLOCATE curVlozene
END
