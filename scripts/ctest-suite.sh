#!/usr/bin/env bash
# Runs the test suite of the build folder it is started in; extra arguments go to ctest.
# The tests on SANE's own test scanners run last, and again when they fail, up to four times:
# SANE's test backend cancels its reader thread in sane_cancel, and a thread cancelled inside
# malloc now and then hangs the process (under the sanitizers twice running in one CI run). They
# take seconds, so two minutes a try is ample. A fault of ours fails every time and still fails the
# suite.
set -euo pipefail
sane='^test_scanner'
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" -E "$sane" "$@"
ctest --output-on-failure --timeout 120 --repeat until-pass:4 -R "$sane" "$@"
