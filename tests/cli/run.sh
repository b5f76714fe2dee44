#!/usr/bin/env bash
# Runs the program as a user would in a terminal without any desktop: help and
# version print on standard output and end with 0, a mistake prints the usage
# on standard error and ends with 2, and none of them needs a display; a
# window asked for without one ends with 1 and a line that says what to do.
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

# The user's language as the checks below expect it: English, unless a
# check names another.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Runs the program with no display of any kind; records streams and status.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

# A free-space wipe of what is no directory is a mistake of the command line.
touch "$work/plain"
for path in "$work/plain" "$work/missing"; do
    run --wipe-free-space --yes "$path"
    [[ $status -eq 2 ]] || fail "wipe of $path: exit code $status, expected 2"
    grep -qx "tarnex: --wipe-free-space needs a directory, and $path is none" "$work/err" ||
        fail "wipe of $path: $(cat "$work/err")"
    grep -q '(open' "$work/err" && fail "wipe of $path names an internal call: $(cat "$work/err")"
done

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
grep -qx "Try 'tarnex --help'." "$work/err" || fail "unknown option: no pointer to the help on standard error"
[[ $(wc -l <"$work/err") -eq 2 ]] || fail "unknown option: more than two lines: $(cat "$work/err")"
[[ ! -s "$work/out" ]] || fail "unknown option wrote to standard output"

