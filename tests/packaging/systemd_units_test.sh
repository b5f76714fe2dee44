#!/usr/bin/env bash
# The timer and service for the Trash: accepted by systemd-analyze as user
# units without a word, and the service's command one the program runs.
set -uo pipefail
program=$(realpath "${1:?usage: systemd_units_test.sh TARNEX UNITS_DIR}")
units=$(realpath "${2:?usage: systemd_units_test.sh TARNEX UNITS_DIR}")
if ! command -v systemd-analyze >/dev/null; then
    echo "skipped: systemd-analyze is not installed here (package systemd)"
    exit 77
fi
fail() {
    echo "systemd units: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
service="$units/tarnex-trash.service"
timer="$units/tarnex-trash.timer"
exec_start=$(sed -n 's/^ExecStart=//p' "$service")
[[ "$exec_start" == "/usr/bin/tarnex --delete --trash --older-than "*" --yes --scheduled" ]] ||
    fail "the service runs '$exec_start'"
# The verify looks for the program where the service names it; here it is
# the one just built, and nothing else of the unit changes.
sed "s|^ExecStart=/usr/bin/tarnex |ExecStart=$program |" "$service" >"$work/tarnex-trash.service"
cp "$timer" "$work/"
mkdir "$work/runtime"
# A user manager needs a runtime directory; --man=no since the manual page
# is only there once installed.
output=$(cd "$work" && XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user verify --man=no \
    "$work/tarnex-trash.timer" "$work/tarnex-trash.service" 2>&1)
status=$?
if [[ $status -ne 0 && "$output" == *"Failed to initialize manager"* ]]; then
    echo "skipped: systemd-analyze cannot start a user manager here: $output"
    exit 77
fi
[[ $status -eq 0 && -z "$output" ]] || fail "systemd-analyze verify says ($status): $output"
# Nothing of the package turns the timer on; the user does.
grep -q '^WantedBy=timers.target$' "$timer" || fail "the timer cannot be enabled"
grep -q '^\[Install\]' "$service" && fail "the service can be enabled without its timer"

# The service's own command, on an empty home: the program takes its options.
mkdir -p "$work/home" "$work/data" "$work/state"
read -ra words <<<"${exec_start#/usr/bin/tarnex }"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS LANGUAGE=en LANG=C.UTF-8 \
    HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
    "$program" "${words[@]}" </dev/null 2>&1)
status=$?
[[ $status -eq 0 && "$answer" == "The Trash is empty." ]] ||
    fail "the service's command ended with $status: $answer"
reports=("$work/state/tarnex/reports/"*Z.jsonl)
[[ ${#reports[@]} -eq 1 && -f "${reports[0]}" ]] || fail "the run left no report of its own"
echo "passed"
