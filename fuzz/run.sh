#!/usr/bin/env bash
# Builds the fuzz programs (preset "fuzz": clang, libFuzzer, AddressSanitizer, UBSan) and runs them
# one after the other, each for SECONDS (default 60).
#
#   fuzz/run.sh [SECONDS] [TARGET...]        targets: launchlog catalogue recordfile settings
#                                                      script delimiters selection (default: all)
#
# Each starts from its committed seeds (fuzz/corpus/TARGET) and the crash fixtures of the tests
# (tests/data/fuzz/TARGET), and keeps what it learns in build/fuzz/corpus/TARGET for the next run.
# A finding (crash, sanitizer report, broken check, timeout, memory blow-up) is written to
# build/fuzz/findings/TARGET/ and makes the script fail after all targets have run; minimise it
# with `build/fuzz/fuzz/fuzz_TARGET -minimize_crash=1 -runs=100000 FILE`. FUZZ_FLAGS adds libFuzzer
# options, e.g. FUZZ_FLAGS=-runs=1000000 to stop each target after a million inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(launchlog catalogue recordfile settings script delimiters selection)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
case $seconds in '' | *[!0-9]*) echo "fuzz/run.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;; esac
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "fuzz/run.sh: no fuzz target '$t' (${all[*]})" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

if symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t
  findings=build/fuzz/findings/$t
  log=build/fuzz/findings/$t.log
  mkdir -p "$work" "$findings"
  seeds=(fuzz/corpus/"$t")
  [ -d tests/data/fuzz/"$t" ] && seeds+=(tests/data/fuzz/"$t")
  # Inputs a little larger than the seeds; beyond that they cost time, not paths.
  options=()
  case $t in
    settings | script) options=(-max_len=2048 -dict=fuzz/dict/ini.dict) ;;
    recordfile) options=(-max_len=4160) ;;
    delimiters) options=(-max_len=64) ;;
    selection) options=(-max_len=256) ;;
  esac
  # One process at a time: the machine's cores are shared.
  status=0
  build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${options[@]}" ${FUZZ_FLAGS:-} -artifact_prefix="$findings/" "$work" "${seeds[@]}" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$t: ${runs:-?} executions in $(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log") s, no finding"
  else
    echo "fuzz_$t: FINDING after ${runs:-?} executions (exit $status); input in $findings/, log $log:" >&2
    grep -E -A25 '^==[0-9]+==ERROR|runtime error|fuzz check failed|ALARM|deadly signal|out-of-memory' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz/run.sh: findings in ${failed[*]}" >&2
  exit 1
fi
