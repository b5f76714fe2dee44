#!/usr/bin/env bash
# An inode number is given to a new file once the old one is gone. On a
# loop-mounted ext4 image, with real processes and kills:
#   left-alone: a delete is killed after its rename, its "~" removed by hand
#     and a new file made under "~" with the same inode number: --resume
#     leaves that file as it is, says so and ends with 1.
#   taken-over: a delete is killed at its second flush; its "~" is deleted
#     again; a new file gets the same inode number, and its delete is killed
#     after its rename: --resume finishes the new file whole, from its own
#     record, and the raw image holds neither file's markers.
#
# Usage: reused_inode.sh PAUSED_PROGRAM   (needs root for the loop mount;
# exit 77 when something it needs is missing)
set -euo pipefail
program=${1:?usage: reused_inode.sh PAUSED_PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$here/session.sh"
[[ $(id -u) -eq 0 ]] || skip "needs root for the loop mount"
for tool in mkfs.ext4 mount umount; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

begin_run
export XDG_STATE_HOME="$work/state"
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mount_scratch_image

# killed_delete FILE NTH: deletes FILE on the command line and kills the
# worker at the NTH flush of its pass, leaving "~" and its record.
killed_delete() {
    local file=$1 nth=$2 pause="$work/pause-$RANDOM$RANDOM"
    mkdir "$pause"
    mkfifo "$pause/paused" "$pause/resume"
    exec 5<>"$pause/paused"
    TARNEX_TEST_PAUSE_DIR="$pause" TARNEX_TEST_PAUSE_FLUSH="$nth" \
        "$program" --delete --yes "$file" </dev/null >/dev/null 2>"$work/killed.err" &
    local app_pid=$! worker_pid=""
    read -r -t 60 worker_pid <&5 || fail "the worker never reached flush $nth of $file"
    exec 5<&-
    kill -KILL "$worker_pid"
    wait "$app_pid" || true
    [[ -e "$(dirname "$file")/~" ]] || fail "the killed delete of $file left no \"~\""
}

# new_file_with_inode DIR INODE NAME: makes empty files in DIR (where ext4
# gives out its group's lowest free number) until one gets INODE and names
# it NAME; the others go again. Skips when none does.
new_file_with_inode() {
    local dir=$1 inode=$2 name=$3 i
    for ((i = 0; i < 256; i++)); do
        : >"$dir/.made-$i"
        if [[ $(stat -c %i "$dir/.made-$i") == "$inode" ]]; then
            mv "$dir/.made-$i" "$dir/$name"
            rm -f "$dir"/.made-*
            return 0
        fi
    done
    skip "no new file got inode $inode back"
}

resume() {
    status=0
    "$program" --resume >"$work/resume.out" 2>"$work/resume.err" </dev/null || status=$?
}

# left-alone
dir="$work/mnt/left-alone"
mkdir "$dir"
yes "TARNEX-REUSE-OLD" | head -c 200M >"$dir/diary.db" || true
inode=$(stat -c %i "$dir/diary.db")
killed_delete "$dir/diary.db" 1
rm "$dir/~"
new_file_with_inode "$dir" "$inode" "~"
echo "the user's own copy" >"$dir/~"
resume
[[ $status -eq 1 ]] || fail "left-alone: --resume ended with $status: $(cat "$work/resume.out")"
[[ "$(cat "$work/resume.out")" == "$dir/~: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover" ]] ||
    fail "left-alone: --resume says: $(cat "$work/resume.out")"
[[ "$(cat "$dir/~")" == "the user's own copy" ]] || fail "left-alone: the new file was touched"
[[ -z "$(ls -A "$XDG_STATE_HOME/tarnex")" ]] || fail "left-alone: the journal keeps a record"
resume
[[ $status -eq 0 ]] || fail "left-alone: a second --resume ended with $status"

# taken-over
dir="$work/mnt/taken-over"
mkdir "$dir"
yes "TARNEX-REUSE-FIRST" | head -c 200M >"$dir/first.db" || true
inode=$(stat -c %i "$dir/first.db")
killed_delete "$dir/first.db" 2
"$program" --delete --yes "$dir/~" </dev/null >/dev/null 2>"$work/delete.err" ||
    fail "taken-over: deleting \"~\" again failed: $(cat "$work/delete.err")"
[[ -z "$(ls -A "$XDG_STATE_HOME/tarnex")" ]] || fail "taken-over: the first delete's record outlived its file"
new_file_with_inode "$dir" "$inode" "second.db"
yes "TARNEX-REUSE-SECOND" | head -c 200M >"$dir/second.db" || true
sync
killed_delete "$dir/second.db" 1
resume
[[ $status -eq 0 ]] || fail "taken-over: --resume ended with $status: $(cat "$work/resume.out" "$work/resume.err")"
[[ "$(cat "$work/resume.out")" == "$dir/~: finished" ]] ||
    fail "taken-over: --resume says: $(cat "$work/resume.out")"
[[ -z "$(ls -A "$dir")" ]] || fail "taken-over: the directory holds: $(ls -A "$dir")"
[[ -z "$(ls -A "$XDG_STATE_HOME/tarnex")" ]] || fail "taken-over: the journal keeps a record"

umount "$work/mnt"
mounted=""
for marker in TARNEX-REUSE-FIRST TARNEX-REUSE-SECOND; do
    count=$(grep -a -c "$marker" "$work/ext4.img" || true)
    [[ $count -eq 0 ]] || fail "taken-over: $count lines of $marker are left on the raw image"
done
echo "PASS"
