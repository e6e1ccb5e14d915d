#!/usr/bin/env bash
# The database exports of the 2020 sample table as whole skyledger-cli processes, median of runs,
# against their targets: export-sql and export-sqlite <= 200 ms, export-xlsx <= 500 ms.
# Uses build/release (bench/run.sh builds it); run alone with a built release.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

CLI="build/release/src/cli/skyledger-cli"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"
[ -x "$CLI" ] || cmake --build build/release --target skyledger-cli >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$CLI" --home "$WORK/home" import data/sample/skyledger.txt --satcat data/sample/satcat.txt >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds of one whole process, measured RUNS times after one warm-up run.
median_ms() {
    "$@" >/dev/null </dev/null
    for _ in $(seq "$RUNS"); do
        local t0 t1
        t0=$(date +%s%N)
        "$@" >/dev/null </dev/null
        t1=$(date +%s%N)
        echo $(((t1 - t0) / 1000))
    done | median | awk '{ printf "%.1f", $1 / 1000 }'
}

printf '\n== database exports of the 2020 table, whole processes, median of %s runs\n' "$RUNS"
while read -r command file target; do
    ms=$(median_ms "$CLI" --home "$WORK/home" "$command" "$WORK/$file")
    verdict=$(awk -v m="$ms" -v t="$target" 'BEGIN { print (m <= t) ? "ok" : "MISSED" }')
    printf '  %-16s %8s ms   target <= %s ms: %s\n' "$command" "$ms" "$target" "$verdict"
done <<'LIST'
export-sql launches.sql 200
export-sqlite launches.sqlite 200
export-xlsx launches.xlsx 500
LIST
