#!/usr/bin/python3
"""Checks on a screenshot that every caption of the program's windows is whole.

Usage: text_bounds.py SCREENSHOT.xwd EXPECTED_NAME...

Finds the program's buttons through AT-SPI, as a screen reader
would, with their places on the screen; then, in the screenshot of the whole
screen (xwd -root), finds the ink of each: the pixels that differ from the
control's own background. A caption that is cut off runs into the control's
edges, so each control must keep a margin free of ink just inside its
border. Each EXPECTED_NAME must be among the controls found, which shows the
windows are in the language asked for. Exits 0 when every caption is whole,
1 when one is not or a name is missing, 77 when AT-SPI cannot be used.
"""
import struct
import sys
import time
from collections import Counter

try:
    import pyatspi
except ImportError as error:
    print(f"SKIP: no AT-SPI bindings for Python: {error}")
    sys.exit(77)

# The controls whose captions are checked, by their AT-SPI roles: those that
# centre a caption in room of their own. A label's text starts at its edge,
# so its fit is left to the layout test, which compares sizes.
ROLES = {"push button"}
# The bevel or frame a button draws on its edges, never taken for a caption.
BORDER = 3
# How far a colour may stray from the background and still be background.
INK = 80


def read_xwd(path):
    """The screenshot's width, height and a function giving (r, g, b) of x, y."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32) or depth < 24:
        raise SystemExit(f"FAIL: an XWD image of format {pixmap_format}, {bits_per_pixel} bits")
    pixels = data[header_size + 12 * ncolors:]
    order = "little" if byte_order == 0 else "big"
    size = bits_per_pixel // 8

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]

    def pixel(x, y):
        at = y * bytes_per_line + size * x
        value = int.from_bytes(pixels[at:at + size], order)
        return tuple((value >> s) & 0xFF for s in shifts)

    return width, height, pixel


def controls():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the bindings raise GLib errors of many kinds
        print(f"SKIP: the accessibility registry cannot be reached: {error}")
        sys.exit(77)

    def walk(node):
        if node.getRoleName() == "list item":
            return
        if node.getRoleName() in ROLES and node.name:
            state = node.getState()
            if state.contains(pyatspi.STATE_SHOWING):
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                yield node.getRoleName(), node.name, extents
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from walk(child)

    found = []
    for app in desktop:
        if app is not None and app.name.lower().startswith("tarnex"):
            found.extend(walk(app))
    return found


def ink_at_edges(pixel, x0, y0, width, height):
    """Whether ink touches the margin just inside the control's border."""
    inside = [(x, y) for y in range(y0 + BORDER, y0 + height - BORDER)
              for x in range(x0 + BORDER, x0 + width - BORDER)]
    if not inside:
        return False
    background = Counter(pixel(x, y) for x, y in inside).most_common(1)[0][0]

    def ink(x, y):
        return max(abs(a - b) for a, b in zip(pixel(x, y), background)) > INK

    margin_columns = (x0 + BORDER, x0 + width - BORDER - 1)
    return any(ink(x, y) for x in margin_columns for y in range(y0 + BORDER, y0 + height - BORDER))


def main():
    screenshot, expected = sys.argv[1], sys.argv[2:]
    deadline = time.monotonic() + 60
    found = controls()
    while not set(expected) <= {name for _, name, _ in found} and time.monotonic() < deadline:
        time.sleep(0.2)
        found = controls()
    missing = sorted(set(expected) - {name for _, name, _ in found})
    if missing:
        print(f"FAIL: no control named {missing}; found {sorted(n for _, n, _ in found)}")
        return 1
    width, height, pixel = read_xwd(screenshot)
    cut = []
    for role, name, e in found:
        if e.x < 0 or e.y < 0 or e.x + e.width > width or e.y + e.height > height:
            cut.append(f"{role} {name!r} lies off the screen at {e.x},{e.y}")
        elif ink_at_edges(pixel, e.x, e.y, e.width, e.height):
            cut.append(f"{role} {name!r} at {e.x},{e.y} {e.width}x{e.height}")
    if cut:
        print("FAIL: captions that run into their controls' edges: " + "; ".join(cut))
        return 1
    print(f"captions whole: {len(found)} controls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
