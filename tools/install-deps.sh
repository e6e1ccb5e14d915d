#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libpcre2-dev libcurl4-openssl-dev libxlsxwriter-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3 python3-pandas fonts-dejavu-core openssl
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
