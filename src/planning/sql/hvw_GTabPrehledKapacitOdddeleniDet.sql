SELECT * FROM GTabPrehledKapacitOdddeleniDet
