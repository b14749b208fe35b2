#!/usr/bin/env python3
"""Draws the illustrations of stories 21 to 30 of the Story Desk as 8-bit
palette ".dib" files, 300 x 200 pixels, in the style of the earlier ones.

    python3 tools/art/make_story_pictures_c.py [ITEMS_FOLDER] [STEM...]

writes problems/<stem>dib into the Items folder (by default the one at the
top of the repository) for every story named, or for all of them. Each
picture shows the facts that the story's content errors contradict (a
color, a count, a year), so that a player can check the text against it.
The drawing is deterministic, so running it again gives the same files.
"""

import math
import random

import raster
from raster import Canvas, mix
from make_story_pictures import BLACK, GRASS, GRASS_DARK, SKIN, SKIN_DARK, SKY_LOW, W, H, \
    WHITE, child, cloud, sky, sun, tree, write_pictures
import make_story_pictures_b  # noqa: F401  (adds the digits 3 to 9 to the face)
from make_story_pictures_b import pine, stars

WOOD = (150, 104, 64)
WOOD_DARK = (112, 76, 46)


def label(c, x, y, string, size, ink, paper=None, pad=2):
    """A word or number on a small card, so the picture can state a fact."""
    w = Canvas.text_width(string, size)
    if paper is not None:
        c.rect(x - pad, y - pad, x + w + pad, y + 7 * size + pad, paper)
    c.text(x, y, string, size, ink)
    return w


# 21. Save the Harlow Creek Footbridge: the bridge on the easel is blue, its
# sign says 1931, and the banner counts the 120 students who cross it.

def footbridge(path):
    c = Canvas(W, H, (226, 214, 190))
    c.rect(0, 0, W, 120, (214, 200, 172))  # the council chamber's wall
    for x in range(0, W, 30):
        c.rect(x, 0, x + 2, 120, (200, 186, 158))
    c.rect(0, 120, W, H, (150, 96, 70))  # carpet
    # The banner above the room.
    c.rect(40, 8, 260, 26, WHITE)
    label(c, 50, 11, "SAVE THE BRIDGE 120", 1.7, (40, 70, 170))
    # The easel with the painting of the bridge.
    c.line((40, 160), (62, 40), 2.2, WOOD_DARK)
    c.line((150, 160), (128, 40), 2.2, WOOD_DARK)
    c.rect(36, 36, 154, 118, WHITE)
    c.vertical_gradient(40, 40, 150, 80, (140, 190, 240), (200, 226, 250))
    c.rect(40, 80, 150, 114, GRASS)
    c.rect(40, 96, 150, 114, (70, 130, 190))  # the creek
    c.rect(40, 76, 150, 84, (60, 110, 210))  # the blue deck
    for k in range(12):  # railings
        c.rect(44 + k * 9, 66, 45.5 + k * 9, 76, (60, 110, 210))
    c.rect(40, 65, 150, 67, (60, 110, 210))
    for ax in (62, 95, 128):  # three stone arches
        c.rect(ax - 14, 84, ax + 14, 104, (160, 154, 144))
        c.ellipse(ax, 104, 10, 12, (70, 130, 190))
    c.rect(64, 46, 96, 58, (240, 236, 220))
    label(c, 67, 48, "1931", 1.1, BLACK)
    # The council's table with five members.
    c.rect(170, 78, 300, 112, WOOD)
    c.rect(170, 76, 300, 80, WOOD_DARK)
    for k, shirt in enumerate(((90, 90, 110), (150, 60, 60), (60, 100, 80), (110, 80, 140),
                               (70, 70, 80))):
        x = 184 + k * 26
        c.rect(x - 8, 60, x + 8, 78, shirt)
        c.ellipse(x, 52, 6, 6, SKIN if k % 2 == 0 else SKIN_DARK)
        c.ellipse(x, 48, 6.2, 3.6, ((60, 40, 26), (200, 200, 200), (30, 26, 24), (140, 90, 40),
                                    (80, 60, 40))[k])
    # Nadia at the podium with her notes.
    child(c, 112, 198, 80, (200, 70, 90), hair=(40, 28, 20), long_hair=True, arms="out",
          skin=SKIN_DARK)
    c.polygon([(84, 150), (140, 150), (134, 200), (90, 200)], WOOD_DARK)
    c.rect(80, 144, 144, 152, WOOD)
    c.rect(96, 140, 118, 146, WHITE)
    c.line((116, 148), (126, 128), 1, (60, 60, 66))
    c.ellipse(127, 126, 2.4, 2.4, (40, 40, 44))
    c.save(path)


PICTURES = {
    "footbridge.": footbridge,
}


def main():
    write_pictures(PICTURES)


if __name__ == "__main__":
    main()
