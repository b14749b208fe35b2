#!/usr/bin/env python3
"""Draws the grammar guide's rule picture of the punctuation marks.

    python3 tools/art/make_marks.py [ITEMS_FOLDER]

writes data/marks.dib (an 8-bit palette picture) and its caption file
data/marks.dat into the Items folder (by default the one at the top of the
repository). Each row shows one mark drawn large, its name, and a short
example with the mark in red. The drawing is deterministic.
"""

import math
import os
import sys

from raster import Canvas

WIDTH, HEIGHT = 280, 240
ROW = 40
CAPTION = "Punctuation Marks"

PAPER = (252, 250, 242)
INK = (30, 36, 78)
SOFT_INK = (84, 92, 120)
RED = (178, 34, 40)
RULE = (214, 206, 184)
# One tile color per row, so the eye can follow a row across.
TILES = [(255, 226, 168), (196, 228, 250), (206, 238, 196),
         (250, 208, 214), (226, 214, 248), (198, 236, 230)]

# A 5 x 7 face with the letters the labels need; "#" is ink. Tails of
# g, p, q, y and the comma hang two rows below the line.
FONT = {
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".####", "#....", "#....", "#....", ".####"],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##.", ".#...", "####.", ".#...", ".#...", ".#...", ".#..."],
    "g": [".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."],
    "q": [".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ",": [".....", ".....", ".....", ".....", ".....", ".##..", ".##..", "..#..", ".#..."],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "'": ["..#..", "..#..", "..#..", ".....", ".....", ".....", "....."],
    '"': [".#.#.", ".#.#.", ".#.#.", ".....", ".....", ".....", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def label(c, x, y, string, size, color, red="", red_color=RED):
    """Writes string in the 5 x 7 face; the characters in red stand out."""
    for ch in string:
        ink = red_color if ch in red else color
        for gy, row in enumerate(FONT[ch]):
            for gx, on in enumerate(row):
                if on == "#":
                    c.rect(x + gx * size, y + gy * size, x + (gx + 1) * size,
                           y + (gy + 1) * size, ink)
        x += 6 * size


def tick(c, x, top, length, width, color):
    """A straight mark that narrows downwards, as in ' and "."""
    c.polygon([(x - width / 2, top), (x + width / 2, top),
               (x + width * 0.2, top + length), (x - width * 0.2, top + length)], color)
    c.ellipse(x, top, width / 2, width * 0.3, color)


def comma_shape(c, cx, cy, r, color):
    """A round head with a tail curling down to the left."""
    c.ellipse(cx, cy, r, r, color)
    c.polygon([(cx + r * 0.98, cy + r * 0.1), (cx + r * 0.6, cy + r * 1.6),
               (cx - r * 0.6, cy + r * 2.6), (cx - r * 0.75, cy + r * 2.35),
               (cx - r * 0.05, cy + r * 1.3), (cx - r * 0.2, cy + r * 0.6)], color)


def question_shape(c, cx, base, color):
    """A hook made of short strokes, and its dot; 24 pixels high."""
    points = []
    for i in range(15):
        a = math.pi * (1.05 - 1.35 * i / 14)  # from the left, over the top, round to the right
        points.append((cx + 6.5 * math.cos(a), base - 17 - 5.5 * math.sin(a)))
    points += [(cx + 1.2, base - 10), (cx + 0.5, base - 7.5)]
    for p, q in zip(points, points[1:]):
        c.line(p, q, 3.4, color)
        c.ellipse(q[0], q[1], 1.7, 1.7, color)
    c.ellipse(cx + 0.5, base - 2.4, 2.4, 2.4, color)


def exclamation_shape(c, cx, base, color):
    c.polygon([(cx - 2.8, base - 23), (cx + 2.8, base - 23), (cx + 1.2, base - 7.5),
               (cx - 1.2, base - 7.5)], color)
    c.ellipse(cx, base - 23, 2.8, 1.5, color)
    c.ellipse(cx, base - 2.4, 2.4, 2.4, color)


def rounded_rect(c, x0, y0, x1, y1, r, color):
    c.rect(x0 + r, y0, x1 - r, y1, color)
    c.rect(x0, y0 + r, x1, y1 - r, color)
    for x, y in [(x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)]:
        c.ellipse(x, y, r, r, color)


def draw_mark(c, kind, cx, base):
    """The mark as it stands on a line of writing whose letters sit on base."""
    if kind == ".":
        c.ellipse(cx, base - 2.8, 2.8, 2.8, INK)
    elif kind == ",":
        comma_shape(c, cx, base - 2.8, 2.8, INK)
    elif kind == "?":
        question_shape(c, cx, base, INK)
    elif kind == "!":
        exclamation_shape(c, cx, base, INK)
    elif kind == "'":
        tick(c, cx, base - 23, 9, 4, INK)
    elif kind == '"':
        tick(c, cx - 4.5, base - 23, 9, 4, INK)
        tick(c, cx + 4.5, base - 23, 9, 4, INK)


# The mark, its name, an example and the example's characters shown in red.
ENTRIES = [
    (".", "period", "The bus is late.", "."),
    (",", "comma", "red, blue, green", ","),
    ("?", "question mark", "Where is Sam?", "?"),
    ("!", "exclamation point", "Watch out!", "!"),
    ("'", "apostrophe", "Mia's hat, don't", "'"),
    ('"', "quotation marks", '"Hi!" said Ben.', '"'),
]


def draw(path_dib, path_dat):
    c = Canvas(WIDTH, HEIGHT, PAPER)
    for row, (kind, name, example, red) in enumerate(ENTRIES):
        top = row * ROW
        tile = TILES[row]
        # The mark on a rounded tile at the left.
        rounded_rect(c, 6, top + 4, 52, top + ROW - 4, 5, tile)
        draw_mark(c, kind, 29, top + 30)
        # Its name, and an example with the mark in red.
        label(c, 62, top + 6, name, 2, INK)
        label(c, 62, top + 26, example, 1, SOFT_INK, red)
        if row:
            c.rect(60, top, WIDTH - 6, top + 1, RULE)
    c.save(path_dib)
    with open(path_dat, "w", newline="\r\n") as out:
        out.write(CAPTION + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    data = os.path.join(items, "data")
    os.makedirs(data, exist_ok=True)
    draw(os.path.join(data, "marks.dib"), os.path.join(data, "marks.dat"))


if __name__ == "__main__":
    main()
