#!/usr/bin/env python3
"""Draws the game's sample pictures as 8-bit palette ".dib" files.

    python3 tools/art/make_pictures.py [ITEMS_FOLDER]

writes HeadLogo.dib, about.dib and problems/lighthouse.dib into the Items
folder (by default the one at the top of the repository). The drawing is
deterministic, so running it again gives the same files.
"""

import math
import os
import random
import sys

from raster import Canvas, mix

INK = (30, 36, 78)
INK_LIGHT = (110, 128, 196)
PARCHMENT_TOP = (248, 240, 218)
PARCHMENT_BOTTOM = (232, 216, 182)
BROWN = (96, 70, 48)
FEATHER = (250, 248, 240)
FEATHER_SHADE = (196, 198, 214)
RED_INK = (178, 34, 40)


def ink_pot(c, cx, base, size):
    """An ink pot standing on y = base, centred on x = cx, size wide."""
    r = size / 2
    c.ellipse(cx, base - 1, r * 1.05, r * 0.18, (0, 0, 0), 0.25)  # its shadow
    body_top = base - size * 0.62
    c.polygon([(cx - r, base - r * 0.25), (cx - r * 0.92, body_top + r * 0.2),
               (cx - r * 0.55, body_top), (cx + r * 0.55, body_top),
               (cx + r * 0.92, body_top + r * 0.2), (cx + r, base - r * 0.25),
               (cx + r * 0.8, base), (cx - r * 0.8, base)], INK)
    neck = r * 0.42
    c.rect(cx - neck, body_top - size * 0.16, cx + neck, body_top + 1, INK)
    c.ellipse(cx, body_top - size * 0.16, neck * 1.25, size * 0.045, mix(INK, (0, 0, 0), 0.4))
    c.ellipse(cx, body_top - size * 0.16, neck * 0.8, size * 0.025, (8, 10, 24))
    # The label and a highlight on the glass.
    c.rect(cx - r * 0.55, base - size * 0.42, cx + r * 0.55, base - size * 0.18, PARCHMENT_TOP)
    c.rect(cx - r * 0.55, base - size * 0.42, cx + r * 0.55, base - size * 0.4, BROWN, 0.6)
    c.rect(cx - r * 0.55, base - size * 0.2, cx + r * 0.55, base - size * 0.18, BROWN, 0.6)
    c.ellipse(cx - r * 0.62, base - size * 0.4, r * 0.1, r * 0.32, INK_LIGHT, 0.55)
    return (cx, body_top - size * 0.16)


def quill(c, start, end, width):
    """A feather whose quill tip sits at start and whose top is at end."""
    (sx, sy), (ex, ey) = start, end
    length = math.hypot(ex - sx, ey - sy)
    ux, uy = (ex - sx) / length, (ey - sy) / length
    nx, ny = -uy, ux
    left, right = [], []
    steps = 40
    for i in range(steps + 1):
        t = 0.22 + 0.78 * i / steps
        bulge = math.sin(math.pi * (t - 0.22) / 0.78) ** 0.8
        px, py = sx + ux * length * t, sy + uy * length * t
        curl = 0.12 * width * math.sin(math.pi * t)
        left.append((px + nx * (width * bulge + curl), py + ny * (width * bulge + curl)))
        back = width * 0.7 * bulge - curl
        right.append((px - nx * back, py - ny * back))
    c.polygon(left + right[::-1], FEATHER_SHADE)
    # The lighter inner vane leaves a shaded rim along the outer edge.
    inner = []
    for i, (x, y) in enumerate(left):
        t = 0.22 + 0.78 * i / steps
        px, py = sx + ux * length * t, sy + uy * length * t
        inner.append((x * 0.85 + px * 0.15, y * 0.85 + py * 0.15))
    c.polygon(inner + right[::-1], FEATHER)
    # Barbs: a few notches and fine lines across the vane.
    for k in range(1, 9):
        t = 0.3 + 0.08 * k
        px, py = sx + ux * length * t, sy + uy * length * t
        reach = width * math.sin(math.pi * (t - 0.22) / 0.78) ** 0.8
        c.line((px, py), (px + (nx + ux * 0.5) * reach, py + (ny + uy * 0.5) * reach),
               max(0.35, width * 0.05), FEATHER_SHADE)
    c.line((sx, sy), (ex, ey), max(0.8, width * 0.12), BROWN)
    c.line((sx, sy), (sx + ux * length * 0.12, sy + uy * length * 0.12),
           max(0.9, width * 0.15), (40, 34, 30))


def parchment(c):
    c.vertical_gradient(0, 0, c.width, c.height, PARCHMENT_TOP, PARCHMENT_BOTTOM)


