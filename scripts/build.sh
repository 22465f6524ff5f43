#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors when CI is set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DVARMOK_WERROR=$werror "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
