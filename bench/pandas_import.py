#!/usr/bin/env python3
"""The launch-log import done the way a pandas user would write it: the yardstick for
skyledger-cli's import in bench/run.sh.

Reads the fixed-column launch log (column starts from its '#' header line), carries each
launch's date, time, success and vehicle over to the lines of its further payloads, drops
repeated catalogue numbers, gives each record a launcher family, nation and spaceport from
short prefix tables, merges the satellite catalogue (status, re-entry date, period, orbit
split into perigee, apogee and inclination) and saves the table.

usage: pandas_import.py LOG SATCAT [--out FILE.pkl] [--time]
"""

import argparse
import io
import re
import sys
import time

import numpy as np
import pandas as pd

ENCODING = "cp1252"
DEFAULT_STARTS = [1, 14, 35, 56, 87, 113, 122, 145, 161, 182, 187]
COLUMNS = ["launch", "datetime", "cospar", "payload", "orginal", "satcat", "lv", "lvnum",
           "site", "code", "ref"]

# A short stand-in for the full launcher rules: first match by prefix of the vehicle name.
FAMILIES = [
    ("SOYUZ", "Soyuz", "Russia"), ("VOSKHOD", "Soyuz", "Russia"), ("VOSTOK", "Vostok", "Russia"),
    ("MOLNIYA", "Molniya", "Russia"), ("SPUTNIK", "Sputnik", "Russia"),
    ("KOSMOS", "Kosmos", "Russia"), ("TSIKLON", "Tsiklon", "Russia"),
    ("PROTON", "Proton", "Russia"), ("ZENIT", "Zenit", "Ukraine"), ("DNEPR", "Dnepr", "Russia"),
    ("ROKOT", "Rokot", "Russia"), ("SPACE SHUTTLE", "Shuttle", "USA"),
    ("FALCON", "Falcon", "USA"), ("ATLAS", "Atlas", "USA"), ("THOR", "Thor", "USA"),
    ("DELTA", "Delta", "USA"), ("TITAN", "Titan", "USA"), ("SCOUT", "Scout", "USA"),
    ("PEGASUS", "Pegasus", "USA"), ("MINOTAUR", "Minotaur", "USA"),
    ("ELECTRON", "Electron", "USA"), ("ARIANE", "Ariane", "Europe"), ("VEGA", "Vega", "Europe"),
    ("CHANG ZHENG", "Chang Zheng", "China"), ("PSLV", "PSLV", "India"),
    ("GSLV", "GSLV", "India"), ("H-I", "H-II", "Japan"), ("M-", "Mu", "Japan"),
]
SPACEPORTS = {
    "NIIP-53": "Plesetsk", "GIK-1": "Plesetsk", "NIIP-5": "Baikonur", "GIK-5": "Baikonur",
    "CC": "Cape Canaveral", "KSC": "Cape Canaveral", "V": "Vandenberg", "VS": "Vandenberg",
    "CSG": "Kourou", "XSC": "Xichang", "JQ": "Jiuquan", "TYSC": "Taiyuan",
    "WEN": "Wenchang", "GTsP-4": "Kapustin Yar", "TNSC": "Tanegashima",
    "KASC": "Uchinoura", "SHAR": "Sriharikota", "WI": "Wallops", "MARS": "Wallops",
    "PA": "Palmachim", "SEM": "Semnan", "MAHIA": "Mahia", "VOST": "Vostochniy",
}


def read_launch_log(path):
    with open(path, encoding=ENCODING, newline="") as f:
        lines = f.read().splitlines()
    header = next((line for line in lines[1::-1] if "#" in line), None)
    starts = [i for i, c in enumerate(header) if c == "#"][:11] if header else \
        [p - 1 for p in DEFAULT_STARTS]
    colspecs = list(zip(starts, starts[1:] + [None]))
    body = "\n".join(line for line in lines if not line.startswith("#"))
    df = pd.read_fwf(io.StringIO(body), colspecs=colspecs, names=COLUMNS, dtype=str,
                     keep_default_na=False, header=None)
    return df


