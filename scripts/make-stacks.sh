#!/usr/bin/env bash
# Builds the example stack (examples/exam/stack) from examples/exam/values.txt, and with
# SHEETS and DIR a benchmark stack of that many sheets, the example values repeated.
#   scripts/make-stacks.sh              # the example stack
#   scripts/make-stacks.sh 10000 DIR    # and a benchmark stack in DIR (must hold no sheets)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$root/build/src/cli/varmok-cli"
[ -x "$cli" ] || "$root/scripts/build.sh"
exam="$root/examples/exam"

rm -f "$exam"/stack/*.sheet
"$cli" synth --layout "$exam/SINAV.fmt" --values "$exam/values.txt" --out "$exam/stack"
# What the operator meets in the example run (examples/exam/answers.txt answers it).
sed -i '1i # Question 4 of the first test is marked twice: kept, the answer typed in.' "$exam/stack/00005.sheet"
sed -i '1i # No booklet type marked: kept, the type typed in.' "$exam/stack/00009.sheet"
sed -i '1i # The student number of sheet 2 again: not recorded twice.' "$exam/stack/00013.sheet"
sed -i '1i # Question 7 of the first test is marked twice: sent to the reject tray.' "$exam/stack/00017.sheet"
# Two sheets the reader itself finds fault with.
sed -i '1i # The reader counted 58 timing lines instead of 60.\nlines 58' "$exam/stack/00021.sheet"
sed -i '1i # Paper jam at the feed sensor.\nstatus 30080001' "$exam/stack/00025.sheet"
cat >"$exam/stack/reader.conf" <<'CONF'
# The reader this stack is read with: a back reading unit and a printer.
model = SR-3500
capabilities = 1010000
CONF

if [ $# -ge 2 ]; then
    sheets=$1
    out=$2
    values=$(mktemp)
    trap 'rm -f "$values"' EXIT
    awk -v n="$sheets" '{ line[NR] = $0 } END { for (i = 0; i < n; i++) print line[i % NR + 1] }' \
        "$exam/values.txt" >"$values"
    "$cli" synth --layout "$exam/SINAV.fmt" --values "$values" --out "$out"
    cp "$exam/stack/reader.conf" "$out/"
fi
