#!/usr/bin/env python3
"""The timer's run of the Trash on a session bus of its own: one Notify call
reaches the bus when the run destroyed something, none when nothing was old.
A mark sent after each run and seen by the bus monitor tells that everything
the run sent has arrived, so no wait is guessed. Skips without dbus-daemon
or dbus-monitor.

Usage: trash_notification.py PROGRAM
"""
import os
import selectors
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20


def read_until(monitor, buffer, needle):
    """Lines of the monitor until one holds `needle`; fails after TIMEOUT."""
    selector = selectors.DefaultSelector()
    selector.register(monitor.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + TIMEOUT
    while needle not in buffer[0]:
        left = deadline - time.monotonic()
        assert left > 0 and selector.select(left), "the bus monitor never showed " + needle
        chunk = os.read(monitor.stdout.fileno(), 65536).decode(errors="replace")
        assert chunk, "the bus monitor ended"
        buffer[0] += chunk
    seen, _, rest = buffer[0].partition(needle)
    buffer[0] = rest
    return seen


def main():
    program = sys.argv[1]
    if not shutil.which("dbus-daemon") or not shutil.which("dbus-monitor") or not shutil.which(
            "dbus-send"):
        print("skipped: dbus-daemon, dbus-monitor and dbus-send are needed (packages "
              "dbus-daemon, dbus-bin)")
        return 77
    work = tempfile.mkdtemp(prefix="tarnex-notify-")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True)
    monitor = None
    try:
        address = bus.stdout.readline().strip()
        assert address, "dbus-daemon gave no address"
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, HOME=work, LANGUAGE="en",
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_STATE_HOME=os.path.join(work, "state"))
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        monitor = subprocess.Popen(["dbus-monitor", "--address", address], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, env=env)
        buffer = [""]
        read_until(monitor, buffer, "member=NameAcquired")

        def run_and_mark(mark):
            result = subprocess.run(
                [program, "--delete", "--trash", "--older-than", "30", "--yes", "--scheduled"],
                env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                timeout=TIMEOUT)
            assert result.returncode == 0, result.stderr
            subprocess.run(["dbus-send", "--address=" + address, "/mark",
                            "org.example.Mark." + mark], check=True, timeout=TIMEOUT)
            return read_until(monitor, buffer, "member=" + mark), result.stderr

        trash = os.path.join(work, "data", "Trash")
        os.makedirs(os.path.join(trash, "files"))
        os.makedirs(os.path.join(trash, "info"))
        with open(os.path.join(trash, "files", "old"), "w") as f:
            f.write("old contents")
        with open(os.path.join(trash, "info", "old.trashinfo"), "w") as f:
            f.write("[Trash Info]\nPath=/x/old\nDeletionDate=2020-01-01T00:00:00\n")
        seen, stderr = run_and_mark("First")
        assert seen.count("member=Notify") == 1, seen
        assert "emptied securely of what was older than 30 days" in seen, seen
        assert not os.path.exists(os.path.join(trash, "files", "old")), stderr

        # Nothing old is left: no notification.
        with open(os.path.join(trash, "files", "undated"), "w") as f:
            f.write("kept")
        seen, stderr = run_and_mark("Second")
        assert "member=Notify" not in seen, seen
        assert "Nothing in the Trash is older than 30 days." in stderr, stderr
        print("passed")
        return 0
    finally:
        for process in (monitor, bus):
            if process is not None:
                process.terminate()
                process.wait(timeout=TIMEOUT)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