def carry_launch_data(df):
    continuation = df["launch"].eq("")
    # Date, time and success belong to the launch: its first line gives them to the others.
    text = df["datetime"].where(~continuation)
    df["date_text"] = text.str[:11].ffill()
    df["time_text"] = text.str[12:].str.strip().ffill().fillna("")
    # "S" and "U" count as success, "F" as failure; other codes keep the launch's value.
    success = df["code"].map({"S": True, "U": True, "F": False})
    df["success"] = success.where(success.notna() | continuation, False).ffill().astype(bool)

    df = df[df["satcat"].ne(df["satcat"].shift())].copy()

    for column in ["lv", "lvnum", "site", "ref"]:
        df[column] = df[column].replace("", np.nan).ffill().fillna("")
    for column in ["lv", "lvnum"]:
        df[column] = df[column].str.replace("*", "", regex=False)

    df["launch_date"] = pd.to_datetime(df["date_text"], format="%Y %b %d", errors="coerce")
    df["year"] = df["date_text"].str.split().str[0]
    t = df["time_text"].str.ljust(4, "0")
    df["time"] = t.str[:2] + ":" + t.str[2:4]
    return df.drop(columns=["datetime", "code"])


def classify(df):
    # One regex pass; the alternation keeps the table's order, so the first prefix wins.
    pattern = "^(" + "|".join(re.escape(prefix) for prefix, _, _ in FAMILIES) + ")"
    prefix = df["lv"].str.upper().str.extract(pattern, expand=False)
    df["family"] = prefix.map({p: f for p, f, _ in FAMILIES}).fillna("UNK")
    df["nation"] = prefix.map({p: n for p, _, n in FAMILIES}).fillna("")
    df["model"] = df["lv"].where(prefix.notna(), "UNK")
    df["spaceport"] = df["site"].str.split().str[0].map(SPACEPORTS).fillna("")
    return df


def read_catalogue(path):
    sat = pd.read_fwf(path, encoding=ENCODING, header=None, dtype=str, keep_default_na=False,
                      colspecs=[(2, 8), (114, 131), (131, 142), (163, 173), (175, 245)],
                      names=["number", "status", "reentry_text", "period", "orbit_text"])
    sat["satcat"] = "S" + sat["number"]
    return sat.drop(columns="number").drop_duplicates("satcat")


def merge_catalogue(df, sat):
    df["satcat"] = df["satcat"].str.strip()
    df = df.merge(sat, on="satcat", how="left")
    for column in ["status", "reentry_text", "period", "orbit_text"]:
        df[column] = df[column].fillna("")
    df["inorbit"] = df["status"].str.startswith("In ") | (
        df["status"].ne("") & df["reentry_text"].eq(""))
    df["reentry"] = pd.to_datetime(df["reentry_text"].where(~df["inorbit"]),
                                   format="%Y %b %d", errors="coerce")
    df["period"] = df["period"].where(df["period"].eq(""), df["period"].str.rjust(7))

    orbit = df["orbit_text"].str.replace(r"\s+", " ", regex=True)
    df["orbit"] = orbit.str[:30]
    parts = orbit.str.split("x", n=2, expand=True).reindex(columns=[0, 1, 2])
    single = parts[2].isna()
    number = lambda s: pd.to_numeric(s.str.strip(), errors="coerce").fillna(0)
    df["peri"] = number(parts[0]).astype(int)
    df["apo"] = number(parts[1].where(~single)).astype(int)
    df["inkl"] = number(parts[2].fillna(parts[1]))
    return df.drop(columns=["reentry_text", "orbit_text"])


def name_list(series):
    values = series.drop_duplicates()
    values = values[~values.str.upper().duplicated()]
    return sorted(values, key=str.upper)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("log")
    parser.add_argument("satcat")
    parser.add_argument("--out", help="save the merged table here (pickle)")
    parser.add_argument("--time", action="store_true",
                        help="print the time of the job itself (without start-up) to stderr")
    args = parser.parse_args()
    start = time.perf_counter()

    df = classify(carry_launch_data(read_launch_log(args.log)))
    df = merge_catalogue(df, read_catalogue(args.satcat))
    lists = {name: name_list(df[name]) for name in ["family", "model", "nation", "spaceport"]}
    lists["status"] = name_list(df["status"].str.strip())
    errors = df.loc[df["launch_date"].isna(), "date_text"]
    if args.out:
        df.to_pickle(args.out)
    print(f"{len(df)} Entrys (Payloads) were processed.")
    if len(errors):
        print(f"{len(errors)} lines without a readable date", file=sys.stderr)
    if args.time:
        print(f"job {1000 * (time.perf_counter() - start):.1f} ms", file=sys.stderr)


if __name__ == "__main__":
    main()
