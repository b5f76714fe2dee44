#!/usr/bin/env bash
# Runs the real program's --check with no display at all: it must answer on
# stdout and stderr with its exit codes, and never try to open a window.
#
# Usage: check.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() {
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --check "$@" \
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
if grep -v -E "^$work/linked: (copy-on-write|shared-extents|network|overlay|journal|memory|solid-state|hard-link|open-elsewhere|attributes): " "$work/out"; then
    fail "a line of another form"
fi
[[ ! -s "$work/err" ]] || fail "stderr: $(cat "$work/err")"

run "$work/missing" "$work/linked"
[[ $code -eq 2 ]] || fail "a missing file: exit $code"
[[ "$(cat "$work/err")" == "tarnex: $work/missing: No such file or directory" ]] ||
    fail "stderr: $(cat "$work/err")"
grep -q "^$work/linked: hard-link: " "$work/out" || fail "the path after the missing one was not checked"

run
[[ $code -eq 2 ]] || fail "no path: exit $code"
[[ -s "$work/err" ]] || fail "no path: nothing on stderr"

# Nothing was changed by looking.
[[ "$(cat "$work/linked")" == "secret" && "$(cat "$work/other-name")" == "secret" ]] ||
    fail "the checked file changed"
echo "PASS"
