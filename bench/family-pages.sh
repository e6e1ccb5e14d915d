#!/usr/bin/env bash
# The whole launcher family site of the real 2020 log as one skyledger-cli process: without
# pictures (target 5 s) and with every section and picture (target 30 s), the median of several
# runs with the processor time beside the wall clock. SKYLEDGER_BENCH_RUNS sets the runs
# (default 5); SKYLEDGER_BENCH_BUILD another build folder that holds src/cli/skyledger-cli.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

BUILD="${SKYLEDGER_BENCH_BUILD:-build/release}"
DATA="../shared/data"
[ -d "$DATA" ] || DATA="../../shared/data"
LOG="${SKYLEDGER_BENCH_LOG:-$DATA/skyledger-2020.txt}"
SATCAT="${SKYLEDGER_BENCH_SATCAT:-$DATA/satcat.txt}"
RUNS="${SKYLEDGER_BENCH_RUNS:-5}"

[ -f "$LOG" ] && [ -f "$SATCAT" ] || { echo "the 2020 log and the catalogue are not at $LOG, $SATCAT" >&2; exit 1; }

if [ -z "${SKYLEDGER_BENCH_BUILD:-}" ]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLEDGER_BUILD_TESTS=OFF >/dev/null
    cmake --build "$BUILD" --target skyledger-cli >/dev/null
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$WORK}"
CLI=("$BUILD/src/cli/skyledger-cli" --home "$WORK/home" --now 2020-02-29)
"${CLI[@]}" import "$LOG" --satcat "$SATCAT" >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Wall-clock and processor seconds (user + system) of one run, in a fresh site folder.
once() {
    rm -rf "$WORK/site" && mkdir "$WORK/site"
    local TIMEFORMAT='%R %U %S'
    { time "${CLI[@]}" family-pages "$WORK/site/startlisten.shtml" --columns 1,2,5,14,0 "$@" >/dev/null; } 2>&1 |
        awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }'
}

report() {
    local name="$1" target="$2"
    shift 2
    local results
    results="$(for _ in $(seq "$RUNS"); do once "$@"; done)"
    local wall cpu
    wall="$(cut -d' ' -f1 <<<"$results" | median)"
    cpu="$(cut -d' ' -f2 <<<"$results" | median)"
    printf '%-16s median %6.2f s wall, %6.2f s processor (target %s s, %d runs, %d files)\n' \
        "$name" "$wall" "$cpu" "$target" "$RUNS" "$(ls "$WORK/site" | wc -l)"
}

report "no pictures" 5 --no-charts
report "all pictures" 30 --charts submodel-years,year-stats,submodel,payloads-submodel,success-year,summarized,xy
