#!/usr/bin/env bash
# The orbit, success, interval and comparison charts as whole skyledger-cli processes on the real
# 2020 log with the catalogue: the median of several runs of each against the 150 ms target.
# Run from anywhere; SKYLEDGER_BENCH_RUNS sets the number of runs (default 15).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

BUILD="build/release"
LOG="${SKYLEDGER_BENCH_LOG:-../shared/data/skyledger-2020.txt}"
SATCAT="${SKYLEDGER_BENCH_SATCAT:-../shared/data/satcat.txt}"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"
TARGET_MS=150

[ -f "$LOG" ] && [ -f "$SATCAT" ] || { echo "the 2020 log and the catalogue are not at $LOG, $SATCAT" >&2; exit 1; }

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLEDGER_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target skyledger-cli >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$WORK}"
CLI=("$BUILD/src/cli/skyledger-cli" --home "$WORK/home" --now 2020-02-29)
"${CLI[@]}" import "$LOG" --satcat "$SATCAT" >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Wall-clock milliseconds of one run of the command line with these arguments.
once() {
    local t0 t1
    t0=$(date +%s%N)
    "${CLI[@]}" "$@" >/dev/null
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
}

COMPARE=(--select-field 15:start:USA --store --restore-table --select-field 15:start:Russia)
CASES=(
    "chart-orbit-classes|chart-orbit-classes --png $WORK/classes.png --parameter 0 --classes 10"
    "chart-orbit-xy|chart-orbit-xy --png $WORK/xy.png --x 1 --y 3"
    "chart-success|chart-success --png $WORK/success.png"
    "chart-trend|chart-trend --png $WORK/trend.png"
    "chart-days-between|chart-days-between --png $WORK/days.png"
    "chart-failures|chart-failures --png $WORK/failures.png"
    "chart-sections|chart-sections --png $WORK/sections.png --sections 10"
    "chart-compare|${COMPARE[*]} chart-compare --png $WORK/compare.png --name1 Russia --name2 USA"
    "chart-compare-success|${COMPARE[*]} chart-compare-success --png $WORK/compare-success.png --name1 Russia --name2 USA"
)

printf 'whole processes on %s, median of %d runs (2 warm-up runs each; the machine may be shared)\n' "$LOG" "$RUNS"
status=0
for case in "${CASES[@]}"; do
    name=${case%%|*}
    read -r -a args <<<"${case#*|}"
    once "${args[@]}" >/dev/null
    once "${args[@]}" >/dev/null
    ms=$(for _ in $(seq "$RUNS"); do once "${args[@]}"; done | median | awk '{ printf "%.1f", $1 / 1000 }')
    verdict=$(awk -v m="$ms" -v t="$TARGET_MS" 'BEGIN { print (m <= t) ? "ok" : "MISSED" }')
    [ "$verdict" = ok ] || status=1
    printf '  %-24s %8s ms   target <= %d ms: %s\n' "$name" "$ms" "$TARGET_MS" "$verdict"
done
exit $status
