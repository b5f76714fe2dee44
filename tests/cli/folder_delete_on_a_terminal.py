#!/usr/bin/env python3
"""Runs `tarnex --delete -r DIR` on a pseudo-terminal as a person would: the
prompt shows the totals, "n" changes nothing (exit 1), "y" deletes the tree
(exit 0), and Ctrl+C or a hang-up during the run stops it after the file
under way (exit 1), leaving no file half done.

Usage: folder_delete_on_a_terminal.py PROGRAM
"""
import os
import pty
import shutil
import signal
import sys
import tempfile


def run(program, tree, answer, interrupt=None):
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--delete", "-r", tree])
    seen = b""
    while b"[y/N]" not in seen:
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        seen += chunk
    os.write(fd, answer + b"\n")
    if interrupt:
        # The progress line shows the run is under way.
        while b"file " not in seen.split(b"[y/N]")[-1]:
            seen += os.read(fd, 4096)
        os.kill(pid, interrupt)
    try:
        while chunk := os.read(fd, 4096):
            seen += chunk
    except OSError:  # the terminal closes with the program
        pass
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status), seen.decode(errors="replace")


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    try:
        tree = os.path.join(work, "tree")
        os.makedirs(os.path.join(tree, "sub"))
        with open(os.path.join(tree, "sub", "f"), "w") as f:
            f.write("12345")
        code, seen = run(program, tree, b"n")
        assert code == 1, (code, seen)
        assert "Delete.. " + tree in seen, seen
        assert "and everything in it: 1 file in 2 folders, 5 bytes" in seen, seen
        assert os.path.exists(os.path.join(tree, "sub", "f")), "answer n deleted something"
        for stop in (signal.SIGINT, signal.SIGHUP):
            many = os.path.join(work, "many")
            os.makedirs(many)
            for i in range(3000):
                with open(os.path.join(many, "f%d" % i), "w") as f:
                    f.write("x" * 100)
            code, seen = run(program, many, b"y", interrupt=stop)
            assert code == 1, (stop, code, seen)
            assert "Stopped after the file under way." in seen, (stop, seen)
            left = os.listdir(many)
            assert 0 < len(left) < 3000, (stop, len(left))
            assert all(name.startswith("f") for name in left), (stop, "a file was left half done")
            shutil.rmtree(many)

        code, seen = run(program, tree, b"y")
        assert code == 0, (code, seen)
        assert not os.path.exists(tree), "answer y left the tree"
        assert os.listdir(work) == [], os.listdir(work)
    finally:
        shutil.rmtree(work)


main()
