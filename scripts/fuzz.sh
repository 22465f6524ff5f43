#!/usr/bin/env bash
# Builds one libFuzzer target with clang, ASan and UBSan into build-fuzz/ and runs it for
# SECONDS on a corpus seeded from the examples and the test data. Exits non-zero on a finding;
# the input that found it is left in build-fuzz/findings/TARGET/.
#   scripts/fuzz.sh fuzz_layout 600
# Targets: fuzz_layout fuzz_sheet_file fuzz_settings fuzz_reader_conf fuzz_earlier_records
#          fuzz_page_reader
#   scripts/fuzz.sh all 60          # each target in turn
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?target}
seconds=${2:-60}
if [ "$target" = all ]; then
    for t in fuzz_layout fuzz_sheet_file fuzz_settings fuzz_reader_conf fuzz_earlier_records \
             fuzz_page_reader; do
        echo "== $t, $seconds s"
        log="$root/build-fuzz/$t.log"
        mkdir -p "$root/build-fuzz"
        if ! "$0" "$t" "$seconds" >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "fuzz: finding in $t (the input is in build-fuzz/findings/$t/)" >&2
            exit 1
        fi
        grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true
    done
    exit 0
fi
build="$root/build-fuzz"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DVARMOK_FUZZ=ON -DVARMOK_BUILD_TESTS=OFF -DVARMOK_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "$target" >/dev/null

# Seeds: every file of the kind the target reads.
seeds="$build/seeds/$target"
rm -rf "$seeds"
mkdir -p "$seeds"
case $target in
    fuzz_layout) cp "$root"/examples/*/*.fmt "$seeds"/ ;;
    fuzz_sheet_file)
        for f in "$root"/examples/*/sheets/*.sheet "$root"/examples/*/stack/*.sheet \
                 "$root"/tests/data/*/*.sheet; do
            [ -f "$f" ] && cp "$f" "$seeds/$(basename "$(dirname "$f")")-$(basename "$f")"
        done ;;
    fuzz_settings) cp "$root"/examples/*/sekonic.ini "$seeds"/ ;;
    fuzz_reader_conf)
        for f in "$root"/examples/*/stack/reader.conf "$root"/tests/data/*/reader.conf; do
            [ -f "$f" ] && cp "$f" "$seeds/$(basename "$(dirname "$f")").conf"
        done ;;
    fuzz_earlier_records) ;;
    fuzz_page_reader) ;;  # page files of each format: fuzz/seeds/fuzz_page_reader/
    *) echo "unknown target: $target" >&2; exit 2 ;;
esac
[ -d "$root/fuzz/seeds/$target" ] && cp "$root/fuzz/seeds/$target"/* "$seeds"/

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export TMPDIR=${TMPDIR:-/tmp}
"$build/fuzz/$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/"
