#!/usr/bin/env python3
"""An editor saves over a file while `tarnex --delete` runs, as a person
would meet it on a terminal:

- while the question waits: "y" then destroys the file confirmed, held open
  since the question, and nothing else; the new version keeps its bytes, the
  command says that another program saved a new file under the name and
  ends with 1;
- during the pass (the worker held at its first flush by the test
  program's pause): the file confirmed is destroyed, the new version keeps
  its bytes, and "deleted" comes with the line that a new file holds the
  name; the command ends with 0.

Usage: saved_over_on_a_terminal.py PROGRAM PAUSED_PROGRAM
"""
import os
import pty
import shutil
import subprocess
import sys
import tempfile

NEW_VERSION = b"the new version, never confirmed\n"


def save_over(path):
    """As an editor saves: a new file beside the old one, renamed onto its name."""
    temporary = os.path.join(os.path.dirname(path), ".doc.new")
    with open(temporary, "wb") as f:
        f.write(NEW_VERSION)
    os.rename(temporary, path)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def saved_over_while_asking(program, work):
    doc = os.path.join(work, "doc.bin")
    with open(doc, "wb") as f:
        f.write(b"confirmed " * 2000)
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--delete", "-v", doc])
    seen = b""
    while b"[y/N]" not in seen:
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        seen += chunk
    save_over(doc)
    os.write(fd, b"y\n")
    try:
        while chunk := os.read(fd, 4096):
            seen += chunk
    except OSError:  # the terminal closes with the program
        pass
    _, status = os.waitpid(pid, 0)
    code, text = os.waitstatus_to_exitcode(status), seen.decode(errors="replace")
    assert code == 1, (code, text)
    assert "saved a new file under the file's name" in text, text
    assert "no name is left that leads to them" in text, text
    assert ": deleted" not in text, text
    assert read(doc) == NEW_VERSION, read(doc)
    assert sorted(os.listdir(work)) == ["doc.bin"], os.listdir(work)
    os.remove(doc)


def saved_over_during_the_pass(paused_program, work):
    doc = os.path.join(work, "doc.bin")
    # Past one writeback step of the pass, so that the pass has a flush
    # with bytes still to go, where the test program holds the worker.
    with open(doc, "wb") as f:
        for _ in range(65):
            f.write(b"c" * (1024 * 1024))
    pause = os.path.join(work, "pause")
    os.mkdir(pause)
    for fifo in ("paused", "resume"):
        os.mkfifo(os.path.join(pause, fifo))
    env = dict(os.environ, TARNEX_TEST_PAUSE_DIR=pause)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    run = subprocess.Popen([paused_program, "--delete", "-y", "-v", doc], env=env,
                           stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
    with open(os.path.join(pause, "paused")) as paused:
        assert paused.read().strip().isdigit()
    save_over(doc)
    with open(os.path.join(pause, "resume"), "w"):
        pass
    _, err = run.communicate(timeout=120)
    text = err.decode(errors="replace")
    assert run.returncode == 0, (run.returncode, text)
    assert ": deleted" in text, text
    assert "saved a new file under the name" in text, text
    assert read(doc) == NEW_VERSION, read(doc)
    shutil.rmtree(pause)
    assert sorted(os.listdir(work)) == ["doc.bin"], os.listdir(work)


def main():
    program, paused_program = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="tarnex-saved-over-")
    try:
        saved_over_while_asking(program, work)
        saved_over_during_the_pass(paused_program, work)
    finally:
        shutil.rmtree(work)


main()
