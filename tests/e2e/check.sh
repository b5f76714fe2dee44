#!/usr/bin/env bash
# Runs the real program's --check with no display at all: it must answer on
# stdout and stderr with its exit codes, and never try to open a window.
#
# Usage: check.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
user=""
cleanup() {
    [[ -n "$user" ]] && userdel "$user" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
as_user=()
run() {
    set +e
    "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --check "$@" \
        >"$work/out" 2>"$work/err"
    code=$?
    set -e
}

echo "secret" >"$work/linked"
ln "$work/linked" "$work/other-name"
run "$work/linked"
[[ $code -eq 1 ]] || fail "a file with a second name: exit $code, $(cat "$work/err")"
grep -qx "$work/linked: hard-link: This file has 1 other name: .*" "$work/out" ||
    fail "no hard-link line in: $(cat "$work/out")"
# Every line names the path and a kind of the table.
if grep -v -E "^$work/linked: (cannot-delete|copy-on-write|shared-extents|network|overlay|inline-data|journal|memory|solid-state|hard-link|open-elsewhere|attributes): " "$work/out"; then
    fail "a line of another form"
fi
[[ ! -s "$work/err" ]] || fail "stderr: $(cat "$work/err")"
# As the confirmation tells it: the other name is named, and where both
# names are checked, a delete of them leaves none, so it is no finding.
grep -qF "The other name in this directory is other-name." "$work/out" ||
    fail "the other name is not named: $(cat "$work/out")"
run "$work/linked" "$work/./other-name"
grep -q ": hard-link: " "$work/out" && fail "both names checked, still a hard-link line: $(cat "$work/out")"

# A throwaway name with no record: what it may be, and how to finish it.
echo "half" >"$work/~"
run "$work/~"
[[ $code -eq 1 ]] || fail "a leftover: exit $code"
grep -q "^$work/~: leftover: .*interrupted delete.*\"tarnex --delete\"" "$work/out" ||
    fail "no leftover line: $(cat "$work/out")"
rm "$work/~"

run "$work/missing" "$work/linked"
[[ $code -eq 2 ]] || fail "a missing file: exit $code"
[[ "$(cat "$work/err")" == "tarnex: $work/missing: File not found. The file, or a directory on its path, does not exist." ]] ||
    fail "stderr: $(cat "$work/err")"
grep -q "^$work/linked: hard-link: " "$work/out" || fail "the path after the missing one was not checked"

run
[[ $code -eq 2 ]] || fail "no path: exit $code"
[[ -s "$work/err" ]] || fail "no path: nothing on stderr"

# Nothing was changed by looking.
[[ "$(cat "$work/linked")" == "secret" && "$(cat "$work/other-name")" == "secret" ]] ||
    fail "the checked file changed"
# A user who may look at a file but not read it: the checks that need to
# read it are left out, and that is no error.
if [[ $(id -u) -eq 0 ]] && command -v useradd >/dev/null && command -v runuser >/dev/null; then
    user="tarnexck$$"
    useradd --no-create-home --shell /usr/sbin/nologin "$user" || fail "useradd $user"
    chmod 755 "$work"
    echo "secret" >"$work/private"
    chmod 600 "$work/private"
    ln "$work/private" "$work/private-2"
    # The build tree may lie in a private (0700) directory such as a home
    # directory, which the user cannot enter: run a copy from the work area.
    cp "$program" "$work/tarnex"
    chmod 755 "$work/tarnex"
    program=$work/tarnex
    runuser -u "$user" -- test -x "$program" ||
        fail "$user cannot reach $program; is TMPDIR private?"
    as_user=(runuser -u "$user" --)
    run "$work/private"
    [[ $code -eq 1 ]] || fail "an unreadable file: exit $code, $(cat "$work/err")"
    [[ ! -s "$work/err" ]] || fail "an unreadable file: stderr: $(cat "$work/err")"
    grep -q "^$work/private: hard-link: " "$work/out" || fail "no hard-link line: $(cat "$work/out")"
    [[ "$(cat "$work/private")" == "secret" ]] || fail "the unreadable file changed"
else
    echo "SKIP: the unreadable file needs root, useradd and runuser"
fi
echo "PASS"
