#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it:
# the desktop entry and metainfo as shipped, the package's contents, lintian.
# With CI=true it also installs the package, runs the end-to-end check against
# the installed program and removes the package again; otherwise it leaves
# the system alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)
app_id=org.example.Tarnex

fail() {
    echo "check-package: $*" >&2
    exit 1
}

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ -n "$version" ]] || fail "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake"
deb="$build/tarnex_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
cpack_log=$(mktemp)
(cd "$build" && cpack -G DEB) >"$cpack_log" 2>&1 || { cat "$cpack_log"; fail "cpack could not build the package"; }
cat "$cpack_log"
# A warning from CPack has so far always meant a package text gone astray.
if grep -q 'Warning' "$cpack_log"; then
    rm -f "$cpack_log"
    fail "cpack warns"
fi
rm -f "$cpack_log"
[[ -f "$deb" ]] || fail "cpack did not write $deb"

# Check what is shipped, not the sources, so an install rule that goes astray
# shows up here.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
dpkg-deb -x "$deb" "$staging"
for f in usr/bin/tarnex usr/libexec/tarnex/tarnex-worker \
    "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    usr/share/man/man1/tarnex.1.gz \
    usr/share/doc/tarnex/copyright \
    "usr/share/kio/servicemenus/$app_id.shred.desktop" \
    "usr/share/nemo/actions/$app_id.nemo_action" \
    "usr/share/kio/servicemenus/$app_id.shred-folder.desktop" \
    "usr/share/nemo/actions/$app_id.shred-folder.nemo_action" \
    usr/share/nautilus-python/extensions/tarnex.py \
    usr/share/bash-completion/completions/tarnex \
    usr/share/zsh/vendor-completions/_tarnex \
    usr/share/fish/vendor_completions.d/tarnex.fish \
    usr/lib/systemd/user/tarnex-trash.service \
    usr/lib/systemd/user/tarnex-trash.timer \
    usr/share/lintian/overrides/tarnex; do
    [[ -f "$staging/$f" ]] || fail "the package lacks /$f"
done
# The timer runs only once the user enables it: the package links it nowhere.
if find "$staging" -name '*.wants' -o -name '*.requires' | grep -q .; then
    fail "the package enables a unit"
fi
# An install without the package, under /usr/local, has no use for lintian.
local_install=$(mktemp -d)
DESTDIR="$local_install" cmake --install "$build" --prefix /usr/local >/dev/null
if [[ -e "$local_install/usr/local/share/lintian" ]]; then
    rm -rf "$local_install"
    fail "cmake --install under /usr/local installs lintian's overrides"
fi
rm -rf "$local_install"
# Read whole before they are searched: with pipefail, a grep -q that stops
# at its first match would fail the check through the writer's SIGPIPE.
kind=$(file -b "$staging/usr/bin/tarnex")
[[ "$kind" == *", stripped"* ]] || fail "/usr/bin/tarnex is not stripped"
description=$(dpkg-deb -f "$deb" Description)
[[ "$description" == *'(a "Shred with Tarnex" entry'* ]] ||
    fail "the package description lost its quotes: $description"
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-liberation libqt6widgets6; do
    [[ "$depends" == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *openssh-client* ]] || fail "Recommends lacks openssh-client: $recommends"

desktop_entry="$staging/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate rejects the desktop entry"
# File managers pass the selected files and the running window must match
# the entry. A MIME type claimed by the entry can make Tarnex the default
# program for it, and a double-click then opens a file in the shredder.
key() { sed -n "s/^$2=//p" "$1" | head -n1; }
[[ "$(key "$desktop_entry" Exec)" == "tarnex %F" ]] || fail "the desktop entry takes no files"
if claimed=$(grep -E '^[[:space:]]*MimeType[[:space:]]*(\[[^]]*\])?[[:space:]]*=' "$desktop_entry"); then
    fail "the desktop entry claims MIME types, which can make Tarnex a default program: $claimed"
fi
[[ -n "$(key "$desktop_entry" StartupWMClass)" ]] || fail "the desktop entry has no StartupWMClass"

