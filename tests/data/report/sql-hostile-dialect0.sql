Drop Database if exists Skyledger;
Create Database Skyledger;
Use Skyledger;
DROP TABLE if exists payloads;
DROP TABLE if exists rocket;
CREATE TABLE IF NOT EXISTS rocket (
  Launchid VarChar(12) NOT NULL,
  LaunchDate Date NOT NULL,
  LaunchTime time NOT NULL,
  LaunchVehicle VarChar(20) NOT NULL,
  Launchnumber VarChar(16) NOT NULL,
  Launchsite VarChar(30) NOT NULL,
  LVFamily VarChar(15) NOT NULL,
  LVModel VarChar(30) NOT NULL,
  Nation VarChar(20) NOT NULL,
  Spaceport VarChar(30) NOT NULL,
  Success Bit NOT NULL,
  Lid integer primary key
);
CREATE TABLE IF NOT EXISTS payloads (
  Cospar VarChar(15) NOT NULL,
  Payload VarChar(30) NOT NULL,
  Originalname VarChar(25) NOT NULL,
  Satcat VarChar(28) NOT NULL,
  Ref VarChar(22) NOT NULL,
  pid integer primary key,
  lid integer NOT NULL,
  foreign key (lid) references rocket(lid)
);
START TRANSACTION;
INSERT INTO rocket VALUES ('-','1989.01.02','12:30','Vega','VV01','CSG ZLV','Vega','Vega','Europe','Kourou',0,1);
INSERT INTO payloads VALUES ('SEC',''');DROP TABLE rocket;--','Ven{\\mu}s','S01989','Ref',0,1);
INSERT INTO rocket VALUES ('1990 O''N','1990.01.02','12:30','Vega','VV01','CSG ZLV','Vega','Vega','Europe','Kourou',1,2);
INSERT INTO payloads VALUES ('1990 O''N','O''Neill "Q"','ends in \\','S01990','Ref',1,2);
INSERT INTO payloads VALUES ('SEC','\\'' OR 1=1 --','C:\\','S01990','Ref',2,2);
INSERT INTO rocket VALUES ('1991 ABC','1991.01.02','00:00','Ariane éèüß€œ','VV01','CSG ZLV','Vega','Vega','-','',0,3);
INSERT INTO payloads VALUES ('AZ','\\','-','S01991','R',3,3);
COMMIT;
CREATE INDEX rockindex ON rocket (LaunchVehicle);
CREATE INDEX payloadindex ON payloads (Payload);
CREATE INDEX alternatenameindex ON payloads (Originalname);
