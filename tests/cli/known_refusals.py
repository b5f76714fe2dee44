#!/usr/bin/env python3
"""What `tarnex --delete` can know before it asks is said before it asks:

- with --yes, a path that is not there, or not a regular file, stops the run
  before anything changes: every file stays, exit 2, the path named;
- on a terminal the refusal comes first and the question is only about the
  others: "y" deletes them, the refused one is left, exit 1.

Usage: known_refusals.py PROGRAM
"""
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile

failures = []


def expect(what, ok, said=""):
    if not ok:
        failures.append(f"{what}: {said}")


def read_within(fd, seconds=60):
    """What the program printed next, waited for at most `seconds`; empty
    at its end or when it printed nothing in that time."""
    ready, _, _ = select.select([fd], [], [], seconds)
    if not ready:
        return b""
    try:
        return os.read(fd, 4096)
    except OSError:
        return b""


def files(work):
    return sorted(n for n in os.listdir(work))


def with_yes(program, work):
    for name in ("g1", "g2"):
        with open(os.path.join(work, name), "w") as f:
            f.write(name)
    os.mkfifo(os.path.join(work, "pipe"))
    for odd in ("missing", "pipe"):
        run = subprocess.run([program, "--delete", "--yes", "g1", odd, "g2"], cwd=work,
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        err = run.stderr.decode()
        expect(f"--yes with {odd}: exit code", run.returncode == 2, f"{run.returncode} {err}")
        expect(f"--yes with {odd}: named", f"cannot delete {odd}: " in err, err)
        expect(f"--yes with {odd}: nothing changed",
               files(work) == ["g1", "g2", "pipe"], files(work))


def on_a_terminal(program, work):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(work)
        os.execv(program, [program, "--delete", "g1", "missing", "g2"])
    said = b""
    while b"[y/N]" not in said:
        chunk = read_within(fd)
        if not chunk:
            break
        said += chunk
    before = said.decode(errors="replace")
    expect("terminal: the refusal before the question",
           0 <= before.find("cannot delete missing") < before.find("Delete these 2 files?"), before)
    expect("terminal: the refused path is not asked about", "  missing" not in before, before)
    os.write(fd, b"y\n")
    while read_within(fd):
        pass
    _, status = os.waitpid(pid, 0)
    expect("terminal: exit code", os.WEXITSTATUS(status) == 1, str(status))
    expect("terminal: the others deleted", files(work) == ["pipe"], files(work))


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tarnex-refusals-")
    try:
        with_yes(program, work)
        on_a_terminal(program, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("known refusals:", failure)
    print(f"{0 if failures else 1} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
