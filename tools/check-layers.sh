#!/usr/bin/env bash
# Core stays free of Qt, and a core module includes only itself and the modules above it.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(base record settings io selection summary report chart net session)
status=0
if grep -rnE '#include\s*<Q' src/core; then
  echo "error: Qt header included under src/core" >&2
  status=1
fi
for i in "${!order[@]}"; do
  module=${order[$i]}
  [ -d "src/core/$module" ] || continue
  for j in "${!order[@]}"; do
    [ "$j" -gt "$i" ] || continue
    below=${order[$j]}
    if grep -rnE "#include\s*\"$below/" "src/core/$module"; then
      echo "error: src/core/$module includes the lower module $below" >&2
      status=1
    fi
  done
done
exit $status
