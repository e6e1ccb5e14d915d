#!/usr/bin/env bash
# Renders data/desktop/skyledger.svg into the PNG sizes of the hicolor icon theme
# (data/desktop/icons/NxN/skyledger.png). Run after changing the SVG; needs rsvg-convert
# (Debian package librsvg2-bin). The PNGs are kept in the repository, so a build needs neither.
set -euo pipefail
cd "$(dirname "$0")/../data/desktop"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" skyledger.svg -o "icons/${size}x${size}/skyledger.png"
done
