#!/usr/bin/env bash
# Renders the program's icon at the sizes desktops look for. Run again after
# changing inkwarden.svg (needs rsvg-convert, from Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" inkwarden.svg -o "inkwarden-$size.png"
done
