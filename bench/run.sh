#!/usr/bin/env bash
# Release build, core benchmarks, then the import as a whole process against a plain pandas
# script doing the same job. Run from anywhere; extra arguments go to skyledger_bench
# (for example --benchmark_filter=Import).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

BUILD="build/release"
LOG="data/sample/skyledger.txt"
SATCAT="data/sample/satcat.txt"
RUNS="${SKYLEDGER_BENCH_RUNS:-10}"

say() { printf '\n== %s\n' "$*"; }

# Installs Debian packages that are missing, when we may; otherwise says what to install.
need_packages() {
    local missing=()
    for pkg in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" = "install ok installed" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then sudo="sudo"; else
            echo "missing packages: ${missing[*]} (apt-get install them as root)" >&2
            return 1
        fi
    fi
    echo "installing ${missing[*]}"
    # A fresh machine may not have the package lists yet.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
        { $sudo apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

need_packages cmake ninja-build g++ libbenchmark-dev

# The first python3 that has pandas; Debian's own interpreter once python3-pandas is there.
PYTHON=""
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pandas' 2>/dev/null; then
        PYTHON="$(command -v "$candidate")"
        break
    fi
done
if [ -z "$PYTHON" ]; then
    need_packages python3-pandas
    PYTHON=/usr/bin/python3
fi

command -v hyperfine >/dev/null || need_packages hyperfine 2>/dev/null || true

say "build ($BUILD)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYLEDGER_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target skyledger_bench skyledger_gui_bench skyledger_selection_bench skyledger-cli

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

say "core benchmarks (wall-clock medians)"
"$BUILD/bench/skyledger_bench" --benchmark_out="$WORK/bench.json" --benchmark_out_format=json "$@"

say "medians against the targets"
"$PYTHON" - "$WORK/bench.json" <<'EOF'
import json, sys
targets = {"Import/FromFiles": 30.0, "RecordFile/Load": 5.0}
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].split("/min_time")[0]
    ms = b["real_time"] * scale[b["time_unit"]]
    target = targets.get(name)
    verdict = "" if target is None else (f"  target <= {target:g} ms: " + ("ok" if ms <= target else "MISSED"))
    print(f"  {name:28s} {ms:9.3f} ms{verdict}")
EOF

say "wildcard patterns with up to eight \"*\" on the Spaceport field"
"$BUILD/bench/skyledger_selection_bench" --benchmark_filter='Wildcard/Spaceport' \
    --benchmark_out="$WORK/wildcard.json" --benchmark_out_format=json >/dev/null
"$PYTHON" - "$WORK/wildcard.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].split("/min_time")[0]
    ms = b["real_time"]
    print(f"  {name:44s} {ms:9.3f} ms  target <= 50 ms: " + ("ok" if ms <= 50 else "MISSED"))
EOF

say "desktop program (offscreen): table fill with column widths, start to a filled table"
XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$WORK}" "$BUILD/bench/skyledger_gui_bench" --benchmark_out="$WORK/gui.json" \
    --benchmark_out_format=json >/dev/null 2>&1
"$PYTHON" - "$WORK/gui.json" <<'EOF'
import json, sys
targets = {"Gui/FillTableWithWidths": 100.0, "Gui/StartToFilledTable": 1000.0}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = "/".join(b["run_name"].split("/")[:2])
    ms = b["real_time"]
    target = targets.get(name)
    verdict = "" if target is None else (f"  target <= {target:g} ms: " + ("ok" if ms <= target else "MISSED"))
    print(f"  {name:28s} {ms:9.3f} ms{verdict}")
EOF

CLI=("$BUILD/src/cli/skyledger-cli" --home "$WORK/home" import "$LOG" --satcat "$SATCAT")
# The pandas script saves its table too, as the import saves launch.ldbf.
PANDAS=("$PYTHON" bench/pandas_import.py "$LOG" "$SATCAT" --out "$WORK/launch.pkl")

"${CLI[@]}" >/dev/null
"${PANDAS[@]}" >/dev/null

say "whole processes, median of $RUNS runs"
if command -v hyperfine >/dev/null; then
    hyperfine --style basic -N --warmup 2 --runs "$RUNS" --export-json "$WORK/processes.json" \
        -n skyledger-cli "${CLI[*]}" -n pandas "${PANDAS[*]}"
    read -r CLI_MS PANDAS_MS < <("$PYTHON" -c '
import json, sys
r = {x["command"]: x["median"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
print(r["skyledger-cli"], r["pandas"])' "$WORK/processes.json")
else
    time_runs() {
        for _ in $(seq "$RUNS"); do
            local t0 t1
            t0=$(date +%s%N)
            "$@" >/dev/null
            t1=$(date +%s%N)
            echo $(((t1 - t0) / 1000))
        done | median | awk '{ print $1 / 1000 }'
    }
    CLI_MS=$(time_runs "${CLI[@]}")
    PANDAS_MS=$(time_runs "${PANDAS[@]}")
fi

# The pandas job alone, without interpreter start and "import pandas", for context.
JOB_MS=$(for _ in $(seq 5); do "${PANDAS[@]}" --time 2>&1 >/dev/null | awk '/^job/ { print $2 }'; done | median)

awk -v c="$CLI_MS" -v p="$PANDAS_MS" -v j="$JOB_MS" 'BEGIN {
    printf "\n  skyledger-cli import       %9.1f ms\n", c
    printf "  pandas script              %9.1f ms   (its job alone, without start-up: %.1f ms)\n", p, j
    printf "  ratio pandas / skyledger   %9.1f x   (aim: at least 20 x)\n", p / c
}'

bench/exports.sh

say "skyledger-cli as whole processes: import against pandas and a C reader, status, a chart"
PYTHON="$PYTHON" bash bench/cli.sh "$BUILD"
