#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and runs what was installed from there, in a folder
# of its own with no KESTRION_ASSETS: the game must find its data beside its binary. Then the
# desktop entry and the metainfo go through their validators.
# Usage: check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$root" cmake --install "$build" >/dev/null
installed="$root$prefix"
cd "$root"
unset KESTRION_ASSETS

fail() { echo "install check: $*" >&2; exit 1; }
expect_output() { # COMMAND... -- EXPECTED
    local out
    out=$("${@:1:$#-1}") || fail "$1 exited with $?"
    [ "$out" = "${@: -1}" ] || fail "$1 printed '$out', not '${@: -1}'"
}

expect_output "$installed/bin/kestrion" --version "kestrion $version"
expect_output "$installed/bin/kestrion-server" --version "kestrion-server $version"
"$installed/bin/kestrion" --headless --profile "$root/profile" >"$root/demo.log" 2>&1 ||
    { cat "$root/demo.log"; fail "the installed headless demo failed"; }

desktop-file-validate "$installed/share/applications/kestrion.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$installed/share/metainfo/io.github.kestrion.Kestrion.metainfo.xml" ||
    fail "the metainfo is not valid"
for f in share/kestrion/settings.json share/icons/hicolor/scalable/apps/kestrion.svg \
    share/icons/hicolor/48x48/apps/kestrion.png share/icons/hicolor/512x512/apps/kestrion.png \
    share/man/man6/kestrion.6 share/man/man8/kestrion-server.8 \
    lib/systemd/system/kestrion-server.service; do
    [ -s "$installed/$f" ] || fail "$f is not installed"
done
grep -q "^ExecStart=$prefix/bin/kestrion-server serve --host 127.0.0.1 " \
    "$installed/lib/systemd/system/kestrion-server.service" ||
    fail "the service does not start the installed server on loopback"
echo "installed under $prefix: both binaries run, the demo won, the entries are valid"
