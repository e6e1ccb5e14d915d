#!/usr/bin/env bash
# The statistics pages and the complete report as whole skyledger-cli processes on the real 2020
# log with the catalogue: the median of several runs of each against its target (150 ms a page,
# 3 s the complete report with every section and picture).
# Run from anywhere; SKYLEDGER_BENCH_RUNS sets the number of runs (default 15).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

BUILD="build/release"
# Beside the project (../shared/data), or two levels up from a worktree.
DATA="../shared/data"
[ -d "$DATA" ] || DATA="../../shared/data"
LOG="${SKYLEDGER_BENCH_LOG:-$DATA/skyledger-2020.txt}"
SATCAT="${SKYLEDGER_BENCH_SATCAT:-$DATA/satcat.txt}"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"

[ -f "$LOG" ] && [ -f "$SATCAT" ] || { echo "the 2020 log and the catalogue are not at $LOG, $SATCAT" >&2; exit 1; }

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLEDGER_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target skyledger-cli >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$WORK}"
CLI=("$BUILD/src/cli/skyledger-cli" --home "$WORK/home" --now 2020-02-29)
"${CLI[@]}" import "$LOG" --satcat "$SATCAT" >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Wall-clock and processor milliseconds (user + system) of one run of the command line.
once() {
    local TIMEFORMAT='%R %U %S'
    { time "${CLI[@]}" "$@" >/dev/null; } 2>&1 | awk '{ printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000 }'
}

OUT="$WORK/html"
mkdir -p "$OUT"
ALL_SECTIONS=year,month,day,dayinyear,weekday,year-field,field,payloads-year,payloads-field
CASES=(
    "date-stats-html|150|date-stats-html $OUT/dates.html"
    "minmax-html|150|minmax-html $OUT/minmax.html --field 13"
    "two-dim-html|150|two-dim-html $OUT/two.html --row-field 15 --column-field 13"
    "orbit-classes-html|150|orbit-classes-html $OUT/classes.html --classes 10"
    "sections-html|150|sections-html $OUT/sections.html --sections 10"
    "failures-html|150|failures-html $OUT/failures.html"
    "complete-html (all)|3000|complete-html $OUT/complete.html --field 13 --sections $ALL_SECTIONS --pictures success,trend,days,xy"
)

printf 'whole processes on %s, median of %d runs (2 warm-up runs each)\n' "$LOG" "$RUNS"
printf 'on a busy machine the wall-clock time waits for a processor: the processor time says what\n'
printf 'the command itself takes (load average now: %s)\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
status=0
for case in "${CASES[@]}"; do
    name=${case%%|*}
    rest=${case#*|}
    TARGET_MS=${rest%%|*}
    read -r -a args <<<"${rest#*|}"
    once "${args[@]}" >/dev/null
    once "${args[@]}" >/dev/null
    runs=$(for _ in $(seq "$RUNS"); do once "${args[@]}"; done)
    wall=$(awk '{ print $1 }' <<<"$runs" | median)
    cpu=$(awk '{ print $2 }' <<<"$runs" | median)
    verdict=$(awk -v m="$wall" -v t="$TARGET_MS" 'BEGIN { print (m <= t) ? "ok" : "MISSED" }')
    [ "$verdict" = ok ] || status=1
    printf '  %-20s wall %7.1f ms   processor %6.1f ms   target <= %d ms: %s\n' "$name" "$wall" "$cpu" "$TARGET_MS" "$verdict"
done
exit $status
