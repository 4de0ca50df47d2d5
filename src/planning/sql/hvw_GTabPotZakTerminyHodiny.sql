SELECT * FROM GTabPotZakTerminyHodiny
