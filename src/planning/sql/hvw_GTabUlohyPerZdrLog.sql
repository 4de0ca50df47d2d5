SELECT * FROM GTabUlohyPerZdrLog
