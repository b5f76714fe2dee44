#!/usr/bin/env bash
# Drives the real program in a real X server as a person would: click a file,
# click Delete, confirm with Enter, see the file gone; click About, see the
# About window, click its Close, see it hidden; open it again, then click the
# main window's Close and expect the program to end with exit code 0. Then
# start it as a file manager does, `tarnex FILE` from elsewhere: the window
# carries the class the desktop entry names, a screen reader finds every
# control through AT-SPI (of the main window, of About reached by F1, and of
# the error box a missing path brings up), and the Delete key goes straight
# to the warning; Ctrl+Q ends the program.
#
# Usage: run.sh PROGRAM   (or TARNEX_BIN=PROGRAM run.sh; exit 77 when this
# machine has no X server to run it in)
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
# What this machine lacks is said and skipped (exit 77), not failed.
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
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
x_server_up() {
    [[ -s "$work/display" ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || skip "the X server does not start here: $(cat "$work/xvfb.log")"
    return 1
}
wait_until 30 "the X server" x_server_up
export DISPLAY=":$(head -n1 "$work/display")"

atspi=""
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    atspi="no session bus (dbus-run-session is missing or cannot start)"
elif ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>"$work/a11y.log"; then
    # The call itself starts the accessibility bus where at-spi2-core is set up.
    atspi="the accessibility bus does not start: $(cat "$work/a11y.log")"
fi

mkdir "$work/files"
echo "secret" >"$work/files/victim.txt"
cd "$work/files"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# Prints the id of a visible window with exactly this name, if there is one.
find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
window_shown() { [[ -n "$(find_window "$1")" ]]; }
window_gone() { [[ -z "$(find_window "$1")" ]]; }
files_gone() { [[ -z "$(ls -A "$work/files")" ]]; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

wait_until 60 "the main window" window_shown "Tarnex Ver 1.0"
main=$(find_window "Tarnex Ver 1.0")

# The command has ended when the window stops being busy, which it says
# through AT-SPI; the files being gone is no sign of it, since the window
# goes on refusing input until it has read the list again. Without AT-SPI
# a side effect (the command given) is all there is to wait for.
wait_for_idle() {
    if [[ -z "$atspi" ]]; then
        /usr/bin/python3 "$here/read_controls.py" --wait-idle "Tarnex Ver 1.0" >"$work/idle.log" 2>&1 &&
            return 0
        [[ $? -eq 77 ]] || fail "AT-SPI: $(cat "$work/idle.log")"
        atspi=$(grep '^SKIP' "$work/idle.log")
    fi
    wait_until 30 "the delete's end, seen from outside" "$@"
}

# Positions inside the main window's client area, from its layout.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Clicks the main window's Close and expects the program to end with 0.
close_main_window() {
    xdotool windowraise "$main" # no window manager raises it on a click
    click "$main" 216 194       # Close
    wait_until 30 "the program to end" program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [[ $status -eq 0 ]] || fail "exit code $status; output: $(cat "$work/app.log")"
}

click "$main" 30 115        # the first entry of the file list
click "$main" 216 16        # Delete

# No is the default: Enter, pressed out of habit, deletes nothing.
wait_until 30 "the confirmation" window_shown "Warning"
xdotool windowfocus --sync "$(find_window "Warning")"
xdotool key Return
wait_until 30 "the confirmation to close on Enter" window_gone "Warning"
wait_for_idle true
[[ -e "$work/files/victim.txt" ]] || fail "Enter in the confirmation deleted the file"

click "$main" 30 115
click "$main" 216 16
wait_until 30 "the confirmation" window_shown "Warning"
xdotool windowfocus --sync "$(find_window "Warning")"
xdotool key y
wait_for_idle files_gone
files_gone || fail "the delete ended with files left: $(ls -A "$work/files")"
# The status strip is read as the run's summary, which always fits.
if [[ -z "$atspi" ]]; then
    /usr/bin/python3 "$here/read_controls.py" --strip "Tarnex Ver 1.0" "1 deleted" \
        >"$work/strip.log" 2>&1 || fail "AT-SPI: $(cat "$work/strip.log")"
    tail -n1 "$work/strip.log"
fi

click "$main" 216 168       # About
wait_until 30 "the About window" window_shown "Information"
about=$(find_window "Information")
click "$about" 384 252      # the About window's Close
wait_until 30 "the About window to be hidden" window_gone "Information"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with the About window"

# Closing the main window while the About window is shown ends the program.
click "$main" 216 168       # About
wait_until 30 "the About window again" window_shown "Information"
close_main_window

# --- As the file manager starts it: `tarnex FILE`, from another directory.
mkdir "$work/chosen"
echo "secret" >"$work/chosen/target.txt"
echo "other" >"$work/chosen/other.txt"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "$work/chosen/target.txt" >"$work/app.log" 2>&1 &
app_pid=$!
wait_until 60 "the main window on the given file" window_shown "Tarnex Ver 1.0"
main=$(find_window "Tarnex Ver 1.0")

# The desktop matches the running window to its entry by this class.
entry="$here/../../packaging/org.example.Tarnex.desktop"
[[ -f /usr/share/applications/org.example.Tarnex.desktop && "$program" == /usr/bin/tarnex ]] &&
    entry=/usr/share/applications/org.example.Tarnex.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$wm_class" ]] || fail "no StartupWMClass in $entry"
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the window's class is $(xprop -id "$main" WM_CLASS), the desktop entry says $wm_class"

# Reads a window through AT-SPI unless that part is skipped.
read_controls() {
    [[ -z "$atspi" ]] || return 0
    local status=0
    /usr/bin/python3 "$here/read_controls.py" "$@" >"$work/atspi.log" 2>&1 || status=$?
    case $status in
        0) tail -n1 "$work/atspi.log" ;;
        77) atspi=$(grep '^SKIP' "$work/atspi.log") ;;
        *) fail "AT-SPI: $(cat "$work/atspi.log")" ;;
    esac
}
read_controls "Tarnex Ver 1.0" target.txt

# F1 reaches About from the keyboard, Ctrl+W closes it again.
xdotool windowfocus --sync "$main"
xdotool key F1
wait_until 30 "the About window from F1" window_shown "Information"
read_controls --about "Information"
xdotool windowfocus --sync "$(find_window "Information")"
xdotool key ctrl+w
wait_until 30 "the About window to be hidden by Ctrl+W" window_gone "Information"

xdotool windowfocus --sync "$main"
xdotool key Delete         # the file list has the focus and the file selected
wait_until 30 "the confirmation of the given file" window_shown "Warning"
xdotool windowfocus --sync "$(find_window "Warning")"
xdotool key y
only_other() { [[ "$(ls -A "$work/chosen")" == other.txt ]]; }
wait_for_idle only_other
[[ "$(ls -A "$work/chosen")" == other.txt ]] ||
    fail "after the delete the directory holds: $(ls -A "$work/chosen")"

close_main_window

# --- A path that is not there: the error box comes first, as an alert.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "$work/missing.txt" >"$work/app.log" 2>&1 &
app_pid=$!
wait_until 60 "the error box" window_shown "Tarnex"
read_controls --error "Tarnex"
xdotool windowfocus --sync "$(find_window "Tarnex")"
xdotool key Return
wait_until 60 "the main window after the error" window_shown "Tarnex Ver 1.0"
main=$(find_window "Tarnex Ver 1.0")
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait_until 30 "the program to end on Ctrl+Q" program_ended
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "exit code $status after Ctrl+Q; output: $(cat "$work/app.log")"

[[ -n "$atspi" ]] && echo "SKIP (AT-SPI part): $atspi"
echo "PASS"
