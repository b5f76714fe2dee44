#!/usr/bin/env bash
# Drives the real program in a real X server as a person would: click a file,
# click Delete, confirm with Enter, see the file gone; click About, see the
# About window, click its Close, see it hidden; open it again, then click the
# main window's Close and expect the program to end with exit code 0. Then
# start it as a file manager does, `tarnex FILE` from elsewhere: the window
# carries the class the desktop entry names, a screen reader finds every
# control through AT-SPI, and the Delete key goes straight to the warning.
#
# Usage: run.sh PROGRAM   (or TARNEX_BIN=PROGRAM run.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# AT-SPI needs a session bus of its own; without one that part is skipped.
if [[ -z "${TARNEX_E2E_SESSION:-}" ]] && command -v dbus-run-session >/dev/null &&
    dbus-run-session -- true 2>/dev/null; then
    export TARNEX_E2E_SESSION=1
    # The accessibility bus puts its socket under XDG_RUNTIME_DIR, else in the
    # home directory, where runs side by side would take each other's.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR TARNEX_E2E_RUNTIME=$XDG_RUNTIME_DIR
    exec dbus-run-session -- bash "$0" "$@"
fi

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
# A program that has already ended must not stop the cleanup (set -e).
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work" "${TARNEX_E2E_RUNTIME:-}"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # What the program said, such as a sanitizer's report, belongs with it.
    [[ -s "$work/app.log" ]] && sed 's/^/program: /' "$work/app.log" >&2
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

# A free display number, chosen by the server itself. Without -noreset the
# server resets when its last client leaves, and the program started next can
# find no display while it does.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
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
# Clicks the main window's Close and expects the program to end with 0.
close_main_window() {
    xdotool windowraise "$main" # no window manager raises it on a click
    click "$main" 216 194       # Close
    wait_until 10 "the program to end" program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [[ $status -eq 0 ]] || fail "exit code $status; output: $(cat "$work/app.log")"
}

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
close_main_window

# --- As the file manager starts it: `tarnex FILE`, from another directory.
mkdir "$work/chosen"
echo "secret" >"$work/chosen/target.txt"
echo "other" >"$work/chosen/other.txt"
atspi=""
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    atspi="no session bus (dbus-run-session is missing or cannot start)"
elif ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>"$work/a11y.log"; then
    # The call itself starts the accessibility bus where at-spi2-core is set up.
    atspi="the accessibility bus does not start: $(cat "$work/a11y.log")"
fi
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "$work/chosen/target.txt" >"$work/app.log" 2>&1 &
app_pid=$!
wait_until 20 "the main window on the given file" window_shown "Tarnex Ver 1.0"
main=$(find_window "Tarnex Ver 1.0")

# The desktop matches the running window to its entry by this class.
entry="$here/../../packaging/org.example.Tarnex.desktop"
[[ -f /usr/share/applications/org.example.Tarnex.desktop && "$program" == /usr/bin/tarnex ]] &&
    entry=/usr/share/applications/org.example.Tarnex.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$wm_class" ]] || fail "no StartupWMClass in $entry"
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the window's class is $(xprop -id "$main" WM_CLASS), the desktop entry says $wm_class"

if [[ -z "$atspi" ]]; then
    /usr/bin/python3 "$here/read_controls.py" "Tarnex Ver 1.0" target.txt >"$work/atspi.log" 2>&1 ||
        atspi_status=$?
    case ${atspi_status:-0} in
        0) tail -n1 "$work/atspi.log" ;;
        77) atspi=$(grep '^SKIP' "$work/atspi.log") ;;
        *) fail "AT-SPI: $(cat "$work/atspi.log")" ;;
    esac
fi
[[ -n "$atspi" ]] && echo "SKIP (AT-SPI part): $atspi"

xdotool windowfocus --sync "$main"
xdotool key Delete         # the file list has the focus and the file selected
wait_until 10 "the confirmation of the given file" window_shown "Warning"
xdotool windowfocus --sync "$(find_window "Warning")"
xdotool key Return
target_gone() { [[ ! -e "$work/chosen/target.txt" ]]; }
wait_until 10 "the given file to be deleted" target_gone
[[ -f "$work/chosen/other.txt" ]] || fail "the other file of the directory is gone"
only_other() { [[ "$(ls -A "$work/chosen")" == other.txt ]]; }
wait_until 10 "the throwaway names to go" only_other

close_main_window
echo "PASS"
