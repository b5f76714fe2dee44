#!/usr/bin/env bash
# The worker process outlives what starts it. On a loop-mounted ext4 image,
# a file of markers is confirmed for deletion in the real window, with a
# second file after it; at the first flush of the pass the worker is held
# (the test program's pause, on FIFOs), and then one of these happens:
#   the window gets SIGTERM, the worker gets SIGTERM, the X server ends,
#   or Esc in the window asks to stop and Continue, then After This File;
#   or the worker gets SIGKILL, and `--resume` or the window started again
#   in that directory (answered Yes) finishes what it left; or the image and
#   the journal are copied mid-pass (a power cut), and `--resume` finishes
#   the file on the copy.
# After each, the file under way is fully overwritten and gone, the raw
# image holds none of its markers, and the file after it is untouched.
#
# Usage: worker.sh PAUSED_PROGRAM   (needs root for the loop mount; exit 77
# when something it needs is missing)
set -euo pipefail
program=${1:?usage: worker.sh PAUSED_PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$here/session.sh"

journal_empty() {
    [[ -z "$(ls -A "$XDG_STATE_HOME/tarnex")" ]]
}

[[ $(id -u) -eq 0 ]] || skip "needs root for the loop mount"
for tool in mkfs.ext4 mount umount Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

begin_run
# The journal of deletes under way, the test's own.
export XDG_STATE_HOME="$work/state"
mount_scratch_image

# scenario NAME: deletes diary.db and later.txt in the window, holds the
# worker mid-pass, interrupts as NAME says, lets the worker go and checks.
scenario() {
    local name=$1
    local dir="$work/mnt/$name" marker="TARNEX-WORKER-MARKER-$name"
    mkdir "$dir"
    yes "$marker" | head -c 200M >"$dir/diary.db" || true
    echo "later" >"$dir/later.txt"
    sync

    local pause="$work/pause-$name"
    mkdir "$pause"
    mkfifo "$pause/paused" "$pause/resume"
    exec 5<>"$pause/paused" # open both ways, so neither side blocks on it

    if [[ $name == cli-* ]]; then
        TARNEX_TEST_PAUSE_DIR="$pause" "$program" --delete --yes "$dir/diary.db" "$dir/later.txt" \
            </dev/null >"$work/app.log" 2>"$work/cli.err" &
        app_pid=$!
    else
        start_x_server

        TARNEX_TEST_PAUSE_DIR="$pause" QT_QPA_PLATFORM=xcb \
            "$program" "$dir/diary.db" "$dir/later.txt" >"$work/app.log" 2>&1 &
        app_pid=$!
        wait_until 60 "the main window" window_shown "Tarnex Ver 1.0"
        xdotool windowfocus --sync "$(find_window "Tarnex Ver 1.0")"
        xdotool key Delete
        wait_until 30 "the confirmation" window_shown "Warning"
        xdotool windowfocus --sync "$(find_window "Warning")"
        xdotool key y
    fi

    local worker_pid=""
    read -r -t 60 worker_pid <&5 || fail "$name: the worker never reached its pass"
    exec 5<&-
    [[ "$(ls -A "$dir")" == *"~"* ]] || fail "$name: held, but the file was not renamed"
    [[ -n "$(ls -A "$XDG_STATE_HOME/tarnex")" ]] || fail "$name: no record of the delete under way"
    ! grep -r -a -q "diary" "$XDG_STATE_HOME/tarnex" || fail "$name: the journal holds the file's name"

    case $name in
        window-sigterm)
            kill -TERM "$app_pid"
            wait "$app_pid" || true
            app_pid=""
            ;;
        worker-sigterm)
            kill -TERM "$worker_pid"
            ;;
        cli-sigint)
            kill -INT "$app_pid"
            ;;
        window-escape)
            # Esc asks as Stop does; Esc in the question takes the stop
            # back, and After This File lets the file under way finish.
            wait_until 60 "the progress window" window_shown "Deleting"
            xdotool windowfocus --sync "$(find_window "Deleting")"
            xdotool key Escape
            wait_until 30 "the question of a stop" window_shown "Warning"
            xdotool windowfocus --sync "$(find_window "Warning")"
            xdotool key Escape
            wait_until 30 "Continue to close the question" window_gone "Warning"
            [[ -n "$(find_window "Deleting")" ]] || fail "$name: Continue ended the run"
            xdotool windowfocus --sync "$(find_window "Deleting")"
            xdotool key Escape
            wait_until 30 "the question of a stop" window_shown "Warning"
            xdotool windowfocus --sync "$(find_window "Warning")"
            xdotool key a
            wait_until 30 "After This File to close the question" window_gone "Warning"
            ;;
        cli-sigkill-resume)
            kill -KILL "$worker_pid"
            local status=0
            wait "$app_pid" || status=$?
            app_pid=""
            [[ $status -eq 1 ]] || fail "$name: --delete ended with $status after its worker was killed"
            [[ "$(ls -A "$dir")" == *"~"* ]] || fail "$name: the killed worker left no \"~\""
            grep -q 'partly overwritten: "tarnex --resume" finishes it' "$work/cli.err" ||
                fail "$name: the message does not say how to finish it: $(cat "$work/cli.err")"
            status=0
            "$program" --check "$dir/~" >"$work/check.out" 2>&1 </dev/null || status=$?
            [[ $status -eq 1 ]] && grep -q "^$dir/~: leftover: .*\"tarnex --resume\" finishes" "$work/check.out" ||
                fail "$name: --check of the leftover: $status $(cat "$work/check.out")"
            status=0
            # The JSON form here; the power cut below reads the sentences.
            "$program" --resume --json >"$work/resume.out" 2>"$work/resume.err" </dev/null || status=$?
            [[ $status -eq 0 ]] || fail "$name: --resume ended with $status: $(cat "$work/resume.out" "$work/resume.err")"
            python3 - "$work/resume.out" "$dir/~" <<'PYTHON' || fail "$name: --resume --json says: $(cat "$work/resume.out")"
