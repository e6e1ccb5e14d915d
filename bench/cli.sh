#!/usr/bin/env bash
# skyledger-cli as whole processes on the 2020 log, side by side in one run: the import against
# the pandas script and a C program that only reads both files, its peak memory, the record-file
# load ("status"), and a chart picture. Prints medians and the ratios against the targets.
# usage: bench/cli.sh [BUILD]   (default build/release; bench/run.sh builds it)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BUILD="${1:-build/release}"
CLI_BIN="$BUILD/src/cli/skyledger-cli"
LOG="data/sample/skyledger.txt"
SATCAT="data/sample/satcat.txt"
RUNS="${SKYLEDGER_BENCH_RUNS:-15}"
PYTHON="${PYTHON:-python3}"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cc -O2 -o "$WORK/count_lines" bench/count_lines.c

IMPORT=("$CLI_BIN" --home "$WORK/home" import "$LOG" --satcat "$SATCAT")
PANDAS=("$PYTHON" bench/pandas_import.py "$LOG" "$SATCAT" --out "$WORK/launch.pkl")
READER=("$WORK/count_lines" "$LOG" "$SATCAT")
STATUS=("$CLI_BIN" --home "$WORK/home" status)
CHART=("$CLI_BIN" --home "$WORK/home" chart-year --png "$WORK/year.png")

"${IMPORT[@]}" >/dev/null
HAVE_PANDAS=1
"$PYTHON" -c 'import pandas' 2>/dev/null || HAVE_PANDAS=0

# Median wall-clock milliseconds of a command, runs interleaved with the others by the caller.
declare -A TIMES
time_once() {
    local name="$1"
    shift
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    TIMES[$name]+="$(((t1 - t0) / 1000)) "
}
# The same import into a new, empty home each time: no old files to replace, so the difference to
# the import above is what the safe replacement (a temporary file renamed over the old one) costs.
fresh=0
for _ in $(seq "$RUNS"); do
    time_once import "${IMPORT[@]}"
    fresh=$((fresh + 1))
    time_once fresh "$CLI_BIN" --home "$WORK/fresh$fresh" import "$LOG" --satcat "$SATCAT"
    time_once reader "${READER[@]}"
    time_once status "${STATUS[@]}"
    time_once chart "${CHART[@]}"
    [ "$HAVE_PANDAS" = 1 ] && time_once pandas "${PANDAS[@]}"
done
ms() { tr ' ' '\n' <<<"${TIMES[$1]}" | grep . | median | awk '{ printf "%.2f", $1 / 1000 }'; }

RSS_KB=$( (/usr/bin/time -f '%M' "${IMPORT[@]}" >/dev/null) 2>&1 | tail -1)
QT_LIBS=$(ldd "$CLI_BIN" | grep -c 'libQt\|libicu\|libfontconfig\|libX11' || true)

IMPORT_MS=$(ms import)
READER_MS=$(ms reader)
STATUS_MS=$(ms status)
CHART_MS=$(ms chart)
echo "skyledger-cli as whole processes, median of $RUNS interleaved runs (a shared machine: compare within one run)"
printf '  import of the 2020 log and catalogue   %8.2f ms\n' "$IMPORT_MS"
printf '  C program reading both files           %8.2f ms   import / reader = %.1f x (target <= 4 x)\n' \
    "$READER_MS" "$(awk -v a="$IMPORT_MS" -v b="$READER_MS" 'BEGIN { print a / b }')"
FRESH_MS=$(ms fresh)
printf '  import into a new home (nothing replaced) %5.2f ms   / reader = %.1f x; replacing the old files costs %.2f ms\n' \
    "$FRESH_MS" "$(awk -v a="$FRESH_MS" -v b="$READER_MS" 'BEGIN { print a / b }')" \
    "$(awk -v a="$IMPORT_MS" -v b="$FRESH_MS" 'BEGIN { print a - b }')"
if [ "$HAVE_PANDAS" = 1 ]; then
    PANDAS_MS=$(ms pandas)
    printf '  pandas script                          %8.2f ms   pandas / import = %.1f x (target >= 20 x)\n' \
        "$PANDAS_MS" "$(awk -v a="$PANDAS_MS" -v b="$IMPORT_MS" 'BEGIN { print a / b }')"
else
    echo "  pandas script                          (python3-pandas is not installed; bench/run.sh installs it)"
fi
printf '  peak RSS of the import                 %8.1f MB   (target <= 16 MB)\n' "$(awk -v k="$RSS_KB" 'BEGIN { print k / 1024 }')"
printf '  status (record file load)              %8.2f ms   (target <= 10 ms)\n' "$STATUS_MS"
printf '  chart-year --png (loads the renderer)  %8.2f ms\n' "$CHART_MS"
printf '  Qt, ICU, X11 and fontconfig libraries linked into skyledger-cli: %s\n' "$QT_LIBS"
