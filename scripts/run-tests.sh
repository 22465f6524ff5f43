#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and runs every test; then the whole suite
# once more under AddressSanitizer and UBSan (build-asan/), and each fuzz target for a minute
# (build-fuzz/). VARMOK_FUZZ_SECONDS changes the minute.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$(date +%s)
step() { echo "== $1 ($(( $(date +%s) - start )) s)"; }
"$root/scripts/install-deps.sh"
step "build"
"$root/scripts/build.sh"
"$root/scripts/check-format.sh"
step "tests"
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
step "tests under AddressSanitizer and UBSan"
"$root/scripts/sanitize.sh"
step "fuzzing"
"$root/scripts/fuzz.sh" all "${VARMOK_FUZZ_SECONDS:-60}"
step "done"