import base64, json, os, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert len(lines) == 1, lines
line = lines[0]
assert base64.b64decode(line["path_base64"]) == os.fsencode(sys.argv[2]), line
assert line["outcome"] == {"status": "finished"}, line
assert line["size"] == 200 * 1024 * 1024 and 0 <= line["done"] < line["size"], line
PYTHON
            [[ -z "$(ls -A "$XDG_STATE_HOME/tarnex")" ]] || fail "$name: the journal keeps a record"
            ;;
        cli-power-cut)
            # The disk and the journal as a power cut leaves them: copied
            # while the pass runs. The copy comes back on another loop
            # device, at the same place.
            cp "$work/ext4.img" "$work/cut.img"
            cp -a "$XDG_STATE_HOME" "$work/state-cut"
            grep -a -q "$marker" "$work/cut.img" || fail "$name: the copy was taken after the pass"
            kill -KILL "$worker_pid"
            wait "$app_pid" || true
            app_pid=""
            umount "$work/mnt"
            mounted=""
            mount -o loop "$work/cut.img" "$work/mnt"
            mounted="$work/mnt"
            [[ "$(ls -A "$dir")" == *"~"* ]] || fail "$name: the copy holds no \"~\": $(ls -A "$dir")"
            local status=0
            XDG_STATE_HOME="$work/state-cut" "$program" --resume >"$work/resume.out" 2>"$work/resume.err" \
                </dev/null || status=$?
            [[ $status -eq 0 ]] || fail "$name: --resume ended with $status: $(cat "$work/resume.out" "$work/resume.err")"
            [[ "$(cat "$work/resume.out")" == "$dir/~: finished" ]] ||
                fail "$name: --resume says: $(cat "$work/resume.out")"
            # From here on the copy is the disk the checks below look at.
            umount "$work/mnt"
            mounted=""
            mv "$work/cut.img" "$work/ext4.img"
            mount -o loop "$work/ext4.img" "$work/mnt"
            mounted="$work/mnt"
            ;;
        window-sigkill-offer)
            kill -KILL "$worker_pid"
            kill -TERM "$app_pid"
            wait "$app_pid" || true
            [[ "$(ls -A "$dir")" == *"~"* ]] || fail "$name: the killed worker left no \"~\""
            # Started again in that directory, the window offers to finish it.
            QT_QPA_PLATFORM=xcb "$program" "$dir" >"$work/app.log" 2>&1 &
            app_pid=$!
            wait_until 60 "the offer to finish" window_shown "Warning"
            xdotool windowfocus --sync "$(find_window "Warning")"
            xdotool key y
            wait_until 120 "the finished delete" test ! -e "$dir/~"
            # The window finishes the file itself and drops the record just
            # after it erases the file: the record goes before the window does.
            wait_until 60 "the finished delete's record to go" journal_empty
            kill -TERM "$app_pid"
            wait "$app_pid" || true
            app_pid=""
            ;;
        x-server-end)
            stop_x_server
            # The window goes with its display; the worker must not.
            wait "$app_pid" || true
            app_pid=""
            ;;
    esac
    if [[ $name != *-sigkill-* && $name != *-power-cut ]]; then
        kill -0 "$worker_pid" 2>/dev/null || fail "$name: the worker ended with what stopped"

        # Opened and closed by a child, so that a worker that is gone (no
        # reader) fails the test instead of hanging it.
        timeout 30 bash -c ': >"$1"' _ "$pause/resume" || fail "$name: the worker did not wait to resume"
        timeout 120 tail --pid="$worker_pid" -s 0.1 -f /dev/null ||
            fail "$name: the worker did not end"
    fi

    [[ "$(ls -A "$dir")" == "later.txt" ]] ||
        fail "$name: the directory holds: $(ls -A "$dir" | tr '\n' ' ')"
    [[ "$(cat "$dir/later.txt")" == "later" ]] || fail "$name: the file after it was touched"

    if [[ $name == cli-sigint ]]; then
        local status=0
        wait "$app_pid" || status=$?
        app_pid=""
        [[ $status -eq 1 ]] || fail "$name: exit code $status, expected 1; $(cat "$work/cli.err")"
        grep -q "stopping after the file under way" "$work/cli.err" &&
            grep -q "Stopped after 1 file of 2" "$work/cli.err" ||
            fail "$name: the command line says: $(cat "$work/cli.err")"
    fi
    if [[ $name == worker-sigterm || $name == window-escape ]]; then
        # The window stays and says what became of the two files.
        wait_until 60 "the outcome" window_shown "Information"
        kill -TERM "$app_pid"
        wait "$app_pid" || true
        app_pid=""
    fi
    stop_x_server

    umount "$work/mnt"
    mounted=""
    local left
    left=$(grep -a -c "$marker" "$work/ext4.img" || true)
    [[ "$left" == 0 ]] || fail "$name: the raw image still holds $left lines of the file's markers"
    mount -o loop "$work/ext4.img" "$work/mnt"
    mounted="$work/mnt"
    echo "ok: $name"
}

