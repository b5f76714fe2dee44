#!/usr/bin/env python3
"""`tarnex --delete` of plain files on a pseudo-terminal, as a person sees it:

- after "y" a progress line (file K of N, bytes) is drawn in place on
  standard error, and the run ends with one summary line that counts the
  files, their size and their verdicts; nothing of it without "y";
- --quiet draws no progress and no summary, only the question.

Usage: file_delete_on_a_terminal.py PROGRAM
"""
import os
import pty
import shutil
import sys
import tempfile

failures = []


def expect(what, ok, said=""):
    if not ok:
        failures.append(f"{what}: {said!r}")


def on_a_terminal(program, arguments, answer, cwd):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.execv(program, [program] + arguments)
    seen = b""
    while b"[y/N]" not in seen:
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        seen += chunk
    os.write(fd, answer + b"\n")
    try:
        while chunk := os.read(fd, 4096):
            seen += chunk
    except OSError:  # the terminal closes with the program
        pass
    _, status = os.waitpid(pid, 0)
    before, _, after = seen.decode(errors="replace").partition("[y/N]")
    return os.waitstatus_to_exitcode(status), before, after


def make_files(work, names, size):
    for name in names:
        with open(os.path.join(work, name), "wb") as f:
            f.write(os.urandom(size))


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tarnex-file-progress-")
    names = ["one", "two", "three"]
    try:
        make_files(work, names, 3 * 1024 * 1024)
        code, _, after = on_a_terminal(program, ["--delete"] + names, b"n", work)
        expect("n: exit code", code == 1, code)
        expect("n: no progress", "file 1 of" not in after and "Deleted" not in after, after)
        expect("n: files kept", sorted(os.listdir(work)) == sorted(names), os.listdir(work))

        code, _, after = on_a_terminal(program, ["--delete"] + names, b"y", work)
        expect("y: exit code", code == 0, (code, after))
        expect("y: files gone", os.listdir(work) == [], os.listdir(work))
        for k in (1, 3):
            expect(f"y: progress of file {k}", f"\r\x1b[Kfile {k} of 3, " in after, after)
        last = after.rstrip("\r\n").split("\n")[-1].split("\r\x1b[K")
        expect("y: the summary is the last line, the progress line cleared",
               len(last) > 1 and last[-1].startswith("Deleted 3 files, 9") and ": 3 " in last[-1],
               last)

        make_files(work, names, 3 * 1024 * 1024)
        code, _, after = on_a_terminal(program, ["--delete", "--quiet"] + names, b"y", work)
        expect("quiet: exit code", code == 0, (code, after))
        expect("quiet: nothing after the echoed answer", after.strip() == "y", after)
        expect("quiet: files gone", os.listdir(work) == [], os.listdir(work))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("file delete on a terminal:", failure)
    print(f"{0 if failures else 1} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