def border(c, inset, color, thickness):
    w, h = c.width, c.height
    c.rect(inset, inset, w - inset, inset + thickness, color)
    c.rect(inset, h - inset - thickness, w - inset, h - inset, color)
    c.rect(inset, inset, inset + thickness, h - inset, color)
    c.rect(w - inset - thickness, inset, w - inset, h - inset, color)


def head_logo(path):
    c = Canvas(123, 107, PARCHMENT_TOP, scale=4)
    parchment(c)
    border(c, 2, BROWN, 1)
    border(c, 4.5, BROWN, 0.5)
    mouth = ink_pot(c, 50, 78, 40)
    quill(c, (mouth[0] + 2, mouth[1] + 6), (104, 10), 9)
    # A drop of ink and a short flourish under the pot.
    c.ellipse(82, 76, 3, 1.6, INK)
    c.ellipse(89, 77, 1.4, 0.8, INK)
    word = "Inkwarden"
    c.text((123 - Canvas.text_width(word, 2)) / 2, 86, word, 2, INK)
    c.save(path)


def open_book(c, x, y, w, h):
    mid = x + w / 2
    c.polygon([(x - 4, y + 8), (mid, y + 14), (x + w + 4, y + 8), (x + w + 4, y + h + 8),
               (mid, y + h + 14), (x - 4, y + h + 8)], (120, 52, 40))
    for side in (-1, 1):
        outer = mid + side * w / 2
        c.polygon([(mid, y + 6), (mid + side * w * 0.25, y - 2), (outer, y + 2),
                   (outer, y + h + 2), (mid + side * w * 0.25, y + h - 4), (mid, y + h + 6)],
                  (252, 249, 236))
        c.line((mid, y + 6), (mid, y + h + 6), 1, (200, 190, 170))
        # Lines of a story, and on the right-hand page an editor's mark.
        for row in range(9):
            ly = y + 12 + row * (h - 24) / 8
            a = mid + side * 8
            b = outer - side * 10
            if row == 8:
                b = mid + side * w * 0.25
            c.line((a, ly), (b, ly), 1.3, (120, 120, 130))
        if side == 1:
            ly = y + 12 + 3 * (h - 24) / 8
            c.ellipse(mid + w * 0.3, ly, 16, 6, RED_INK, 0.9)
            c.ellipse(mid + w * 0.3, ly, 14.5, 4.8, (252, 249, 236))
            c.line((mid + w * 0.3 - 13, ly), (mid + w * 0.3 + 13, ly), 1.3, (120, 120, 130))
            c.line((mid + w * 0.12, ly + 14), (mid + w * 0.15, ly + 8), 1.4, RED_INK)
            c.line((mid + w * 0.15, ly + 8), (mid + w * 0.18, ly + 14), 1.4, RED_INK)


def about(path):
    # As wide as the About box's picture slot (290 dialog units at its font).
    w, h = 580, 300
    dx = (w - 480) / 2
    c = Canvas(w, h, PARCHMENT_TOP, scale=2)
    parchment(c)
    border(c, 6, BROWN, 3)
    border(c, 13, BROWN, 1)
    for x, y in ((13, 13), (w - 13, 13), (13, h - 13), (w - 13, h - 13)):
        c.ellipse(x, y, 6, 6, BROWN)
        c.ellipse(x, y, 3, 3, PARCHMENT_TOP)
    title = "INKWARDEN"
    c.text((w - Canvas.text_width(title, 5)) / 2 + 2, 34, title, 5, (0, 0, 0), 1)
    c.text((w - Canvas.text_width(title, 5)) / 2, 32, title, 5, INK, 1)
    sub = "A STORY EDITOR'S GAME"
    c.text((w - Canvas.text_width(sub, 2)) / 2, 80, sub, 2, BROWN)
    c.rect(120 + dx, 100, 360 + dx, 101.5, BROWN)
    open_book(c, 60 + dx, 130, 230, 110)
    mouth = ink_pot(c, 370 + dx, 250, 72)
    quill(c, (mouth[0] + 4, mouth[1] + 12), (440 + dx, 118), 16)
    motto = "FIND EVERY ERROR - MEND THE STORY."
    c.text((w - Canvas.text_width(motto, 2)) / 2, 268, motto, 2, INK)
    c.save(path)