# --- --delete: the same pipeline and worker, without a display.
files="$work/files"
mkdir "$files"
fresh() {
    rm -rf "$files"/* "$files"/.[!.]* 2>/dev/null || true
    printf 'one' >"$files/a"
    printf 'two' >"$files/-v"
    printf 'odd' >"$files/line"$'\n'"break"
}
intact() {
    [[ "$(cat "$files/a")" == one && "$(cat "$files/-v")" == two ]] || fail "$1: a file was touched"
    [[ -z "$(ls -A "$files" | grep '^~')" ]] || fail "$1: throwaway names left: $(ls -A "$files")"
}

fresh
run --delete "$files/a"
[[ $status -eq 2 ]] || fail "--delete without a terminal: exit code $status, expected 2"
grep -q -- "--yes" "$work/err" || fail "--delete without a terminal does not say why: $(cat "$work/err")"
intact "--delete without a terminal"

run --delete --yes -v -- "$files/a" "$files/-v"
[[ $status -eq 0 ]] || fail "--delete --yes: exit code $status; $(cat "$work/err")"
[[ ! -e "$files/a" && ! -e "$files/-v" ]] || fail "--delete --yes left the files"
[[ $(grep -c ': deleted, [a-z-]*$' "$work/err") -eq 2 ]] || fail "-v: $(cat "$work/err")"
# Not on a terminal: no progress line is drawn; -v still ends with the summary.
grep -q $'\r\|file 1 of' "$work/err" && fail "a progress line in a pipe: $(cat "$work/err")"
grep -qx "Deleted 2 files, 6 bytes: 2 [a-z ]*" "$work/err" || fail "-v: no summary: $(cat "$work/err")"
[[ ! -s "$work/out" ]] || fail "--delete wrote to standard output"

fresh
# A path that is not there is known before anything changes: without a
# question, the run stops there.
run --delete -y "$files/missing" "$files/a"
[[ $status -eq 2 ]] || fail "a missing file: exit code $status, expected 2"
grep -q "cannot delete $files/missing: File not found" "$work/err" ||
    fail "the missing file is not named: $(cat "$work/err")"
intact "after a missing file"

# A refusal the worker finds before any change reads as it would in the
# window: the obstacle below the message, and that nothing changed.
fresh
if chattr +a "$files" 2>/dev/null; then
    run --delete -y "$files/a"
    chattr -a "$files"
    [[ $status -eq 2 ]] || fail "a refused file: exit code $status, expected 2"
    grep -q "cannot delete $files/a: The directory of this file is append-only" "$work/err" ||
        fail "the refusal's reason is not told: $(cat "$work/err")"
    grep -q "nothing was deleted$" "$work/err" || fail "where the file stands: $(cat "$work/err")"
    intact "after a refusal"
else
    echo "SKIP: the refusal through the worker: chattr +a is not supported here" >&2
fi

# --dry-run changes nothing and needs no terminal: the paths that would go,
# escaped, one a line on standard output; a refusal known now is exit 2.
fresh
run --delete --dry-run -- "$files/a" "$files/line"$'\n'"break"
[[ $status -eq 0 ]] || fail "--dry-run: exit code $status; $(cat "$work/err")"
[[ "$(cat "$work/out")" == "$files/a"$'\n'"$files/line\\nbreak" ]] || fail "--dry-run printed: $(cat "$work/out")"
intact "--dry-run"
run --delete --dry-run --quiet -- "$files/missing" "$files/a"
[[ $status -eq 2 && "$(cat "$work/out")" == "$files/a" ]] ||
    fail "--dry-run of a missing file: exit code $status; $(cat "$work/out")"
[[ "$(cat "$work/err")" == "tarnex: cannot delete $files/missing: File not found" ]] ||
    fail "--dry-run --quiet said more than the error: $(cat "$work/err")"
mkdir -p "$files/tree/sub"
printf 'x' >"$files/tree/sub/f"
run --delete -r --dry-run -- "$files/tree"
[[ $status -eq 0 ]] || fail "--dry-run -r: exit code $status; $(cat "$work/err")"
[[ "$(sort "$work/out")" == "$(printf '%s\n' "$files/tree" "$files/tree/sub" "$files/tree/sub/f" | sort)" ]] ||
    fail "--dry-run -r printed: $(cat "$work/out")"
grep -q "and everything in it: 1 file in 2 folders" "$work/err" || fail "--dry-run -r: no totals: $(cat "$work/err")"
[[ -e "$files/tree/sub/f" ]] || fail "--dry-run -r deleted something"
rm -rf "$files/tree"
intact "--dry-run -r"
# A quiet run says nothing when all goes well.
run --delete --yes --quiet -- "$files/a"
[[ $status -eq 0 && ! -s "$work/err" && ! -e "$files/a" ]] ||
    fail "--quiet: exit code $status; $(cat "$work/err")"
for bad in "--dry-run $files/-v" "--quiet $files/-v" "--delete -q -v $files/-v" \
    "--delete --dry-run --report=- $files/-v" "--json --delete $files/-v"; do
    # shellcheck disable=SC2086
    run $bad
    [[ $status -eq 2 && $(wc -l <"$work/err") -eq 2 ]] || fail "$bad: exit code $status; $(cat "$work/err")"
done
[[ "$(cat "$files/-v")" == two ]] || fail "a usage mistake touched a file"

# On a terminal it asks once, with the names escaped as the window shows them.
ask() {
    local answer=$1
    shift
    status=0
    /usr/bin/python3 - "$answer" "$program" "$@" >"$work/tty" <<'PY' || status=$?
import os, pty, sys
answer, argv = sys.argv[1], sys.argv[2:]
pid, fd = pty.fork()
if pid == 0:
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        os.environ.pop(name, None)
    os.execv(argv[0], argv)
seen = b""
while b"[y/N] " not in seen:
    chunk = os.read(fd, 4096)
    if not chunk:
        break
    seen += chunk
os.write(fd, answer.encode() + b"\n")
while True:
    try:
        chunk = os.read(fd, 4096)
    except OSError:
        break
    if not chunk:
        break
    seen += chunk
sys.stdout.write(seen.decode("utf-8", "replace"))
_, code = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(code))
PY
}

fresh
ask n --delete "$files/a" "$files/line"$'\n'"break"
[[ $status -eq 1 ]] || fail "answer n: exit code $status, expected 1; $(cat "$work/tty")"
grep -q "Delete these 2 files? \[y/N\]" "$work/tty" || fail "no question: $(cat "$work/tty")"
grep -qF "$files/line\nbreak" "$work/tty" || fail "the name is not escaped: $(cat "$work/tty")"
[[ $(grep -c "Delete these" "$work/tty") -eq 1 ]] || fail "asked more than once"
intact "answer n"
[[ "$(cat "$files/line"$'\n'"break")" == odd ]] || fail "answer n: the odd name was touched"

ask y --delete "$files/a"
[[ $status -eq 0 ]] || fail "answer y: exit code $status; $(cat "$work/tty")"
grep -q "Delete this file? \[y/N\]" "$work/tty" || fail "no question for one file: $(cat "$work/tty")"
[[ ! -e "$files/a" && "$(cat "$files/-v")" == two ]] || fail "answer y: not exactly the file deleted"

# --report: a JSON object per file, every key there, the exact bytes of a
# hostile name in path_base64; to a file, or to standard output with "-".
fresh
hostile="$files/"$'line\nbreak \x1b[31m\xff'
printf 'bad' >"$hostile"
printf 'x%.0s' {1..5000} >"$files/a"
run --delete -y --verify=full --report="$work/report" -- "$files/a" "$hostile"
[[ $status -eq 0 ]] || fail "--report: exit code $status; $(cat "$work/err")"
check_report() {
    python3 - "$1" "$files/a" "$hostile" <<'PYTHON' || fail "report: $(cat "$1")"
import base64, json, os, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
paths = [os.fsencode(p) for p in sys.argv[2:]]
assert len(lines) == 3 and lines[-1]["end"]["lines"] == 2, lines
lines.pop()
keys = {"path", "path_base64", "size", "device", "filesystem", "findings", "steps",
        "verification", "version", "started", "ended", "outcome"}
for line, path in zip(lines, paths):
    assert keys <= set(line), set(line) ^ keys
    assert base64.b64decode(line["path_base64"]) == path, line["path_base64"]
    assert "\n" not in line["path"] and "\x1b" not in line["path"], line["path"]
    assert {"model", "serial", "rotational"} <= set(line["device"])
    assert {"type", "mount"} <= set(line["filesystem"])
    assert {"method", "verdict", "mode", "bytes_checked", "bytes_total",
            "bytes_not_overwritten"} <= set(line["verification"])
    assert line["started"].endswith("Z") and line["ended"].endswith("Z")
deleted, odd = lines
assert deleted["size"] == 5000 and deleted["outcome"] == {"status": "deleted"}, deleted
assert deleted["steps"][-1] == "clean-up" and "verify" in deleted["steps"], deleted["steps"]
assert deleted["device"]["model"] is not None or deleted["filesystem"]["type"] is not None
assert odd["outcome"]["status"] == "deleted", odd
PYTHON
}
check_report "$work/report"
[[ ! -e "$files/a" && ! -e "$hostile" ]] || fail "--report: the files were not deleted"
fresh
printf 'x%.0s' {1..5000} >"$files/a"
printf 'bad' >"$hostile"
run --delete -y --report=- -- "$files/a" "$hostile"
check_report "$work/out"
# A missing file stops the run before anything changes: no file's line,
# only the closing one.
fresh
run --delete -y --report=- -- "$files/a" "$files/missing"
[[ $status -eq 2 && $(wc -l <"$work/out") -eq 1 && -e "$files/a" ]] &&
    grep -q '"end":{"lines":0,' "$work/out" ||
    fail "--report with a missing file: exit code $status; $(cat "$work/out" "$work/err")"
# A folder's report: a line for each of its files, through the same worker.
fresh
mkdir -p "$files/tree/"$'sub\ndir'
printf 'one' >"$files/tree/"$'sub\ndir/\xffx'
printf 'two' >"$files/tree/b"
ln "$files/tree/b" "$files/b-elsewhere"
run --delete -ry --verify=full --report=- -- "$files/tree"
[[ $status -eq 0 ]] || fail "--delete -r --report: exit code $status; $(cat "$work/err")"
[[ ! -e "$files/tree" ]] || fail "--delete -r --report left the folder"
python3 - "$work/out" "$files/tree" <<'PYTHON' || fail "folder report: $(cat "$work/out")"
import base64, json, os, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert lines[-1]["kind"] == "folder" and lines[-1]["end"]["lines"] == len(lines) - 1, lines[-1]
lines.pop()
tree = os.fsencode(sys.argv[2])
got = sorted(base64.b64decode(line["path_base64"]) for line in lines)
assert got == sorted([tree + b"/b", tree + b"/sub\ndir/\xffx"]), got
for line in lines:
    assert line["outcome"] == {"status": "deleted"} and line["size"] == 3, line
    assert line["verification"]["bytes_checked"] == 3, line
    assert line["verification"]["bytes_total"] == 3, line
    assert line["verification"]["mode"] == "full", line
    linked = base64.b64decode(line["path_base64"]) == tree + b"/b"
    assert ("hard-link" in line["findings"]) == linked, line
PYTHON
rm -f "$files/b-elsewhere"

# --sign: the report signed once closed; --check-report says it is whole and
# by whom, and names the line of a change; --certificate renders it.
if command -v ssh-keygen >/dev/null; then
    fresh
    ssh-keygen -q -t ed25519 -N '' -C carol -f "$work/key"
    ssh-keygen -q -t ed25519 -N '' -C dave -f "$work/other"
    echo "carol@example.org namespaces=\"tarnex-report@example.org\" $(cat "$work/key.pub")" >"$work/allowed"
    echo "dave@example.org namespaces=\"tarnex-report@example.org\" $(cat "$work/other.pub")" >"$work/others"
    run --delete -y --report="$work/signed" --sign="$work/key" -- "$files/a" "$files/-v"
    [[ $status -eq 0 && -s "$work/signed.sig" ]] || fail "--sign: exit code $status; $(cat "$work/err")"
    run --check-report --signer="$work/allowed" -- "$work/signed"
    [[ $status -eq 0 ]] || fail "--check-report: exit code $status; $(cat "$work/out" "$work/err")"
    grep -q "signed by carol@example.org with the ED25519 SHA256:" "$work/out" || fail "--check-report: $(cat "$work/out")"
    run --check-report --signer="$work/others" -- "$work/signed"
    [[ $status -eq 1 ]] || fail "--check-report with another's key: exit code $status"
    run --certificate -o "$work/certificate.html" -- "$work/signed"
    [[ $status -eq 0 ]] || fail "--certificate: exit code $status; $(cat "$work/err")"
    fingerprint=$(ssh-keygen -lf "$work/key.pub" | cut -d' ' -f2)
    grep -qF "$fingerprint" "$work/certificate.html" || fail "--certificate: no key fingerprint"
    grep -qF "$(sha256sum "$work/signed" | cut -d' ' -f1)" "$work/certificate.html" ||
        fail "--certificate: no hash of the report"
    sed -i '2s/"deleted"/"kept"/' "$work/signed"
    run --check-report -- "$work/signed"
    [[ $status -eq 1 ]] || fail "--check-report of a changed report: exit code $status"
    grep -q "line 3 does not follow line 2" "$work/out" || fail "--check-report: $(cat "$work/out")"
    run --certificate -- "$work/signed"
    [[ $status -eq 1 && ! -s "$work/out" ]] || fail "--certificate of a changed report: exit code $status"
fi
for bad in "--sign=$work/key" "--report=- --sign=$work/key" "--check-report --signer= $work/x" \
    "-o x.pdf" "--certificate -o x.txt $work/x" "--certificate $work/x $work/y"; do
    # shellcheck disable=SC2086
    run $bad
    [[ $status -eq 2 ]] || fail "$bad: exit code $status, expected 2"
    [[ $(wc -l <"$work/err") -eq 2 ]] || fail "$bad: $(cat "$work/err")"
done
for bad in --verify=most --report= "--report=$work/no/such/dir/report"; do
    fresh
    run --delete -y "$bad" "$files/a"
    [[ $status -eq 2 ]] || fail "$bad: exit code $status, expected 2"
    intact "$bad"
done
run --verify=none "$files/a"
[[ $status -eq 2 ]] || fail "--verify without --delete: exit code $status, expected 2"


# Without a terminal to ask on, the wipe refuses before it writes anything.
mkdir "$work/dir"
run --wipe-free-space "$work/dir"
[[ $status -eq 2 ]] || fail "wipe without --yes or terminal: exit code $status, expected 2"
grep -q -- "give --yes" "$work/err" || fail "wipe refusal: $(cat "$work/err")"
[[ -z "$(ls -A "$work/dir")" ]] || fail "wipe refusal left files"
# --check --json: one JSON object per file, names exact in path_base64.
printf 'old' >"$work/a name"
run --check --json "$work/a name" "$work/missing"
[[ $status -eq 2 ]] || fail "--check --json of a missing file: exit code $status, expected 2"
python3 - "$work/out" "$work/a name" <<'PYTHON' || fail "--check --json printed: $(cat "$work/out")"
import base64, json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
assert len(lines) == 2
assert {"path", "path_base64", "device", "filesystem", "findings"} <= set(lines[0])
assert base64.b64decode(lines[0]["path_base64"]) == sys.argv[2].encode()
assert "error" in lines[1]
PYTHON
grep -q 'missing' "$work/err" || fail "--check --json: no reason on standard error"
run --json "$work/a name"
[[ $status -eq 2 ]] || fail "--json without --check: exit code $status, expected 2"

# Asked for a window where there is no display: one line that says what to
# do, exit code 1, no abort, and the file untouched.
echo "keep" >"$work/file"
unused_display=4242
while [[ -e /tmp/.X11-unix/X$unused_display ]]; do
    unused_display=$((unused_display + 1))
done
for display in "" ":$unused_display"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} \
        "$program" "$work/file" >"$work/out" 2>"$work/err" </dev/null || status=$?
    [[ $status -eq 1 ]] || fail "no display '$display': exit code $status; $(cat "$work/err")"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "no display '$display': not one line: $(cat "$work/err")"
    grep -q '^tarnex: no display: .*--check' "$work/err" || fail "no display '$display': $(cat "$work/err")"
    [[ -z "$display" ]] || grep -qF "DISPLAY=$display" "$work/err" ||
        fail "no display '$display': the display is not named: $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "no display '$display' wrote to standard output"
done
[[ "$(cat "$work/file")" == keep ]] || fail "the file changed"

# The user's language, as LANGUAGE, then LC_ALL, LC_MESSAGES and LANG name
# it; English named first keeps English.
for setting in LANGUAGE=de LC_ALL=de_DE.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANG=de_DE.UTF-8 \
    "LANGUAGE=fr:de"; do
    status=0
    env $setting "$program" --help >"$work/out" 2>"$work/err" </dev/null || status=$?
    [[ $status -eq 0 ]] || fail "$setting --help: exit code $status"
    if [[ $setting == *fr* ]]; then
        grep -q '^Utilisation.*: tarnex \[options\] \[PATH\.\.\.\]$' "$work/out" ||
            fail "$setting: no French usage line: $(head -1 "$work/out")"
    else
        grep -q '^Aufruf: tarnex \[Optionen\] \[PATH\.\.\.\]$' "$work/out" ||
            fail "$setting: no German usage line: $(head -1 "$work/out")"
        grep -q 'Diese Hilfe anzeigen' "$work/out" || fail "$setting: options not in German"
    fi
done
env LANGUAGE=en:de "$program" --help >"$work/out" </dev/null
grep -q '^Usage: tarnex ' "$work/out" || fail "LANGUAGE=en:de: not English: $(head -1 "$work/out")"
env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de "$program" "$work/file" 2>"$work/err" </dev/null &&
    fail "no display in German: exit code 0"
grep -q '^tarnex: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY' "$work/err" ||
    fail "no display in German: $(cat "$work/err")"
# A mistake on the command line, told in German too.
env LANGUAGE=de "$program" --no-such-option >/dev/null 2>"$work/err" </dev/null || true
grep -q '^tarnex: Unbekannte Option .no-such-option.' "$work/err" ||
    fail "unknown option in German: $(head -1 "$work/err")"

echo "PASS"
