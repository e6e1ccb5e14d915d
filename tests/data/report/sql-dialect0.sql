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
INSERT INTO rocket VALUES ('1957 ALP','1957.10.04','19:28','Sputnik 8K71PS','T-1','LC1','Sputnik','Sputnik 8K71PS','USSR','Baikonur',1,1);
INSERT INTO payloads VALUES ('1957 ALP 1','1-y ISZ','PS-1','S00002','Ref',0,1);
INSERT INTO payloads VALUES ('SEC','Blok "A" <R&D>','8K71PS','S00001','Ref',1,1);
INSERT INTO rocket VALUES ('1957-F01','1957.12.06','16:44','Vanguard','T-1','LC1','Vanguard','Vanguard','USA','Cape Canaveral',0,2);
INSERT INTO payloads VALUES ('1957-F01 1','Vanguard','Vanguard Test','F00002','Ref',2,2);
INSERT INTO rocket VALUES ('1958 ALP','1958.02.01','03:47','Jupiter C','T-1','LC1','Jupiter','Jupiter C','USA','Cape Canaveral',1,3);
INSERT INTO payloads VALUES ('1958 ALP 1','Explorer 1','Deal I','S00004','Ref',3,3);
INSERT INTO rocket VALUES ('1958 DEL','1958.05.15','07:12','Sputnik 8A91','T-1','LC1','Sputnik','Sputnik 8A91','USSR','Baikonur',1,4);
INSERT INTO payloads VALUES ('1958 DEL 1','X','X-alt','S00008','Ref',4,4);
INSERT INTO payloads VALUES ('SEC','Y','Y-alt','S00009','Ref',5,4);
INSERT INTO payloads VALUES ('SEC','Z','','S00010','Ref',6,4);
INSERT INTO rocket VALUES ('1959 ALP','1959.02.17','15:55','Vanguard','T-1','LC1','Vanguard','Vanguard','USA','Cape Canaveral',1,5);
INSERT INTO payloads VALUES ('1959 ALP 1','Vanguard 2','SLV-4','S00011','Ref',7,5);
COMMIT;
CREATE INDEX rockindex ON rocket (LaunchVehicle);
CREATE INDEX payloadindex ON payloads (Payload);
CREATE INDEX alternatenameindex ON payloads (Originalname);
