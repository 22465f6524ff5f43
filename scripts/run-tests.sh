#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and runs the test suite.
#   scripts/run-tests.sh          # the normal suite (build/)
#   scripts/run-tests.sh --all    # then the Debian package (scripts/check-package.sh), and the
#                                 # whole suite once more under AddressSanitizer and
#                                 # UBSan (build-asan/), and each fuzz target for a minute
#                                 # (build-fuzz/); VARMOK_FUZZ_SECONDS changes the minute
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all=no
case "${1:-}" in
    --all) all=yes ;;
    "") ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run-tests.sh: unknown option: $1 (try --help)" >&2; exit 2 ;;
esac
start=$(date +%s)
step() { echo "== $1 ($(( $(date +%s) - start )) s)"; }
"$root/scripts/install-deps.sh"
step "build"
"$root/scripts/build.sh"
"$root/scripts/check-format.sh"
step "tests"
(cd "$root/build" && "$root/scripts/ctest-suite.sh")
if [ "$all" = yes ]; then
    step "the Debian package: built, installed, run, removed"
    "$root/scripts/check-package.sh"
    step "tests under AddressSanitizer and UBSan"
    "$root/scripts/sanitize.sh"
    step "fuzzing"
    "$root/scripts/fuzz.sh" all "${VARMOK_FUZZ_SECONDS:-60}"
fi
step "done"
