#!/usr/bin/env bash
# The example exam on paper: prints the thirty forms of examples/exam/values.txt filled in
# pencil, degrades them as a 200-dpi grey scanner with a slightly turned feed would, and reads
# the scans back with varmok-cli read, the operator's answers taken from
# examples/exam/scan-answers.txt. Everything is kept in build/scan-example/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cli="$root/build/src/cli/varmok-cli"
exam="$root/examples/exam"
out="$root/build/scan-example"
rm -rf "$out"
mkdir -p "$out"
cp "$exam/SINAV.fmt" "$exam/sekonic.ini" "$out/"
"$cli" print --layout "$exam/SINAV.fmt" --values "$exam/values.txt" --pencil 1 \
    --out "$out/forms.pdf"
"$cli" degrade --in "$out/forms.pdf" --out "$out/stack/" --dpi 200 --rotate 1.5 --noise 8 \
    --quality 75
# The reader the settings expect: a back reading unit and a printer.
echo "capabilities = 1010000" > "$out/stack/reader.conf"
"$cli" read --home "$out" --layout SINAV --data "$out/SINAV" --stack "$out/stack" \
    --answers "$exam/scan-answers.txt" --journal "$out/journal.txt"
echo
echo "== $out/SINAV.dat (windows-1254, shown in UTF-8)"
iconv -f WINDOWS-1254 -t UTF-8 "$out/SINAV.dat"
