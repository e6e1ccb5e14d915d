#!/usr/bin/env bash
# The field charts as whole commands (start, load, summary, drawing, PNG) on the 2020 log, against
# the aim of 150 ms each, and the field pages (without pictures) as whole commands for context.
# Medians of SKYLEDGER_BENCH_RUNS runs (default 15). Run from anywhere after a release build
# (bench/run.sh makes one), or give the command line's path as the first argument.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="${1:-$ROOT/build/release/src/cli/skyledger-cli}"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"
DATA="${SKYLEDGER_BENCH_DATA:-$ROOT/data/sample}"

[ -x "$CLI" ] || { echo "no command line at $CLI (cmake --build build/release --target skyledger-cli)" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK"
"$CLI" --home "$WORK" import "$DATA/skyledger.txt" --satcat "$DATA/satcat.txt" >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# name, aim in ms (0: none), then the command's arguments. Prints the median wall-clock time and,
# beside it, the median CPU time (user + system): on a busy machine the wall clock also counts
# the time spent waiting for a processor.
measure() {
    local name="$1" aim="$2"
    shift 2
    "$CLI" --home "$WORK" "$@" >/dev/null # warm-up, and a failing command stops the script
    : >"$WORK/times"
    for _ in $(seq "$RUNS"); do
        local t0 t1
        t0=$(date +%s%N)
        /usr/bin/time -f "%U %S" -o "$WORK/cpu" "$CLI" --home "$WORK" "$@" >/dev/null
        t1=$(date +%s%N)
        echo "$(((t1 - t0) / 1000)) $(awk '{ print ($1 + $2) * 1000000 }' "$WORK/cpu")" >>"$WORK/times"
    done
    local ms cpu
    ms=$(cut -d' ' -f1 "$WORK/times" | median | awk '{ printf "%.1f", $1 / 1000 }')
    cpu=$(cut -d' ' -f2 "$WORK/times" | median | awk '{ printf "%.0f", $1 / 1000 }')
    local verdict=""
    if [ "$aim" != 0 ]; then
        verdict=$(awk -v m="$ms" -v a="$aim" 'BEGIN { print (m <= a ? "ok" : "MISSED") }')
        verdict="  aim <= $aim ms: $verdict"
    fi
    printf '  %-34s %8s ms (cpu %4s ms)%s\n' "$name" "$ms" "$cpu" "$verdict"
}

echo "== load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
echo "== field charts as PNG, whole commands, median of $RUNS runs"
measure "chart-year (a date chart, for comparison)" 0 chart-year --png "$WORK/c.png"
measure "status (start and load only)" 0 status
for field in 13 15 16; do
    measure "chart-field pie --field $field" 150 chart-field --png "$WORK/c.png" --field "$field" --kind pie
    measure "chart-field bars --field $field" 150 chart-field --png "$WORK/c.png" --field "$field" --kind bars --success-stats
    for kind in 0 3 5; do
        measure "chart-field-date $kind --field $field" 150 chart-field-date --png "$WORK/c.png" --field "$field" --kind "$kind"
    done
    measure "chart-payloads-field --field $field" 150 chart-payloads-field --png "$WORK/c.png" --field "$field"
    measure "chart-success-fields --field $field" 150 chart-success-fields --png "$WORK/c.png" --field "$field"
done
measure "chart-two-dim 15 x 16" 150 chart-two-dim --png "$WORK/c.png" --row-field 15 --column-field 16
measure "chart-two-dim 15 x 13 bars" 150 chart-two-dim --png "$WORK/c.png" --row-field 15 --column-field 13 --kind bars

echo "== field pages without pictures, whole commands (the page itself: skyledger_field_bench)"
measure "summary-field-html --field 13" 0 summary-field-html "$WORK/f.html" --field 13 --success-stats
measure "payloads-field-html --field 13" 0 payloads-field-html "$WORK/p.html" --field 13 --success-stats
measure "summary-year-field-html --field 13" 0 summary-year-field-html "$WORK/y.html" --field 13 --success-stats
