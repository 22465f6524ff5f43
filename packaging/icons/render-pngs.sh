#!/usr/bin/env bash
# Draws the PNG sizes and the Windows icon of varmok.svg again after it changes
# (rsvg-convert from librsvg2-bin, convert from ImageMagick); the results are kept in git.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" varmok.svg -o "varmok-$size.png"
done
convert varmok-16.png varmok-32.png varmok-48.png varmok-256.png varmok.ico
