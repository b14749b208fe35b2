#!/usr/bin/env python3
"""Draws the pictures of the reward game as 8-bit palette ".dib" files.

    python3 tools/art/make_reward_pictures.py [ITEMS_FOLDER]

writes the bitmaps the game's dialogs show, named by their ids, into the GLF
folder of the Items folder (by default the one at the top of the repository):

    132.dib  the launcher, 83 x 34 (its bottom 20 rows lie under "Fire!")
    133.dib  the projectile, a pencil flying up, 11 x 61
    134.dib  a score-bar slot, a small star, 10 x 10
    137.dib  the high-score table before a game, 214 x 136
    138.dib  the high-score table after a game, 214 x 34

The drawing is deterministic, so running it again gives the same files.
"""

import math
import os
import random
import sys

import raster
from raster import Canvas, mix

# Exclamation mark for the titles, in the same 5 x 7 face.
raster.GLYPHS.setdefault("!", ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."])

WHITE = (255, 255, 255)
SKY_TOP = (150, 206, 250)
SKY_BOTTOM = (226, 214, 252)
NAVY = (34, 44, 110)
GOLD = (255, 204, 40)
GOLD_DARK = (214, 140, 20)
PENCIL = (255, 214, 60)
PENCIL_SHADE = (232, 168, 30)
WOOD = (246, 208, 160)
GRAPHITE = (70, 70, 80)
ERASER = (248, 140, 170)
FERRULE = (176, 182, 196)
TILE_COLOURS = [(240, 90, 90), (90, 190, 110), (80, 140, 240), (250, 160, 50), (180, 110, 220)]


def star(c, cx, cy, outer, inner, color, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.polygon(pts, color)


def pencil_up(c, x, y, w, h):
    """A pencil pointing up inside the box (x, y, w, h)."""
    cx = x + w / 2
    tip = h * 0.22
    c.polygon([(cx, y), (x + w, y + tip), (x, y + tip)], WOOD)
    c.polygon([(cx, y), (cx + w * 0.17, y + tip * 0.3), (cx - w * 0.17, y + tip * 0.3)], GRAPHITE)
    body_end = y + h * 0.82
    c.rect(x, y + tip, x + w, body_end, PENCIL)
    c.rect(x + w * 0.66, y + tip, x + w, body_end, PENCIL_SHADE)
    c.rect(x + w * 0.3, y + tip, x + w * 0.4, body_end, (255, 236, 140))
    c.rect(x, body_end, x + w, body_end + h * 0.06, FERRULE)
    c.rect(x, body_end + h * 0.06, x + w, y + h, ERASER)


def launcher(path):
    c = Canvas(83, 34, WHITE, scale=4)
    # Only the top 14 rows show above the button: a round, friendly turret
    # whose nozzle sits where the pencil rests.
    nozzle = 38.5
    c.ellipse(nozzle, 15, 30, 11, (88, 120, 230))
    c.ellipse(nozzle, 15, 26, 8.5, (130, 166, 250))
    for i, x in enumerate((18, 30, 47, 59)):
        c.ellipse(x, 10.5, 2.2, 2.2, TILE_COLOURS[i])
    c.rect(nozzle - 7.5, 0, nozzle + 7.5, 8, NAVY)
    c.rect(nozzle - 6, 0, nozzle + 6, 7, (200, 210, 240))
    c.rect(nozzle - 9, 6, nozzle + 9, 9, GOLD_DARK)
    c.rect(0, 14, 83, 34, (88, 120, 230))
    c.save(path)


def projectile(path):
    c = Canvas(11, 61, WHITE, scale=4)
    pencil_up(c, 1.5, 0.5, 8, 46)
    # A little sparkle trail under the eraser.
    for y, r, col in ((50, 2.6, GOLD), (55, 1.8, (255, 160, 60)), (59, 1.1, (250, 110, 140))):
        star(c, 5.5, y, r, r * 0.45, col, points=4, turn=0)
    c.save(path)


def slot(path):
    c = Canvas(10, 10, WHITE, scale=6)
    star(c, 5, 5.4, 4.9, 2.1, GOLD_DARK)
    star(c, 5, 5.4, 3.9, 1.6, GOLD)
    c.save(path)


def tile(c, x, y, size, letter, color, tilt):
    """A letter block, turned a little as it falls."""
    h = size / 2
    cx, cy = x + h, y + h
    ca, sa = math.cos(tilt), math.sin(tilt)
    corners = [(cx + dx * ca - dy * sa, cy + dx * sa + dy * ca)
               for dx, dy in ((-h, -h), (h, -h), (h, h), (-h, h))]
    c.polygon([(px + 1.2, py + 1.5) for px, py in corners], mix(SKY_BOTTOM, NAVY, 0.35))
    c.polygon(corners, color)
    inner = [(cx + (px - cx) * 0.8, cy + (py - cy) * 0.8) for px, py in corners]
    c.polygon(inner, mix(color, WHITE, 0.25))
    scale = max(1, round(size / 11))
    c.text(cx - raster.Canvas.text_width(letter, scale) / 2, cy - 3.5 * scale, letter, scale,
           WHITE)


def sky(c, width, height):
    c.vertical_gradient(0, 0, width, height, SKY_TOP, SKY_BOTTOM)
    rng = random.Random(61)
    for _ in range(14):
        x, y = rng.uniform(4, width - 4), rng.uniform(3, height - 3)
        r = rng.uniform(1.2, 2.6)
        star(c, x, y, r, r * 0.42, mix(GOLD, WHITE, rng.uniform(0, 0.5)))


def title(c, word, y, size, width):
    x = (width - Canvas.text_width(word, size)) / 2
    c.text(x + 1.5, y + 1.5, word, size, NAVY)
    for i, ch in enumerate(word):
        c.text(x + i * 6 * size, y, ch, size, TILE_COLOURS[i % len(TILE_COLOURS)])


def before_game(path):
    c = Canvas(214, 136, WHITE, scale=3)
    sky(c, 214, 136)
    # Cloud hills at the bottom.
    for cx, r in ((20, 22), (62, 18), (104, 24), (150, 19), (196, 23)):
        c.ellipse(cx, 140, r * 1.4, r, WHITE)
    title(c, "GLYPHFALL!", 12, 3, 214)
    rng = random.Random(7)
    letters = "ABCSPELWORD"
    for i, (x, y) in enumerate(((14, 48), (52, 62), (92, 44), (138, 58), (178, 46),
                                (30, 86), (160, 88))):
        tile(c, x, y, 20 + rng.uniform(-2, 3), letters[i], TILE_COLOURS[i % 5],
             rng.uniform(-0.35, 0.35))
    # The pencil on its way up, leaving sparkles.
    pencil_up(c, 108, 76, 9, 44)
    for y in (123, 129):
        star(c, 112.5, y, 2.4, 1.0, GOLD, points=4, turn=0)
    c.save(path)


def after_game(path):
    c = Canvas(214, 34, WHITE, scale=3)
    sky(c, 214, 34)
    title(c, "WELL DONE!", 6, 3, 214)
    for x in (10, 204):
        star(c, x, 17, 7, 3, GOLD_DARK)
        star(c, x, 17, 5.5, 2.4, GOLD)
    c.save(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    folder = os.path.join(items, "GLF")
    os.makedirs(folder, exist_ok=True)
    launcher(os.path.join(folder, "132.dib"))
    projectile(os.path.join(folder, "133.dib"))
    slot(os.path.join(folder, "134.dib"))
    before_game(os.path.join(folder, "137.dib"))
    after_game(os.path.join(folder, "138.dib"))


if __name__ == "__main__":
    main()
