#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, fuzzing and benchmarking need
# (tools/check-deps.sh checks that a build used nothing else).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libpcre2-dev libcurl4-openssl-dev libxlsxwriter-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3 python3-pandas fonts-dejavu-core
  bsdextrautils # column, for tools/run-sample.sh without a display
  clang libclang-rt-14-dev llvm # the fuzz programs (fuzz/run.sh): libFuzzer and the symbolizer
  libsqlite3-dev # the SQLite database export
  zlib1g-dev # libxlsxwriter's headers include zlib's, which its package does not depend on
  sqlite3 mariadb-server mariadb-client postgresql python3-openpyxl # what the realdb tests load the exports into
  openssl # the net tests' certificate
  xvfb openbox x11-utils # window places under a window manager (ctest -L wm), screenshots
  desktop-file-utils appstream # the installed .desktop file and metainfo (ctest -L install)
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
