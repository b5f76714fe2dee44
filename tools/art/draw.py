#!/usr/bin/env python3
"""Draws Tarnex's glyphs, icons and About logo as indexed PNGs.

Run from anywhere: python3 tools/art/draw.py. The output goes into resources/
and is committed, so building never needs Python.
"""
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# The classic 16-colour desktop palette, by the letters used in the maps.
PAL16 = {
    "K": (0, 0, 0),
    "r": (128, 0, 0),
    "g": (0, 128, 0),
    "O": (128, 128, 0),  # glyph background; used nowhere else
    "b": (0, 0, 128),
    "m": (128, 0, 128),
    "t": (0, 128, 128),
    "s": (192, 192, 192),
    "d": (128, 128, 128),
    "R": (255, 0, 0),
    "G": (0, 255, 0),
    "Y": (255, 255, 0),
    "B": (0, 0, 255),
    "M": (255, 0, 255),
    "C": (0, 255, 255),
    "W": (255, 255, 255),
}


def WritePng(path, pixels, alpha=None):
    """pixels: rows of (r,g,b); alpha: rows of 0..255 or None. Writes palette PNG."""
    h = len(pixels)
    w = len(pixels[0])
    colours = []
    index = {}
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            a = 255 if alpha is None else alpha[y][x]
            key = (0, 0, 0, 0) if a == 0 else tuple(pixels[y][x]) + (a,)
            if key not in index:
                index[key] = len(colours)
                colours.append(key)
            row.append(index[key])
        rows.append(bytes(row))
    if len(colours) > 256:
        raise ValueError(f"{path}: {len(colours)} colours")

    def Chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += Chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
    png += Chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours))
    if alpha is not None:
        png += Chunk(b"tRNS", bytes(c[3] for c in colours))
    png += Chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    png += Chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
    print(f"{os.path.relpath(path, ROOT)}: {w}x{h}, {len(colours)} colours")


def FromMap(lines):
    h = len(lines)
    w = len(lines[0])
    assert all(len(l) == w for l in lines), [len(l) for l in lines]
    return [[PAL16[c] for c in l] for l in lines]


