#!/usr/bin/env bash
# Pictures of the layout designer for the README: the example layout with a field chosen, "try
# it" with a few marks, and the wizard. Runs under Xvfb; the pictures go to docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" -j2 --target varmok-designer-screenshots
xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/src/designer/varmok-designer-screenshots" \
    --layout "$root/examples/exam/SINAV.fmt" --out "$root/docs"
