# shellcheck shell=bash
# What the end-to-end scripts share, sourced after `set -euo pipefail`: a
# session bus of the run's own (with the accessibility bus it starts), an X
# server on a display number that is free when it starts, a loop-mounted
# image, and the teardown of all of it however the script ends.
#
#   with_session_bus "$@"      first thing: runs the script again under a
#                              session bus of its own, where there can be one
#   begin_run                  $work, a directory of the run's own, and the
#                              teardown on exit
#   start_x_server             $DISPLAY, or skips saying why there is none
#   stop_x_server
#   accessibility_bus_missing  prints why there is none; nothing where there is
#   mount_scratch_image        an empty ext4 file system at $mounted (root only)

with_session_bus() {
    if [[ -z "${TARNEX_E2E_SESSION:-}" ]] && command -v dbus-run-session >/dev/null &&
        dbus-run-session -- true 2>/dev/null; then
        export TARNEX_E2E_SESSION=1
        # The accessibility bus puts its socket under XDG_RUNTIME_DIR, else in
        # the home directory, where runs side by side would take each other's.
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR TARNEX_E2E_RUNTIME=$XDG_RUNTIME_DIR
        exec dbus-run-session -- bash "$0" "$@"
    fi
}

# What this machine lacks is said and skipped (exit 77), not failed.
skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*" >&2
    # What the program said, such as a sanitizer's report, belongs with it.
    [[ -s "${work:-}/app.log" ]] && sed 's/^/program: /' "$work/app.log" >&2
    exit 1
}

# Polls a command until it succeeds or the deadline (seconds) passes; for
# windows, which announce themselves nowhere else.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.05
    done
}

begin_run() {
    work=$(mktemp -d)
    xvfb_pid=""
    app_pid=""
    mounted=""
    trap end_run EXIT
}

# A program that has already ended must not stop the teardown (set -e).
end_run() {
    if [[ -n "$app_pid" ]]; then
        kill "$app_pid" 2>/dev/null || true
    fi
    # Not waited for here: bash cannot wait on a child from its exit trap.
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n "$mounted" ]]; then
        umount "$mounted" 2>/dev/null || true
    fi
    rm -rf "$work" "${TARNEX_E2E_RUNTIME:-}"
}

# The server picks a free display number itself. Without -noreset it resets
# when its last client leaves, and the program started next can find no
# display while it does.
start_x_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 30 "the X server" x_server_up
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

x_server_up() {
    [[ -s "$work/display" ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || skip "the X server does not start here: $(cat "$work/xvfb.log")"
    return 1
}

stop_x_server() {
    [[ -n "${xvfb_pid:-}" ]] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

accessibility_bus_missing() {
    if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
        echo "no session bus (dbus-run-session is missing or cannot start)"
    elif ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>"$work/a11y.log"; then
        # The call itself starts the accessibility bus where at-spi2-core is set up.
        echo "the accessibility bus does not start: $(cat "$work/a11y.log")"
    fi
}

# Prints the id of a visible window with exactly this name, if there is one.
find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
window_shown() { [[ -n "$(find_window "$1")" ]]; }
window_gone() { [[ -z "$(find_window "$1")" ]]; }
# Clicks at a position inside a window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# 320 MiB at $work/mnt, on a loop device; skips where it cannot be mounted.
mount_scratch_image() {
    truncate -s 320M "$work/ext4.img"
    mkfs.ext4 -q -F "$work/ext4.img"
    mkdir "$work/mnt"
    mount -o loop "$work/ext4.img" "$work/mnt" 2>"$work/mount.log" ||
        skip "cannot mount a loop image: $(cat "$work/mount.log")"
    mounted="$work/mnt"
}
