#!/usr/bin/python3
"""Reads the main window's controls through AT-SPI, as a screen reader would.

Usage: read_controls.py WINDOW_TITLE FILE_ENTRY

Waits up to 20 seconds for the program's window on the accessibility bus,
then checks that every control is there with its role and name, and that the
file list offers FILE_ENTRY as one of its entries. Exits 0 when all are
found, 1 when something is missing, 77 when AT-SPI cannot be used at all.
"""
import sys
import time

try:
    import pyatspi
except ImportError as error:
    print(f"SKIP: no AT-SPI bindings for Python: {error}")
    sys.exit(77)

EXPECTED = [
    ("list", "Directories"),
    ("list", "Files"),
    ("text", "Date"),
    ("text", "Time"),
    ("push button", "Delete"),
    ("push button", "About"),
    ("push button", "Close"),
]


def find_window(title):
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the bindings raise GLib errors of many kinds
        print(f"SKIP: the accessibility registry cannot be reached: {error}")
        sys.exit(77)
    for app in desktop:
        if app is None:
            continue
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.name == title:
                return window
    return None


def walk(node, depth=0):
    yield node, depth
    if node.getRoleName() == "list item":
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    title, entry = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + 20
    window = None
    while window is None and time.monotonic() < deadline:
        window = find_window(title)
        if window is None:
            time.sleep(0.2)
    if window is None:
        print(f"FAIL: no window named {title!r} on the accessibility bus")
        return 1

    found = {}
    for node, depth in walk(window):
        print("  " * depth + f"{node.getRoleName()} {node.name!r}")
        found.setdefault((node.getRoleName(), node.name), node)
    missing = [control for control in EXPECTED if control not in found]
    files = found.get(("list", "Files"))
    if files is not None:
        entries = [files.getChildAtIndex(i).name for i in range(files.childCount)]
        if entry not in entries:
            missing.append(("list item of Files", entry))
    if missing:
        print(f"FAIL: not found through AT-SPI: {missing}")
        return 1
    print("AT-SPI: every control of the main window is named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