# A folder goes through the same worker: the command line that asked for it
# is killed while the worker is held mid-pass; the worker finishes the file
# under way and stops, leaving no throwaway name and none of its markers.
folder_scenario() {
    local name=folder-cli-kill
    local dir="$work/mnt/$name" marker="TARNEX-WORKER-MARKER-$name"
    mkdir -p "$dir/tree/inner"
    yes "$marker" | head -c 200M >"$dir/tree/inner/diary.db" || true
    sync
    local pause="$work/pause-$name"
    mkdir "$pause"
    mkfifo "$pause/paused" "$pause/resume"
    exec 5<>"$pause/paused"
    TARNEX_TEST_PAUSE_DIR="$pause" "$program" --delete -ry "$dir/tree" \
        </dev/null >"$work/app.log" 2>"$work/cli.err" &
    app_pid=$!
    local worker_pid=""
    read -r -t 60 worker_pid <&5 || fail "$name: the worker never reached its pass"
    exec 5<&-
    kill -KILL "$app_pid"
    wait "$app_pid" || true
    app_pid=""
    kill -0 "$worker_pid" 2>/dev/null || fail "$name: the worker ended with its caller"
    timeout 30 bash -c ': >"$1"' _ "$pause/resume" || fail "$name: the worker did not wait to resume"
    timeout 120 tail --pid="$worker_pid" -s 0.1 -f /dev/null || fail "$name: the worker did not end"
    if [[ -n "$(find "$dir" -name '~' -o -name '~~~~~~~~.~~~' -o -name diary.db)" ]]; then
        fail "$name: left behind: $(find "$dir" | tr '\n' ' ')"
    fi
    umount "$work/mnt"
    mounted=""
    local left
    left=$(grep -a -c "$marker" "$work/ext4.img" || true)
    [[ "$left" == 0 ]] || fail "$name: the raw image still holds $left lines of the file's markers"
    mount -o loop "$work/ext4.img" "$work/mnt"
    mounted="$work/mnt"
    echo "ok: $name"
}

scenario window-sigterm
scenario window-escape
scenario worker-sigterm
scenario x-server-end
scenario cli-sigint
scenario cli-sigkill-resume
scenario window-sigkill-offer
scenario cli-power-cut
folder_scenario
echo "PASS"
