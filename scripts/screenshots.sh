#!/usr/bin/env bash
# Pictures of the windowed program for the README: the main window on the example, the open
# settings panel, the window after reading the example stack, and the marks of its last sheet.
# Runs under Xvfb so that no desktop is needed; the pictures go to docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" -j2 --target varmok-screenshots
exam="$root/examples/exam"
QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1400x900x24" \
    "$build/src/gui/varmok-screenshots" --home "$exam" --stack "$exam/stack" \
    --answers "$exam/answers.txt" --layout SINAV --out "$root/docs"
