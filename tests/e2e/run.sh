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

# shellcheck source-path=SCRIPTDIR source=session.sh
source "$here/session.sh"
# AT-SPI needs a session bus of its own; without one that part is skipped.
with_session_bus "$@"

program=${1:-${TARNEX_BIN:-}}
if [[ -z "$program" ]]; then
    echo "usage: $0 PROGRAM (or set TARNEX_BIN)" >&2
    exit 2
fi
program=$(command -v "$program") || { echo "no such program: ${1:-$TARNEX_BIN}" >&2; exit 2; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

begin_run
start_x_server
atspi=$(accessibility_bus_missing)

mkdir "$work/files"
echo "secret" >"$work/files/victim.txt"
cd "$work/files"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
app_pid=$!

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
