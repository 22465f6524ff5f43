#!/usr/bin/env bash
# Installs what is missing, builds, and decodes an example sheet.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/build/src/cli/varmok-cli" decode --layout "$root/examples/exam/SINAV.fmt" \
    --sheet "$root/examples/exam/sheets/001-ayse-yilmaz.sheet" --back-unit --double-sided \
    --fixed 4=S101 --counter 5=1
