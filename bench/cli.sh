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
HAVE_PANDAS=0
for candidate in "$PYTHON" /usr/bin/python3; do
    if "$candidate" -c 'import pandas' 2>/dev/null; then
        PYTHON="$candidate"
        HAVE_PANDAS=1
        break
    fi
done
PANDAS=("$PYTHON" bench/pandas_import.py "$LOG" "$SATCAT" --out "$WORK/launch.pkl")

FRESH=("$CLI_BIN" --home "$WORK/fresh" import "$LOG" --satcat "$SATCAT")
declare -A MEDIAN_MS
if command -v hyperfine >/dev/null; then
    # Without a shell between (-N): a shell or a "date" around each run would add about a
    # millisecond to every command, which matters beside the 2-3 ms of the C reader.
    names=(import fresh reader status chart)
    commands=("${IMPORT[*]}" "${FRESH[*]}" "${READER[*]}" "${STATUS[*]}" "${CHART[*]}")
    # The import into a new, empty home each time: no old files to replace, so the difference to
    # the import above is what the safe replacement (a temporary file renamed over the old one) costs.
    prepares=(true "rm -rf $WORK/fresh" true true true)
    if [ "$HAVE_PANDAS" = 1 ]; then
        names+=(pandas)
        commands+=("${PANDAS[*]}")
        prepares+=(true)
    fi
    args=()
    for i in "${!names[@]}"; do
        args+=(-n "${names[$i]}" --prepare "${prepares[$i]}" "${commands[$i]}")
    done
    hyperfine --style none -N --warmup 3 --runs "$RUNS" --export-json "$WORK/cli.json" "${args[@]}" >/dev/null
    while read -r name ms; do
        MEDIAN_MS[$name]=$ms
    done < <(/usr/bin/python3 -c '
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(r["command"], "%.2f" % (r["median"] * 1000))' "$WORK/cli.json")
    HOW="hyperfine, median of $RUNS runs each"
else
    # Median wall-clock milliseconds of each command, runs interleaved.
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
    for _ in $(seq "$RUNS"); do
        time_once import "${IMPORT[@]}"
        rm -rf "$WORK/fresh"
        time_once fresh "${FRESH[@]}"
        time_once reader "${READER[@]}"
        time_once status "${STATUS[@]}"
        time_once chart "${CHART[@]}"
        [ "$HAVE_PANDAS" = 1 ] && time_once pandas "${PANDAS[@]}"
    done
    for name in "${!TIMES[@]}"; do
        MEDIAN_MS[$name]=$(tr ' ' '\n' <<<"${TIMES[$name]}" | grep . | median | awk '{ printf "%.2f", $1 / 1000 }')
    done
    HOW="median of $RUNS interleaved runs, timed with date (hyperfine is not installed; bench/run.sh installs it)"
fi
ms() { echo "${MEDIAN_MS[$1]}"; }

RSS_KB=$( (/usr/bin/time -f '%M' "${IMPORT[@]}" >/dev/null) 2>&1 | tail -1)
QT_LIBS=$(ldd "$CLI_BIN" | grep -c 'libQt\|libicu\|libfontconfig\|libX11' || true)

IMPORT_MS=$(ms import)
READER_MS=$(ms reader)
STATUS_MS=$(ms status)
CHART_MS=$(ms chart)
echo "skyledger-cli as whole processes, $HOW (a shared machine: compare within one run)"
printf '  import of the 2020 log and catalogue   %8.2f ms\n' "$IMPORT_MS"
printf '  C program reading both files           %8.2f ms   import / reader = %.1f x (target <= 4 x)\n' \
    "$READER_MS" "$(awk -v a="$IMPORT_MS" -v b="$READER_MS" 'BEGIN { print a / b }')"
FRESH_MS=$(ms fresh)
printf '  the import into a new home             %8.2f ms   (nothing to replace) / reader = %.1f x; replacing costs %.2f ms\n' \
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
