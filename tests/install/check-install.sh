#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: both programs,
# the help pages (which the installed program finds), the icon in the hicolor sizes, a valid
# .desktop file and valid AppStream metainfo; then starts the installed desktop program offscreen.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps.sh installs it)"; exit 1; }
done

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAILED: $*"; exit 1; }
for f in bin/skyledger bin/skyledger-cli share/skyledger/help/index.html share/applications/skyledger.desktop \
         share/icons/hicolor/scalable/apps/skyledger.svg; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/skyledger.png" ] || fail "no ${size}x${size} icon"
done
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
desktop-file-validate "$prefix/share/applications/skyledger.desktop"
appstreamcli validate --no-net --explain "$metainfo"

"$prefix/bin/skyledger" --version | grep -q '^skyledger [0-9]' || fail "--version"
help=$("$prefix/bin/skyledger" --help)
grep -q -- "--lang en|de" <<<"$help" || fail "--help has no --lang"
grep -qx "Manual: $prefix/share/skyledger/help/index.html" <<<"$help" || fail "the installed program does not find its help: $help"
"$prefix/bin/skyledger" --lang fr 2>/dev/null && fail "--lang fr accepted"
"$prefix/bin/skyledger-cli" --home "$home" status >/dev/null || fail "skyledger-cli status"

# The installed desktop program starts and keeps running until stopped.
set +e
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$prefix/bin/skyledger" --home "$home" >/dev/null 2>&1
status=$?
set -e
[ "$status" -eq 124 ] || fail "the installed skyledger ended with $status within 3 seconds"
echo "installed and checked in $prefix"
