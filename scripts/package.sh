#!/usr/bin/env bash
# Builds the Debian package into build/: varmok_<version>_amd64.deb (cpack -G DEB), its
# dependencies computed from the programs by dpkg-shlibdeps, and checks it with lintian.
#   scripts/package.sh            # build, package, lintian
#   scripts/package.sh --no-build # package what build/ holds
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
    --no-build) ;;
    "") "$root/scripts/install-deps.sh"; build=yes ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "package.sh: unknown option: $1 (try --help)" >&2; exit 2 ;;
esac
if [ "${build:-no}" = yes ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    [ -f "$root/build/CMakeCache.txt" ] ||
        cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
    # The programs the package holds, the designer when there is one.
    targets=(varmok varmok-cli varmok_package_files)
    if cmake --build "$root/build" --target help | grep ' varmok-designer$' >/dev/null; then
        targets+=(varmok-designer)
    fi
    cmake --build "$root/build" -j "$(nproc)" --target "${targets[@]}"
fi
cd "$root/build"
rm -f varmok_*.deb
cpack -G DEB >/dev/null
deb=$(ls varmok_*.deb)
echo "$root/build/$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
if command -v lintian >/dev/null; then
    # Errors fail the package; the warnings that stay are explained in the README.
    lintian --fail-on error "$deb"
fi
