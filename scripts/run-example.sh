#!/usr/bin/env bash
# Installs what is missing, builds, and reads the example stack of thirty exam sheets on the
# simulated reader, the operator's answers taken from examples/exam/answers.txt; then shows the
# data file and the reject file the run wrote (kept in build/example/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exam="$root/examples/exam"
out="$root/build/example"
mkdir -p "$out"
rm -f "$out/SINAV.dat" "$out/SINAV.dat.hat"
"$root/build/src/cli/varmok-cli" read --home "$exam" --layout SINAV --data "$out/SINAV" \
    --stack "$exam/stack" --answers "$exam/answers.txt" \
    --transcript "$out/transcript.jsonl" --journal "$out/journal.txt"
echo
echo "== $out/SINAV.dat (windows-1254, shown in UTF-8)"
iconv -f WINDOWS-1254 -t UTF-8 "$out/SINAV.dat"
echo "== $out/SINAV.dat.hat (rejected sheets)"
iconv -f WINDOWS-1254 -t UTF-8 "$out/SINAV.dat.hat"
