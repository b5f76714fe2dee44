#!/usr/bin/python3
"""Reads a window's controls through AT-SPI, as a screen reader would.

Usage: read_controls.py WINDOW_TITLE FILE_ENTRY   (the main window)
       read_controls.py --about WINDOW_TITLE
       read_controls.py --error WINDOW_TITLE
       read_controls.py --wait-idle WINDOW_TITLE
       read_controls.py --strip WINDOW_TITLE PREFIX

Waits up to 20 seconds for the program's window on the accessibility bus,
then checks that it is announced with its role (a frame, or an alert for the
error box) and that every control is there with its role and name; for the
main window also that the file list offers FILE_ENTRY as one of its entries
and that the open directory's glyph is named. Exits 0 when all are found, 1
when something is missing, 77 when AT-SPI cannot be used at all.
With --wait-idle it instead waits up to 20 seconds for the window to stop
being busy, the program's own sign that a command has ended. With --strip
it waits for the status strip to be read as a summary beginning PREFIX.
"""
import sys
import time

try:
    import pyatspi
except ImportError as error:
    print(f"SKIP: no AT-SPI bindings for Python: {error}")
    sys.exit(77)

# What each kind of window must show: its own role, then its controls.
WINDOW_ROLE = {"main": "frame", "about": "frame", "error": "alert"}
EXPECTED = {}
EXPECTED["main"] = [
    ("list", "Directories"),
    ("list", "Files"),
    ("text", "Date"),
    ("text", "Time"),
    ("push button", "Delete"),
    ("push button", "About"),
    ("push button", "Close"),
]
EXPECTED["about"] = [
    ("image", "Tarnex logo"),
    ("push button", "Close"),
]
EXPECTED["error"] = [
    ("image", "Error"),
    ("push button", "OK"),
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


def wait_idle(title):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        window = find_window(title)
        if window is not None and not window.getState().contains(pyatspi.STATE_BUSY):
            return 0
        time.sleep(0.05)
    print(f"FAIL: the window {title!r} stayed busy (or went away)")
    return 1


def strip_says(title, prefix):
    """The status strip is read by its name: the summary of the last run."""
    deadline = time.monotonic() + 60
    names = []
    while time.monotonic() < deadline:
        window = find_window(title)
        if window is not None:
            names = [node.name for node, _ in walk(window) if node.getRoleName() == "label"]
            if any(name.startswith(prefix) for name in names):
                print(f"AT-SPI: the status strip reads {[n for n in names if n.startswith(prefix)]}")
                return 0
        time.sleep(0.05)
    print(f"FAIL: no label of {title!r} reads {prefix!r}...; the labels: {names}")
    return 1


def main():
    kind = "main"
    args = sys.argv[1:]
    if args and args[0] == "--wait-idle":
        return wait_idle(args[1])
    if args and args[0] == "--strip":
        return strip_says(args[1], args[2])
    if args and args[0] in ("--about", "--error"):
        kind = args.pop(0)[2:]
    title = args[0]
    entry = args[1] if kind == "main" else None
    deadline = time.monotonic() + 60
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
        print("  " * depth + f"{node.getRoleName()} {node.name!r} {node.description!r}")
        found.setdefault((node.getRoleName(), node.name), node)
    missing = [control for control in EXPECTED[kind] if control not in found]
    if window.getRoleName() != WINDOW_ROLE[kind]:
        missing.append((WINDOW_ROLE[kind], f"{title} (announced as {window.getRoleName()})"))
    if kind == "main":
        files = found.get(("list", "Files"))
        if files is not None:
            entries = [files.getChildAtIndex(i).name for i in range(files.childCount)]
            if entry not in entries:
                missing.append(("list item of Files", entry))
        directories = found.get(("list", "Directories"))
        if directories is not None:
            glyphs = [directories.getChildAtIndex(i).description
                      for i in range(directories.childCount)]
            if "Open folder" not in glyphs:
                missing.append(("list item of Directories", "described as the open folder"))
    if missing:
        print(f"FAIL: not found through AT-SPI: {missing}")
        return 1
    print(f"AT-SPI: the {kind} window and every control of it are named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