# Dolphin's service menu is KDE's own kind of desktop file, which
# desktop-file-validate does not know; its action is checked as the same
# entry would be in an application, and KDE's own keys here.
service_menu="$staging/usr/share/kio/servicemenus/$app_id.shred.desktop"
[[ -x "$service_menu" ]] || fail "the service menu is not executable, so Dolphin ignores it"
[[ "$(key "$service_menu" Type)" == Service ]] || fail "the service menu is not Type=Service"
[[ "$(key "$service_menu" MimeType)" == *application/octet-stream\;* ]] ||
    fail "the service menu names no MimeType"
[[ "$(key "$service_menu" X-KDE-Protocols)" == file ]] ||
    fail "the service menu is not limited to local files"
as_application="$staging/service-menu-as-application.desktop"
sed -e 's/^Type=Service$/Type=Application/' -e '/^X-KDE-/d' \
    -e 's/^\[Desktop Entry\]$/[Desktop Entry]\nName=Tarnex\nExec=tarnex %F/' \
    "$service_menu" >"$as_application"
desktop-file-validate "$as_application" || fail "desktop-file-validate rejects the service menu"
rm -f "$as_application"
grep -q '^Name=Shred with Tarnex$' "$service_menu" || fail "the service menu has no Shred entry"
[[ "$(key "$service_menu" Exec)" == "tarnex %F" ]] || fail "the service menu does not run tarnex %F"

# Nemo's action: a key file of its own; the keys Nemo requires.
nemo_action="$staging/usr/share/nemo/actions/$app_id.nemo_action"
[[ "$(head -n1 "$nemo_action")" == "[Nemo Action]" ]] || fail "the Nemo action has no [Nemo Action]"
for k in Name Exec Selection Extensions; do
    [[ -n "$(key "$nemo_action" "$k")" ]] || fail "the Nemo action lacks $k"
done
[[ "$(key "$nemo_action" Exec)" == "tarnex %F" ]] || fail "the Nemo action does not run tarnex %F"
if bad=$(grep -vnE '^(\[Nemo Action\]|[A-Za-z-]+(\[[A-Za-z_@]+\])?=.*|#.*|)$' "$nemo_action"); then
    fail "the Nemo action has lines that are no keys: $bad"
fi
appstreamcli validate --no-net "$staging/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The menu, the context menus and the software centre speak each language
# the program speaks.
metainfo="$staging/usr/share/metainfo/$app_id.metainfo.xml"
for ts in "$root"/translations/tarnex_*.ts; do
    lang=$(basename "$ts" .ts)
    lang=${lang#tarnex_}
    for k in Name GenericName Comment Keywords; do
        grep -q "^$k\[$lang\]=." "$desktop_entry" || fail "the desktop entry lacks $k[$lang]"
    done
    for f in "$service_menu" "$nemo_action" \
        "$staging/usr/share/kio/servicemenus/$app_id.shred-folder.desktop" \
        "$staging/usr/share/nemo/actions/$app_id.shred-folder.nemo_action"; do
        grep -q "^Name\[$lang\]=." "$f" || fail "$(basename "$f") lacks Name[$lang]"
    done
    for e in name summary keyword; do
        grep -q "<$e xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo lacks its $e in $lang"
    done
done

# Every override says why: a comment right above it, or above the group of
# overrides it belongs to.
if bad=$(awk '/^#/ { why = 1; next } /^[[:space:]]*$/ { why = 0; next } !why { print "line " FNR ": " $0 }' \
    "$staging/usr/share/lintian/overrides/tarnex") && [[ -n "$bad" ]]; then
    fail "lintian overrides without a comment that says why: $bad"
fi
# Errors and warnings fail the run, unless overridden above; notes are
# printed for the record.
lintian --fail-on error,warning --display-info "$deb" ||
    fail "lintian reports errors or warnings on $deb"

echo "check-package: $(basename "$deb") is fine"

[[ "${CI:-}" == "true" ]] || exit 0

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
e2e="$root/tests/e2e/run.sh"
[[ -f "$e2e" ]] || fail "no end-to-end check at $e2e"
cleanup() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq tarnex || true
    rm -rf "$staging"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" ||
    fail "apt-get could not install $deb"
[[ -x /usr/bin/tarnex ]] || fail "the package installed no /usr/bin/tarnex"
bash "$e2e" /usr/bin/tarnex || fail "the installed program fails the end-to-end check"
echo "check-package: the installed program passes the end-to-end check"
