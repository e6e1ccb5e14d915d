#!/usr/bin/env bash
# The cost of replacing the import's files safely (bench/atomic_replace.c) in a temporary folder
# on the file system of the given folder (default: this checkout, where the program's home usually is).
# usage: bench/atomic-replace.sh [FOLDER]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d "${1:-$ROOT}/.atomic-replace.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cc -O2 -o "$WORK/atomic_replace" "$ROOT/bench/atomic_replace.c"
mkdir "$WORK/home"
echo "the six files of an import, one round each way ($(df -T "$WORK" | awk 'NR == 2 { print $2 }'), a shared machine)"
"$WORK/atomic_replace" "$WORK/home" "${SKYLEDGER_BENCH_RUNS:-15}"