def Disabled(img, bg):
    """The greyed, embossed look of a disabled button glyph: every dark pixel
    becomes grey with a white highlight one pixel down and right."""
    h, w = len(img), len(img[0])
    dark = [
        [img[y][x] != bg and sum(img[y][x]) < 3 * 160 for x in range(w)]
        for y in range(h)
    ]
    out = [[bg] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if dark[y][x] and x + 1 < w and y + 1 < h:
                out[y + 1][x + 1] = PAL16["W"]
    for y in range(h):
        for x in range(w):
            if dark[y][x]:
                out[y][x] = PAL16["d"]
    return out


# A white glove gripping a red and blue eraser, which leans to the right.
DELETE = [
    "OOOOOOOOOOOOOOOO",
    "OOOOOOOOKKKKKKOO",
    "OOOOOOOKRRKBBBKO",
    "OOOOOOKRRKBBBKKO",
    "OOOOOKKKKKKKKBKO",
    "OOOOOKrrrKbbKbKO",
    "OOOOOKrrrKbbKKOO",
    "OOOKKKKKKKKKKOOO",
    "OOKWWKWKWKKOOOOO",
    "OKWWKWKWKWKOOOOO",
    "KWWWKWKWKWKOOOOO",
    "KWWWWWWWWWKOOOOO",
    "KWWWWWWWWKOOOOOO",
    "OKKWWWWWKOOOOOOO",
    "OKssKKKKKOOOOOOO",
    "OKKKKOOOOOOOOOOO",
]

# A written sheet with a folded corner and a glove pointing at its text.
ABOUT = [
    "OOOOOOKKKKKKKOOOO",
    "OOOOOOKWWWWWKKOOO",
    "OOOOOOKWddddKWKOO",
    "OOOOOOKWWWWWKKKKO",
    "OOOOOOKWddddddWKO",
    "OOOOOOKWWWWWWWWKO",
    "OOOOOOKWddddddWKO",
    "OOKKKKKKKKKKKWWKO",
    "OKsKWWWWWWWWWKWKO",
    "OKsKWWWKKKKKKWWKO",
    "OKsKWWWWWKWWWWWKO",
    "OKsKWWWKKKWddWWKO",
    "OKsKWWWWWKWWWWWKO",
    "OKsKWWWKKKWWWWWKO",
    "OKKKWWWWKKKKKKKKO",
    "OOOKKKKKOOOOOOOOO",
    "OOOOOOOOOOOOOOOOO",
]

CLOSE = [
    "OOOOOOOOOOOOOOOOO",
    "OOOOOOOOOOOOOOOOO",
    "OOKKOOOOOOOOOKKOO",
    "OOKKKOOOOOOOKKKOO",
    "OOOKKKOOOOOKKKOOO",
    "OOOOKKKOOOKKKOOOO",
    "OOOOOKKKOKKKOOOOO",
    "OOOOOOKKKKKOOOOOO",
    "OOOOOOOKKKOOOOOOO",
    "OOOOOOKKKKKOOOOOO",
    "OOOOOKKKOKKKOOOOO",
    "OOOOKKKOOOKKKOOOO",
    "OOOKKKOOOOOKKKOOO",
    "OOKKKOOOOOOOKKKOO",
    "OOKKOOOOOOOOOKKOO",
    "OOOOOOOOOOOOOOOOO",
    "OOOOOOOOOOOOOOOOO",
]


# The directory list's folders, 16 x 15, on a transparent ground ("."):
# open folders on the way down, the open directory itself (an open folder
# holding a written sheet) and closed subdirectories.
FOLDER_CLOSED = [
    "................",
    "................",
    "..KKKKK.........",
    ".KWYYYWK........",
    "KWYYYYYYKKKKKKK.",
    "KWWWWWWWWWWWWYK.",
    "KWYYYYYYYYYYYOK.",
    "KWYYYYYYYYYYYOK.",
    "KWYYYYYYYYYYYOK.",
    "KWYYYYYYYYYYYOK.",
    "KWYYYYYYYYYYYOK.",
    "KWYYYYYYYYYYYOK.",
    "KOOOOOOOOOOOOOK.",
    "KKKKKKKKKKKKKKK.",
    "................",
]

FOLDER_OPEN = [
    "................",
    "................",
    "..KKKKK.........",
    ".KOOOOOK........",
    "KOOOOOOOKKKKKK..",
    "KOOOOOOOOOOOOK..",
    "KOOKKKKKKKKKKKKK",
    "KOKYYYYYYYYYYYYK",
    "KOKYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYK..",
    "KYYYYYYYYYYYYK..",
    "KYYYYYYYYYYYK...",
    "KKKKKKKKKKKKK...",
    "................",
]

FOLDER_CURRENT = [
    "....KKKKKKKKK...",
    "....KWWWWWWWK...",
    "..KKKWKKKKKWK...",
    ".KOKWWWWWWWWKK..",
    "KOOKWKKKKKKWKK..",
    "KOOKWWWWWWWWWK..",
    "KOOKKKKKKKKKKKKK",
    "KOKYYYYYYYYYYYYK",
    "KOKYYYYYYYYYYYYK",
    "KKYYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK..",
    "KYYYYYYYYYYYYK..",
    "KKKKKKKKKKKKKK..",
    "................",
]


def FromAlphaMap(lines):
    """A map whose "." pixels are transparent: (pixels, alpha)."""
    h = len(lines)
    w = len(lines[0])
    assert all(len(l) == w for l in lines), [len(l) for l in lines]
    pixels = [[PAL16.get(c, (0, 0, 0)) for c in l] for l in lines]
    alpha = [[0 if c == "." else 255 for c in l] for l in lines]
    return pixels, alpha


def Scale2x(img):
    """Doubles a pixel image, rounding its diagonal edges instead of drawing
    2 x 2 blocks (the Scale2x rule), so that scaled screens get glyphs with
    twice the detail rather than a blurred or blocky copy."""
    h, w = len(img), len(img[0])
    out = [[None] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p = img[y][x]
            a = img[y - 1][x] if y > 0 else p
            b = img[y][x + 1] if x + 1 < w else p
            c = img[y][x - 1] if x > 0 else p
            d = img[y + 1][x] if y + 1 < h else p
            e0 = e1 = e2 = e3 = p
            if c == a and c != d and a != b:
                e0 = a
            if a == b and a != c and b != d:
                e1 = b
            if d == c and d != b and c != a:
                e2 = c
            if b == d and b != a and d != c:
                e3 = d
            out[2 * y][2 * x] = e0
            out[2 * y][2 * x + 1] = e1
            out[2 * y + 1][2 * x] = e2
            out[2 * y + 1][2 * x + 1] = e3
    return out


def WriteGlyph(name, pixels, alpha=None):
    """The glyph at its own size and at twice it, as name.png and name@2x.png."""
    WritePng(os.path.join(ROOT, f"resources/glyphs/{name}.png"), pixels, alpha)
    WritePng(
        os.path.join(ROOT, f"resources/glyphs/{name}@2x.png"),
        Scale2x(pixels),
        None if alpha is None else Scale2x(alpha),
    )


def Glyphs():
    bg = PAL16["O"]
    delete = FromMap(DELETE)
    off = Disabled(delete, bg)
    # The two halves are doubled apart, so that neither bleeds into the other.
    big_on, big_off = Scale2x(delete), Scale2x(off)
    WritePng(
        os.path.join(ROOT, "resources/glyphs/delete.png"),
        [delete[y] + off[y] for y in range(16)],
    )
    WritePng(
        os.path.join(ROOT, "resources/glyphs/delete@2x.png"),
        [big_on[y] + big_off[y] for y in range(32)],
    )
    WriteGlyph("about", FromMap(ABOUT))
    WriteGlyph("close", FromMap(CLOSE))
    for name, lines in (
        ("folder-open", FOLDER_OPEN),
        ("folder-current", FOLDER_CURRENT),
        ("folder-closed", FOLDER_CLOSED),
    ):
        pixels, alpha = FromAlphaMap(lines)
        WriteGlyph(name, pixels, alpha)


# Block letters as polygons in a box 1 wide and 1.5 high; stroke width T.
T = 0.3
H = 1.5


def Rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def Diag(x0, y0, x1, y1, w):
    return [(x0, y0), (x0 + w, y0), (x1, y1), (x1 - w, y1)]


MID = H / 2 - T / 2
LETTERS = {
    "T": [Rect(0, 0, 1, T), Rect(0.5 - T / 2, 0, 0.5 + T / 2, H)],
    "A": [
        Rect(T * 0.7, 0, 1 - T * 0.7, T),
        Rect(0, T * 0.7, T, H),
        Rect(1 - T, T * 0.7, 1, H),
        Rect(0, MID, 1, MID + T),
        Rect(T * 0.5, T * 0.5, 1 - T * 0.5, T),
    ],
    "R": [
        Rect(0, 0, T, H),
        Rect(0, 0, 1 - T * 0.7, T),
        Rect(T * 0.5, T * 0.5, 1 - T * 0.5, T),
        Rect(1 - T, T * 0.7, 1, MID + T * 0.3),
        Rect(1 - T * 0.5, T * 0.5, 1 - T * 0.5, T),
        Rect(0, MID, 1 - T * 0.7, MID + T),
        Rect(1 - T * 0.5 - T, MID, 1 - T * 0.5, MID + T * 0.6),
        Diag(0.3, MID + T * 0.5, 1, H, 1.4 * T),
    ],
    "N": [Rect(0, 0, T, H), Rect(1 - T, 0, 1, H), Diag(0, 0, 1, H, 1.35 * T)],
    "E": [
        Rect(0, 0, T, H),
        Rect(0, 0, 1, T),
        Rect(0, MID, 0.8, MID + T),
        Rect(0, H - T, 1, H),
    ],
    "X": [Diag(0, 0, 1, H, 1.35 * T), Diag(1 - 1.35 * T, 0, 1.35 * T, H, 1.35 * T)],
}


def Inside(poly, x, y):
    inside = False
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xc = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < xc:
                inside = not inside
    return inside


def Icon(size, lw, gap, vgap, outline, shade):
    """lw: letter width in pixels; the letter is 1.5 times as high."""
    lh = round(lw * H)
    mask = [[False] * size for _ in range(size)]
    text_w = 3 * lw + 2 * gap
    text_h = 2 * lh + vgap
    ox = (size - text_w) // 2
    oy = (size - text_h) // 2
    for row, word in enumerate(("TAR", "NEX")):
        for col, ch in enumerate(word):
            lx = ox + col * (lw + gap)
            ly = oy + row * (lh + vgap)
            for py in range(lh):
                for px in range(lw):
                    u = (px + 0.5) / lw
                    v = (py + 0.5) / lh * H
                    if any(Inside(p, u, v) for p in LETTERS[ch]):
                        mask[ly + py][lx + px] = True
    ring = [[False] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if mask[y][x]:
                continue
            for dy in range(-outline, outline + 1):
                for dx in range(-outline, outline + 1):
                    if dx * dx + dy * dy > outline * outline + outline:
                        continue
                    yy, xx = y + dy, x + dx
                    if 0 <= yy < size and 0 <= xx < size and mask[yy][xx]:
                        ring[y][x] = True
    pixels = [[(0, 0, 0)] * size for _ in range(size)]
    alpha = [[0] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if mask[y][x]:
                pixels[y][x] = PAL16["W"]
                alpha[y][x] = 255
                # A grey inner edge lower right gives the letters some depth.
                if shade and any(
                    not (y + k < size and x + k < size and mask[y + k][x + k])
                    for k in range(1, shade + 1)
                ):
                    pixels[y][x] = PAL16["s"]
            elif ring[y][x]:
                pixels[y][x] = (0, 0, 64)
                alpha[y][x] = 255
    return pixels, alpha


def Icons():
    for size, lw, gap, vgap, outline, shade in (
        (32, 8, 2, 3, 1, 0),
        (48, 12, 3, 4, 1, 1),
        (64, 16, 4, 6, 2, 1),
        (96, 24, 5, 8, 2, 2),
        (128, 32, 7, 10, 3, 3),
    ):
        pixels, alpha = Icon(size, lw, gap, vgap, outline, shade)
        WritePng(
            os.path.join(ROOT, f"resources/icons/tarnex-{size}.png"), pixels, alpha
        )


def Mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def Logo():
    """A sheet going into a shredder and coming out as strips; a wordmark
    below the part that the About window shows."""
    n = 100
    img = [[(0, 0, 0)] * n for _ in range(n)]
    # The sheet, slightly tilted, with lines of text.
    for y in range(4, 30):
        shift = (30 - y) // 8
        for x in range(30 + shift, 70 + shift):
            img[y][x] = Mix((255, 255, 255), (200, 200, 210), (y - 4) / 40)
        if y % 4 == 2 and y > 6:
            for x in range(34 + shift, 66 + shift - (y * 7) % 11):
                img[y][x] = (90, 90, 110)
    # The shredder: a bar with a metallic gradient and a dark slot.
    for y in range(28, 42):
        t = abs(y - 33) / 9
        for x in range(14, 86):
            img[y][x] = Mix((230, 235, 240), (70, 80, 95), t)
    for x in range(26, 74):
        img[30][x] = (10, 10, 10)
        img[31][x] = (40, 40, 40)
    for x in range(14, 86):
        img[28][x] = (250, 250, 250)
        img[41][x] = (30, 35, 45)
    # A lime light on the bar.
    for y in range(35, 38):
        for x in range(76, 81):
            img[y][x] = (0, 255, 0) if y == 36 else (0, 160, 0)
    # Strips falling out, fading into the black.
    for i, x0 in enumerate(range(30, 70, 4)):
        length = 18 + (i * 7) % 6
        for y in range(42, 42 + length):
            f = (y - 42) / (length + 2)
            for x in range(x0, x0 + 3):
                img[y][x] = Mix((235, 235, 240), (0, 0, 0), f)
    # The wordmark, below the shown area.
    word = "TARNEX"
    lw, gap = 12, 3
    lh = round(lw * H)
    ox = (n - (len(word) * lw + (len(word) - 1) * gap)) // 2
    oy = 72
    for i, ch in enumerate(word):
        for py in range(lh):
            for px in range(lw):
                u = (px + 0.5) / lw
                v = (py + 0.5) / lh * H
                if any(Inside(p, u, v) for p in LETTERS[ch]):
                    img[oy + py][ox + i * (lw + gap) + px] = Mix(
                        (0, 255, 0), (0, 120, 0), py / lh
                    )
    WritePng(os.path.join(ROOT, "resources/logo.png"), img)


if __name__ == "__main__":
    Glyphs()
    Icons()
    Logo()
