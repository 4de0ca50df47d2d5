CREATE TRIGGER et_TabGprProjektyView_EXT_Uni ON TabGprProjektyView_EXT FOR INSERT, UPDATE
AS
BEGIN
  SET NOCOUNT ON

  UPDATE z
  SET DatumStartPlan = nad.DatumStartPlan,
      DatumKonecPlan = nad.DatumKonecPlan
  FROM inserted i
  INNER JOIN TabZakazka z ON z.ID = i.ID
  INNER JOIN TabGprProjektyView pv ON pv.ID = i.ID
  INNER JOIN TabGprProjektyView nad ON nad.CisloZakazky = pv.NadrizenaZak
  WHERE i._vyplnitTermDleNadEtapy = 1
    AND z.DatumStartPlan IS NULL
    AND z.DatumKonecPlan IS NULL
END
