#!/usr/bin/env bash
# Makes the Debian package in the build folder and checks it as an installing
# machine would see it: lintian finds nothing, not even an information tag;
# the menu entry and the AppStream data validate; the binaries are hardened;
# the unpacked package holds the expected files; and its program opens its
# window under Xvfb and ends with Alt+E.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$build"/mic3201calc_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$log" >&2; fail "cpack"; }
debs=("$build"/mic3201calc_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-liberation fonts-comfortaa libqt6widgets6 libqt6svg6; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done

# Any tag fails the run, down to information (pedantic hints are shown).
status=0
tags=$(lintian --fail-on error,warning,info --display-info --pedantic "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$tags" | sed 's/^/  lintian: /' || true
[[ $status == 0 ]] || fail "lintian reports a tag"

unpacked=$(mktemp -d)
# shellcheck source=xvfb.sh
source scripts/xvfb.sh
cleanup() { stop_xvfb; rm -rf "$unpacked"; }
trap cleanup EXIT
dpkg-deb -x "$deb" "$unpacked"

entries=("$unpacked"/usr/share/applications/*.desktop)
[[ ${#entries[@]} == 1 && -f ${entries[0]} ]] || fail "not one desktop entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
expected=(
    usr/bin/mic3201calc
    usr/bin/mic3201calc-cli
    usr/share/man/man1/mic3201calc-cli.1.gz
    "usr/share/applications/$id.desktop"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/mic3201calc.1.gz
    usr/share/doc/mic3201calc/copyright
    usr/share/doc/mic3201calc/changelog.gz
    usr/share/mic3201calc/web/index.html
    usr/share/mic3201calc/web/mic3201calc.html
    usr/share/mic3201calc/web/src/mic3201core.wasm
    usr/share/mic3201calc/web/src/monte_carlo_worker.js
)
for file in "${expected[@]}"; do [[ -f $unpacked/$file ]] || fail "missing $file"; done
[[ -x $unpacked/usr/bin/mic3201calc ]] || fail "the program is not executable"
cmp -s assets/icon.svg "$unpacked/usr/share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the menu icon is not the window's icon"
desktop=$unpacked/usr/share/applications/$id.desktop
grep -qx "Exec=mic3201calc" "$desktop" || fail "the entry does not start mic3201calc"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch the entry"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
scripts/check_metainfo.sh "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "the AppStream data"
# Hardened as Debian's own packages: every binary binds at start-up behind
# read-only relocations, and the programs are position-independent.
for binary in "$unpacked"/usr/bin/* "$unpacked"/usr/lib/mic3201calc/plugins/*.so; do
    name=${binary#"$unpacked"/}
    readelf -d "$binary" | grep -q 'BIND_NOW' || fail "$name is not bound at start-up (BIND_NOW)"
    readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "$name has no read-only relocations (GNU_RELRO)"
    [[ $binary == *.so ]] || readelf -d "$binary" | grep -q 'Flags:.*PIE' || fail "$name is not PIE"
    readelf -S "$binary" | grep -q '\.comment' && fail "$name keeps its .comment section"
    echo "hardened: $name"
done
for page in mic3201calc mic3201calc-cli; do
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$unpacked/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z $man_warnings ]] || fail "the man page of $page: $man_warnings"
done

# The packaged command line: a design, and a chart through its module.
cli=$unpacked/usr/bin/mic3201calc-cli
"$cli" --u_in 25 | grep -q '^  V_in .* 20.00 V .*replaced: typed 25, used 20.00$' || fail "mic3201calc-cli shows no design"
"$cli" --sweep u_in=6:20:1 --chart "$unpacked/chart.png" || fail "mic3201calc-cli draws no chart"
[[ -s $unpacked/chart.png ]] || fail "mic3201calc-cli wrote no chart"

# The packaged program, with the libraries and fonts of this machine.
start_xvfb
launch_calculator "$unpacked/usr/bin/mic3201calc"
[[ $(xdotool getwindowname "$wid") == 'MIC3201 Korvane - English Version' ]] || fail "caption"
# The icon comes once the event loop runs, just after the window shows.
has_icon() { xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; }
poll 10 has_icon || fail "the window has no icon"
xdotool windowfocus --sync "$wid"
end_with_alt_e
echo "PASS: $deb"
