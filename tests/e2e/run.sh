#!/usr/bin/env bash
# Drives the real program in a real X server as a person would: click a file,
# click Delete, confirm with Enter, see the file gone; click About, see the
# About window, click its Close, see it hidden; open it again, then click the
# main window's Close and expect the program to end with exit code 0.
#
# Usage: run.sh PROGRAM   (or TARNEX_BIN=PROGRAM run.sh)
set -euo pipefail

program=${1:-${TARNEX_BIN:-}}
if [[ -z "$program" ]]; then
    echo "usage: $0 PROGRAM (or set TARNEX_BIN)" >&2
    exit 2
fi
program=$(command -v "$program") || { echo "no such program: ${1:-$TARNEX_BIN}" >&2; exit 2; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds or the deadline (seconds) passes.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.05
    done
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 10 "the X server" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/files"
echo "secret" >"$work/files/victim.txt"
cd "$work/files"
QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# Prints the id of a visible window with exactly this name, if there is one.
find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
window_shown() { [[ -n "$(find_window "$1")" ]]; }
window_gone() { [[ -z "$(find_window "$1")" ]]; }
# The name goes at the first rename; the delete has ended when the temporary
# names are gone too.
files_gone() { [[ -z "$(ls -A "$work/files")" ]]; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

wait_until 20 "the main window" window_shown "Tarnex Ver 1.0"
main=$(find_window "Tarnex Ver 1.0")

# Positions inside the main window's client area, from its layout.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
click "$main" 30 115        # the first entry of the file list
click "$main" 216 16        # Delete

wait_until 10 "the confirmation" window_shown "Warning"
xdotool windowfocus --sync "$(find_window "Warning")"
xdotool key Return
wait_until 10 "the file and its temporary names to be gone" files_gone

click "$main" 216 168       # About
wait_until 10 "the About window" window_shown "Information"
about=$(find_window "Information")
click "$about" 384 252      # the About window's Close
wait_until 10 "the About window to be hidden" window_gone "Information"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with the About window"

# Closing the main window while the About window is shown ends the program.
click "$main" 216 168       # About
wait_until 10 "the About window again" window_shown "Information"
xdotool windowraise "$main"  # no window manager raises it on a click
click "$main" 216 194       # Close
wait_until 10 "the program to end" program_ended
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "exit code $status; output: $(cat "$work/app.log")"
echo "PASS"
