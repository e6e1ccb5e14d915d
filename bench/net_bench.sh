#!/usr/bin/env bash
# Download and import of the 2020 launch log and the catalogue from a server on 127.0.0.1 (the
# tests' fixtureserver.py), against the plain import of the same files; whole skyledger-cli
# processes, median of runs. Aim: the download at most twice the plain import.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

BUILD="${SKYLEDGER_BENCH_BUILD:-build/release}"
LOG="data/sample/skyledger.txt"
SATCAT="data/sample/satcat.txt"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLEDGER_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target skyledger-cli >/dev/null
CLI="$BUILD/src/cli/skyledger-cli"

WORK="$(mktemp -d)"
SERVER=""
cleanup() {
    [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null && wait "$SERVER" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/root/space/log"
cp "$LOG" "$WORK/root/space/log/skyledger.txt"
cp "$SATCAT" "$WORK/root/space/log/satcat.txt"
python3 tests/support/fixtureserver.py --root "$WORK/root" >"$WORK/port" &
SERVER=$!
for _ in $(seq 100); do [ -s "$WORK/port" ] && break; sleep 0.05; done
PORT="$(head -1 "$WORK/port")"
URL="http://127.0.0.1:$PORT/ok/space/log/skyledger.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Milliseconds of each run, one a line; runs alternate with the other command's by the caller.
time_ms() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo "$(((t1 - t0) / 1000))" | awk '{ print $1 / 1000 }'
}

IMPORT=("$CLI" --home "$WORK/import" import "$LOG" --satcat "$SATCAT")
DOWNLOAD=("$CLI" --home "$WORK/download" download --url "$URL")
"${IMPORT[@]}" >/dev/null 2>&1
"${DOWNLOAD[@]}" >/dev/null 2>&1 || { echo "the download failed:" >&2; "${DOWNLOAD[@]}" >&2; exit 1; }

: >"$WORK/import.ms"
: >"$WORK/download.ms"
for _ in $(seq "$RUNS"); do
    time_ms "${IMPORT[@]}" >>"$WORK/import.ms"
    time_ms "${DOWNLOAD[@]}" >>"$WORK/download.ms"
done
IMPORT_MS=$(median <"$WORK/import.ms")
DOWNLOAD_MS=$(median <"$WORK/download.ms")
awk -v i="$IMPORT_MS" -v d="$DOWNLOAD_MS" -v r="$RUNS" 'BEGIN {
    printf "  median of %d runs each, whole skyledger-cli processes\n", r
    printf "  import (log and catalogue from files)      %8.1f ms\n", i
    printf "  download from 127.0.0.1 and import         %8.1f ms\n", d
    printf "  ratio download / import                    %8.2f x   (aim: at most 2 x) %s\n", d / i, (d <= 2 * i ? "ok" : "MISSED")
}'
