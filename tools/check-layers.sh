#!/usr/bin/env bash
# Core stays free of Qt, and a core module includes only itself and the modules above it. The
# faces keep their order too: the chart renderer knows neither the desktop program nor the
# command line, the command line knows no desktop program, and the table model no dialog.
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
gui_folders='(binding|dialogs|menus|model)/|mainwindow\.h|commandhost\.h|guihelpers\.h|help\.h|settingsfile\.h'
if grep -rnE "#include\s*\"(cli/|${gui_folders})" src/render; then
  echo "error: the chart renderer includes the desktop program or the command line" >&2
  status=1
fi
if grep -rnE "#include\s*\"(${gui_folders})" src/cli; then
  echo "error: the command line includes the desktop program" >&2
  status=1
fi
if grep -rnE "#include\s*\"(dialogs|menus)/" src/gui/model; then
  echo "error: the table model includes a dialog" >&2
  status=1
fi
exit $status
