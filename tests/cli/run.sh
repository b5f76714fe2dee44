#!/usr/bin/env bash
# Runs the program as a user would in a terminal without any desktop: help and
# version print on standard output and end with 0, a mistake prints the usage
# on standard error and ends with 2, and none of them needs a display.
#
# Usage: run.sh PROGRAM
set -euo pipefail
program=${1:?usage: run.sh PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with no display of any kind; records streams and status.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

for option in --help -h; do
    run "$option"
    [[ $status -eq 0 ]] || fail "$option: exit code $status; $(cat "$work/err")"
    grep -q '^Usage: tarnex \[options\] \[PATH\.\.\.\]$' "$work/out" || fail "$option: no usage line"
    [[ ! -s "$work/err" ]] || fail "$option wrote to standard error: $(cat "$work/err")"
done

for option in --version -V; do
    run "$option"
    [[ $status -eq 0 ]] || fail "$option: exit code $status; $(cat "$work/err")"
    [[ "$(cat "$work/out")" == "Tarnex "[0-9]* ]] || fail "$option printed: $(cat "$work/out")"
done

run --no-such-option
[[ $status -eq 2 ]] || fail "unknown option: exit code $status, expected 2"
grep -q "Unknown option 'no-such-option'" "$work/err" || fail "unknown option: $(cat "$work/err")"
grep -q '^Usage: tarnex' "$work/err" || fail "unknown option: no usage on standard error"
[[ ! -s "$work/out" ]] || fail "unknown option wrote to standard output"

echo "PASS"