def lighthouse(path):
    rnd = random.Random(7)
    w, h, horizon = 300, 200, 122
    c = Canvas(w, h, (0, 0, 0), scale=3)
    c.vertical_gradient(0, 0, w, 70, (38, 54, 104), (150, 110, 150))
    c.vertical_gradient(0, 70, w, horizon, (150, 110, 150), (250, 178, 120))
    for _ in range(18):
        c.ellipse(rnd.uniform(0, w), rnd.uniform(4, 40), 0.5, 0.5, (255, 250, 230), 0.8)
    c.ellipse(232, horizon, 15, 15, (255, 214, 150))
    c.ellipse(232, horizon, 22, 22, (255, 214, 150), 0.2)
    for cx, cy, cw in ((60, 52, 30), (190, 38, 40), (262, 78, 26)):
        for k in range(4):
            c.ellipse(cx + (k - 1.5) * cw * 0.35, cy + (k % 2) * 2, cw * 0.32, 4.5,
                      (252, 196, 178), 0.55)
    c.vertical_gradient(0, horizon, w, h, (72, 96, 150), (18, 34, 72))
    for _ in range(140):
        y = rnd.uniform(horizon + 2, h)
        x = rnd.uniform(0, w)
        length = 3 + (y - horizon) * 0.15
        c.line((x, y), (x + length, y), 0.5 + (y - horizon) * 0.012, (150, 172, 214), 0.45)
    for k in range(26):
        y = horizon + 2 + k * 2.6
        spread = 6 + k * 0.9
        c.line((232 - spread * rnd.uniform(0.3, 1), y), (232 + spread * rnd.uniform(0.3, 1), y),
               0.9, (255, 204, 150), 0.55)

    # The rock, lit from the low sun on the right.
    rock = [(30, 200), (48, 172), (70, 154), (96, 144), (134, 146), (160, 158), (182, 176),
            (204, 200)]
    c.polygon(rock, (64, 56, 54))
    c.polygon([(96, 144), (134, 146), (160, 158), (182, 176), (204, 200), (150, 200),
               (140, 170)], (104, 88, 78))
    c.polygon([(48, 172), (70, 154), (84, 162), (66, 200), (30, 200)], (48, 42, 42))
    for x, y, r in ((34, 196, 9), (200, 197, 8), (186, 186, 5), (52, 184, 5)):
        c.ellipse(x, y, r, r * 0.45, (240, 244, 250), 0.7)

    # The tower: tapered, with red bands.
    base_y, top_y, base_half, top_half, cx = 148, 64, 14, 9, 116

    def half(y):
        return base_half + (top_half - base_half) * (base_y - y) / (base_y - top_y)

    c.polygon([(cx - base_half, base_y), (cx - top_half, top_y), (cx + top_half, top_y),
               (cx + base_half, base_y)], (244, 240, 232))
    for y0, y1 in ((78, 92), (106, 120), (134, 148)):
        c.polygon([(cx - half(y1), y1), (cx - half(y0), y0), (cx + half(y0), y0),
                   (cx + half(y1), y1)], (192, 44, 40))
    # Shade on the side away from the sun.
    c.polygon([(cx - base_half, base_y), (cx - top_half, top_y), (cx - top_half * 0.35, top_y),
               (cx - base_half * 0.35, base_y)], (40, 30, 60), 0.25)
    c.rect(cx - 3, 138, cx + 3, 148, (50, 40, 40))
    c.ellipse(cx, 138, 3, 3, (50, 40, 40))
    for y in (98, 124):
        c.rect(cx - 1.5, y, cx + 1.5, y + 4, (50, 40, 40))
    c.rect(cx - 13, 60, cx + 13, 64, (40, 36, 40))
    for x in range(int(cx - 12), int(cx + 13), 3):
        c.rect(x, 55, x + 0.8, 60, (40, 36, 40))
    c.rect(cx - 13, 54.5, cx + 13, 55.5, (40, 36, 40))

    # The lantern and its beams.
    c.polygon([(cx, 50), (0, 30), (0, 74)], (255, 240, 180), 0.22)
    c.polygon([(cx, 50), (w, 36), (w, 62)], (255, 240, 180), 0.18)
    c.ellipse(cx, 50, 14, 14, (255, 236, 160), 0.3)
    c.rect(cx - 7, 42, cx + 7, 56, (255, 232, 140))
    for x in (cx - 7, cx - 2.5, cx + 2, cx + 6.2):
        c.rect(x, 42, x + 0.8, 56, (60, 50, 40))
    c.polygon([(cx - 9, 42.5), (cx, 32), (cx + 9, 42.5)], (150, 30, 32))
    c.ellipse(cx, 31, 1.8, 1.8, (40, 36, 40))

    for bx, by, s in ((178, 70, 4), (190, 62, 3), (160, 84, 3.2), (206, 74, 2.6)):
        c.line((bx - s, by - s * 0.4), (bx, by), 0.7, (40, 36, 60))
        c.line((bx, by), (bx + s, by - s * 0.5), 0.7, (40, 36, 60))
    c.save(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    os.makedirs(os.path.join(items, "problems"), exist_ok=True)
    head_logo(os.path.join(items, "HeadLogo.dib"))
    about(os.path.join(items, "about.dib"))
    lighthouse(os.path.join(items, "problems", "lighthouse.dib"))


if __name__ == "__main__":
    main()
