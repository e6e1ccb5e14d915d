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
begin;
INSERT INTO rocket VALUES ('1957 ALP','1957.10.04','19:28','Sputnik 8K71PS','M1-PS','NIIP-5   LC1','R-7','Sputnik','Russia','Baikonur',1,1);
INSERT INTO payloads VALUES ('1957 ALP 2','1-y ISZ','PS-1','S00002','Energiya',0,1);
INSERT INTO rocket VALUES ('1957-F01','1957.12.06','16:44','Vanguard','TV-3','CC       LC18A','Vanguard','Vanguard','USA','Cape Canaveral',0,2);
INSERT INTO payloads VALUES ('1957-F01','Vanguard','Vanguard Test Satellite','F00002','Vang-ER9948',1,2);
INSERT INTO rocket VALUES ('1960 MU','1960.09.13','22:13','Thor Agena A*','246/FTV 1058*','V        75-3-5','Thor-Delta','Thor Agena A*','USA','Vandenberg Air Force Base',1,3);
INSERT INTO payloads VALUES ('1960 MU','Discoverer 15','CORONA C-10','S00057','VCR',2,3);
INSERT INTO payloads VALUES ('1960 MU','Discoverer Optical Beacon','SAO Optical Tracking','A00060','VCR',3,3);
INSERT INTO payloads VALUES ('1960 MU','SRV 106 with a long payload na','SRV','S00062','VCR',4,3);
INSERT INTO rocket VALUES ('1961 ALP','1961.01.31','00:01','Atlas Agena A','70D','PA       LC1-1','Atlas','Atlas Agena A','USA','Point Arguello',1,4);
INSERT INTO payloads VALUES ('1961 ALP 1','Samos <2> & "Co"','SAMOS E-1','S00070','WS117L',5,4);
INSERT INTO rocket VALUES ('1962-U01','1962.01.03','00:00','Mystery Rocket','X','ZZZ','UNK','UNK','-','Moon',0,5);
INSERT INTO payloads VALUES ('1962-U01','Probe','Probe','S99999','WS117L',6,5);
COMMIT;
CREATE INDEX rockindex ON rocket (LaunchVehicle);
CREATE INDEX payloadindex ON payloads (Payload);
CREATE INDEX alternatenameindex ON payloads (Originalname);
