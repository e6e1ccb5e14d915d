#!/usr/bin/env bash
# Screenshots of the desktop program under a real window manager, at 1280x800 and at scale 2
# (2560x1600, QT_SCALE_FACTOR=2): starts Xvfb (on a display number it picks itself) and openbox,
# imports the bundled sample into a temporary common folder, runs gui_desktop_screenshots, and
# stops both by their process ids.
#   tools/screenshots.sh [BUILD_DIR] [OUTDIR]     (defaults: build/dev-asan, build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev-asan}
out=${2:-$root/build/screenshots}
mkdir -p "$out"
home=$(mktemp -d)
xvfb_pid=""; wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

"$build/src/cli/skyledger-cli" --home "$home" import "$root/data/sample/skyledger.txt" \
  --satcat "$root/data/sample/satcat.txt" >/dev/null

shoot() { # SCREEN SCALE SUBFOLDER
  local fifo display
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  read -r display <"$fifo"; rm -f "$fifo"
  DISPLAY=":$display" openbox --sm-disable 2>/dev/null &
  wm_pid=$!
  for _ in $(seq 100); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  mkdir -p "$out/$3"
  rm -f "$home/skyledger.ini"
  DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$2 ASAN_OPTIONS=detect_leaks=0 \
    "$build/tests/gui_desktop_screenshots" --home "$home" "$out/$3"
  kill "$wm_pid" "$xvfb_pid"; wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wm_pid=""; xvfb_pid=""
}
shoot 1280x800 1 1280x800
shoot 2560x1600 2 scale2
echo "screenshots in $out"
