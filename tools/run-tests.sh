#!/usr/bin/env bash
# Set-up, sanitizer build and every test. Extra arguments go to ctest (e.g. -L unit, -R Cli).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-layers.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake --preset dev-asan -DSKYLEDGER_WERROR=$werror
cmake --build --preset dev-asan
ctest --preset dev-asan "$@"
