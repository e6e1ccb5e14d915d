#!/usr/bin/env bash
# Set-up, build, and the program on the bundled sample data: the first run imports the 2020
# launch log with the catalogue into the common folder, then the desktop program starts on it
# (without a display the table's status and first rows are printed instead).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cli=build/release/src/cli/skyledger-cli
home=${SKYLEDGER_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Tarnwerk/skyledger}
mkdir -p "$home"
if [ ! -f "$home/launch.ldbf" ]; then
  [ -f "$home/satcat.txt" ] || cp data/sample/satcat.txt "$home/satcat.txt"
  [ -f "$home/skyledger.txt" ] || cp data/sample/skyledger.txt "$home/skyledger.txt"
  "$cli" --home "$home" import "$home/skyledger.txt"
fi
echo "Common folder: $home"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/gui/skyledger --home "$home"
fi
echo "No display found; the table on the terminal:"
"$cli" --home "$home" status
# --first asks for the rows shown: cutting a longer listing short would end the command line
# on a broken pipe.
"$cli" --home "$home" --first 20 list --header --fields 0,1,2,3,5,8,13,16,17 | column -t -s $'\t'
