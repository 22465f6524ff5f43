#!/usr/bin/env bash
# Builds the Debian package, installs it with apt as a user would, runs the installed
# varmok-cli on the installed example and the installed window offscreen for a few seconds,
# and removes the package again. Needs root or sudo; no network (the dependencies are the
# build's own packages).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

"$root/scripts/package.sh" --no-build
deb=$(ls "$root"/build/varmok_*_amd64.deb)
version=$(dpkg-deb --field "$deb" Version)
work=$(mktemp -d)
# apt reads the package as its own unprivileged user.
cp "$deb" "$work/" && chmod 755 "$work" && chmod 644 "$work"/*.deb
cleanup() {
    "${sudo_cmd[@]}" apt-get remove -y -qq --purge varmok >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$work/$(basename "$deb")" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install failed"; }
for f in /usr/bin/varmok /usr/bin/varmok-cli /usr/bin/varmok-designer \
         /usr/libexec/varmok/varmok-pdf-page /usr/share/varmok/exam/SINAV.fmt \
         /usr/share/applications/tr.com.varmok.Varmok.desktop \
         /usr/share/metainfo/tr.com.varmok.Varmok.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/tr.com.varmok.Varmok.svg \
         /usr/share/man/man1/varmok.1.gz /usr/share/man/man1/varmok-cli.1.gz \
         /usr/share/doc/varmok/copyright; do
    [ -e "$f" ] || fail "the package does not install $f"
done

# A user of a fresh account: no program folder yet, no runtime folder.
user_home="$work/home"
mkdir -p "$user_home"
run() { env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$user_home" "$@"; }

[ "$(run varmok-cli --version)" = "varmok-cli $version" ] || fail "varmok-cli --version"
[ "$(run varmok --version)" = "varmok $version" ] || fail "varmok --version"
run varmok-cli --help >/dev/null || fail "varmok-cli --help"
run varmok-cli read --help | grep -q -- '--stack' || fail "varmok-cli read --help"

# The first start makes the program folder and gives it the example layout.
run varmok-cli settings >"$work/settings.json" 2>"$work/stderr" || fail "varmok-cli settings"
[ -f "$user_home/.local/share/varmok/SINAV.fmt" ] || fail "the program folder was not seeded"

# The example stack, read by the installed program with the example's settings and answers,
# gives the same data file as the program built here.
ex=/usr/share/varmok/exam
mkdir -p "$work/installed" "$work/built"
before=$(ls -lR "$ex")
run varmok-cli read --home "$ex" --layout SINAV --data "$work/installed/SINAV" --stack "$ex/stack" \
    --answers "$ex/answers.txt" >/dev/null 2>>"$work/stderr" || fail "reading the example failed"
"$root/build/src/cli/varmok-cli" read --home "$root/examples/exam" --layout SINAV \
    --data "$work/built/SINAV" --stack "$root/examples/exam/stack" \
    --answers "$root/examples/exam/answers.txt" >/dev/null 2>&1 || fail "the built program failed"
cmp "$work/installed/SINAV.dat" "$work/built/SINAV.dat" || fail "the data files differ"
[ "$(ls -lR "$ex")" = "$before" ] || fail "the run changed $ex"
[ ! -s "$work/stderr" ] || { cat "$work/stderr"; fail "varmok-cli wrote to standard error"; }

# The window, offscreen, for a few seconds on the example stack.
status=0
run env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 VARMOK_PRODUCT_URL=about:blank \
    VARMOK_UPDATE_URL=about:blank timeout 8 varmok --stack "$ex/stack" 2>"$work/window.err" \
    || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.err"; fail "the window ended by itself ($status)"; }
if grep -q -e 'QStandardPaths' -e 'QWidget' -e 'QObject' "$work/window.err"; then
    cat "$work/window.err"; fail "the window printed Qt warnings"
fi

echo "check-package: $(basename "$deb") installs, runs and is removed"
