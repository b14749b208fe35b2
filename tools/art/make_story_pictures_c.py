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

from raster import Canvas, mix
from make_story_pictures import BLACK, GRASS, GRASS_DARK, SKIN, SKIN_DARK, SKY_LOW, W, H, \
    WHITE, child, cloud, sky, sun, tree, write_pictures
# Importing the second set also adds the digits 3 to 9 to the shared face.
from make_story_pictures_b import stars

STONE = (150, 146, 138)
WOOD = (150, 104, 64)
WOOD_DARK = (112, 76, 46)


def label(c, x, y, string, size, ink, paper=None, pad=2):
    """A word or number on a small card, so the picture can state a fact."""
    w = Canvas.text_width(string, size)
    if paper is not None:
        c.rect(x - pad, y - pad, x + w + pad, y + 7 * size + pad, paper)
    c.text(x, y, string, size, ink)
    return w


# 29. Save the Harlow Creek Footbridge: the bridge on the easel is blue, its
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


# 25. Grandpa Teo's Skillet Cornbread: two eggs, the yellow bowl, the black
# cast-iron skillet, the oven set to 400.

def cornbread(path):
    c = Canvas(W, H, (244, 230, 200))
    for y in range(0, 110, 14):  # tiles behind the counter
        for x in range(0, W, 14):
            c.rect(x + 1, y + 1, x + 13, y + 13, (236, 240, 236))
    c.rect(0, 110, W, 122, (200, 196, 188))  # counter top
    c.rect(0, 122, W, H, (150, 104, 70))
    for x in (0, 100, 200):
        c.rect(x + 6, 130, x + 94, 192, (162, 116, 80))
    # The oven's dial, set to 400, on the right.
    c.rect(214, 20, 296, 60, (70, 70, 76))
    c.ellipse(236, 40, 12, 12, (210, 210, 214))
    c.line((236, 40), (236, 30), 1.6, (200, 40, 40))
    label(c, 254, 36, "400", 1.3, WHITE)
    # The big yellow bowl of dry ingredients.
    c.ellipse(60, 100, 36, 16, (250, 204, 40))
    c.rect(24, 88, 96, 100, (250, 204, 40))
    c.ellipse(60, 88, 36, 7, (232, 196, 110))
    c.line((78, 88), (104, 58), 2.2, WOOD)  # wooden spoon
    c.ellipse(106, 56, 4, 6, WOOD)
    # Two brown eggs.
    for x in (120, 136):
        c.ellipse(x, 104, 6, 7.6, (220, 170, 120))
        c.ellipse(x - 1.5, 101, 1.6, 2.4, (240, 210, 170))
    # The black cast-iron skillet with its handle.
    c.ellipse(196, 102, 40, 12, (34, 34, 38))
    c.ellipse(196, 99, 34, 8, (60, 58, 60))
    c.ellipse(196, 100, 30, 6, (230, 180, 70))  # the golden crust
    c.line((236, 100), (272, 94), 4.4, (34, 34, 38))
    # The jar of honey and the buttermilk carton.
    c.rect(144, 80, 160, 108, (232, 160, 40), 0.9)
    c.rect(144, 76, 160, 81, (180, 120, 60))
    c.polygon([(100, 78), (114, 78), (114, 108), (100, 108)], WHITE)
    c.polygon([(100, 78), (107, 70), (114, 78)], (220, 226, 236))
    c.rect(100, 88, 114, 96, (70, 130, 200))
    # Grandpa Teo in his apron, and the narrator beside him.
    child(c, 26, 200, 78, (230, 230, 226), hair=(200, 200, 200), skin=SKIN_DARK)
    child(c, 284, 200, 62, (60, 140, 90), hair=(40, 28, 20), skin=SKIN_DARK, long_hair=True)
    c.save(path)


# 24. Three Days in Sandhollow Canyon: Window Arch, two orange tents on the
# ledge, three bighorn sheep on the cliff.

def canyon(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, top=(90, 150, 230), low=(250, 214, 170), bottom=110)
    sun(c, 40, 30, 10)
    # The canyon walls of red sandstone in bands.
    c.polygon([(0, 70), (60, 60), (90, 80), (90, 200), (0, 200)], (196, 96, 60))
    c.polygon([(300, 50), (230, 58), (200, 90), (210, 200), (300, 200)], (186, 86, 54))
    for k in range(6):
        y = 84 + k * 18
        c.line((0, y), (90, y + 4), 1, (170, 80, 50))
        c.line((206, y - 6), (300, y - 10), 1, (160, 74, 46))
    # Window Arch in the middle, with the sky showing through.
    c.polygon([(90, 70), (210, 70), (214, 160), (86, 160)], (206, 110, 70))
    c.ellipse(150, 120, 42, 38, (250, 214, 170))
    c.rect(108, 120, 192, 160, (206, 110, 70))
    c.rect(112, 120, 188, 160, (250, 220, 180))
    c.rect(0, 160, W, H, (220, 150, 100))
    # The two orange tents on the flat ledge.
    for x in (120, 170):
        c.polygon([(x - 18, 160), (x, 138), (x + 18, 160)], (250, 130, 30))
        c.polygon([(x - 4, 160), (x, 148), (x + 4, 160)], (150, 70, 20))
    # The three bighorn sheep on the right-hand cliff.
    for x, y in ((232, 80), (252, 96), (274, 72)):
        c.ellipse(x, y, 7, 4, (160, 130, 100))
        c.ellipse(x + 7, y - 4, 3, 2.6, (160, 130, 100))
        c.ellipse(x + 6, y - 6, 2.4, 2.4, (110, 90, 70), 0.9)
        for dx in (-4, -1, 3, 5):
            c.line((x + dx, y + 3), (x + dx, y + 8), 1, (120, 96, 74))
        c.ellipse(x - 5, y, 1.6, 1.6, WHITE)
    # Two cousins and the brother with his binoculars.
    child(c, 40, 196, 44, (60, 110, 200), hair=(50, 34, 22))
    child(c, 64, 196, 36, (230, 200, 60), hair=(30, 24, 20), long_hair=True, arms="up")
    child(c, 240, 198, 46, (80, 150, 80), hair=(80, 50, 30), arms="out")
    c.rect(224, 160, 232, 164, BLACK)
    c.save(path)


# 21. Ten Minutes with the Beekeeper of Linden Street: five hives, four white
# and one yellow, the beekeeper in his veil, the cat on the back steps.

def beekeeper(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=120)
    cloud(c, 200, 26, 10)
    # The old stone house at the corner, with its back steps.
    c.rect(0, 30, 80, 150, STONE)
    rnd = random.Random(24)
    for _ in range(60):
        x, y = rnd.uniform(2, 76), rnd.uniform(34, 146)
        c.rect(x, y, x + rnd.uniform(6, 10), y + 4, mix(STONE, WHITE, rnd.uniform(0, 0.3)))
    c.polygon([(-4, 32), (40, 6), (84, 32)], (120, 60, 50))
    c.rect(30, 100, 50, 150, WOOD_DARK)
    for k in range(3):
        c.rect(26 - k * 4, 150 + k * 6 - 6, 54 + k * 4, 150 + k * 6, (170, 166, 156))
    # Juniper the gray cat on the steps.
    c.ellipse(64, 152, 7, 4.5, (120, 120, 126))
    c.ellipse(70, 146, 4, 3.6, (120, 120, 126))
    c.polygon([(67, 144), (68, 140), (70, 143)], (120, 120, 126))
    c.polygon([(71, 143), (73, 139), (74, 144)], (120, 120, 126))
    c.line((57, 152), (52, 146), 1.4, (120, 120, 126))
    c.rect(0, 150, W, H, GRASS)
    # Flowers along the fence.
    for k in range(24):
        x = 90 + k * 9
        c.line((x, 150), (x, 142), 0.8, GRASS_DARK)
        c.ellipse(x, 141, 2.2, 2.2, ((240, 90, 140), (250, 220, 60), (170, 110, 220))[k % 3])
    # The five hives: four white boxes and one yellow.
    for k in range(5):
        x = 104 + k * 38
        color = (250, 206, 40) if k == 3 else WHITE
        c.rect(x, 128, x + 28, 168, color)
        c.rect(x - 2, 124, x + 30, 130, mix(color, BLACK, 0.15))
        c.rect(x, 146, x + 28, 147, mix(color, BLACK, 0.2))
        c.rect(x + 8, 164, x + 20, 166, BLACK)
        c.rect(x + 2, 168, x + 6, 176, WOOD_DARK)
        c.rect(x + 22, 168, x + 26, 176, WOOD_DARK)
    for _ in range(40):  # bees in the air
        x, y = rnd.uniform(100, 300), rnd.uniform(96, 160)
        c.ellipse(x, y, 1.4, 1, (230, 170, 20))
        c.ellipse(x, y - 1, 1, 0.8, WHITE, 0.7)
    # Anselm Dube in his white suit and veil, with the smoker.
    child(c, 268, 200, 70, (240, 240, 236), hair=(230, 230, 226), legs=(236, 236, 232),
          skin=SKIN_DARK, arms="out")
    c.ellipse(268, 138, 12, 11, (60, 60, 60), 0.45)
    c.rect(246, 146, 252, 156, (170, 170, 176))
    c.ellipse(249, 142, 5, 3, (220, 220, 226), 0.6)
    # Priya with her notebook and microphone.
    child(c, 96, 200, 54, (120, 70, 160), hair=(30, 24, 20), long_hair=True, arms="out",
          skin=SKIN_DARK)
    c.line((111, 168), (118, 156), 1.2, (60, 60, 66))
    c.ellipse(119, 154, 2.4, 2.4, (40, 40, 44))
    c.save(path)


# 26. What Melts Ice Fastest?: three white plates, the bar graph with 9, 15
# and 22 minutes, the thermometer at 70.

def icemelt(path):
    c = Canvas(W, H, (230, 236, 240))
    c.rect(0, 130, W, H, (170, 130, 90))  # the table
    c.rect(0, 126, W, 132, (190, 150, 110))
    # The poster with the bar graph.
    c.rect(14, 10, 170, 118, WHITE)
    c.line((40, 24), (40, 96), 1, BLACK)
    c.line((40, 96), (160, 96), 1, BLACK)
    for k, (word, minutes, color) in enumerate((("SALT", 9, (70, 130, 210)),
                                                 ("SUGAR", 15, (230, 120, 60)),
                                                 ("PLAIN", 22, (120, 170, 90)))):
        x = 50 + k * 38
        top = 96 - minutes * 3
        c.rect(x, top, x + 24, 96, color)
        label(c, x + 4, top - 10, str(minutes), 1, BLACK)
        label(c, x - 2, 101, word, 0.9, BLACK)
    label(c, 18, 14, "MIN", 0.9, BLACK)
    # The thermometer on the wall, at 70.
    c.rect(196, 16, 206, 96, WHITE)
    c.rect(199, 40, 203, 92, (220, 40, 40))
    c.ellipse(201, 94, 5, 5, (220, 40, 40))
    label(c, 212, 40, "70", 1.4, BLACK)
    # The three white plates with what is left of each cube.
    for k, left in enumerate((0.0, 0.4, 0.8)):
        x = 60 + k * 90
        c.ellipse(x, 152, 34, 10, WHITE)
        c.ellipse(x, 152, 26, 7, (236, 240, 244))
        c.ellipse(x, 152, 20 - left * 8, 5, (170, 210, 240), 0.8)
        if left:
            size = 9 * left
            c.rect(x - size, 150 - size * 1.4, x + size, 152, (220, 240, 252))
            c.rect(x - size, 150 - size * 1.4, x - size * 0.4, 152, WHITE, 0.6)
    label(c, 44, 172, "SALT", 1.1, BLACK)
    label(c, 130, 172, "SUGAR", 1.1, BLACK)
    label(c, 222, 172, "PLAIN", 1.1, BLACK)
    # The stopwatch beside the plates.
    c.ellipse(272, 112, 10, 10, (60, 60, 66))
    c.ellipse(272, 112, 8, 8, WHITE)
    c.line((272, 112), (272, 106), 0.8, BLACK)
    c.rect(270, 100, 274, 103, (60, 60, 66))
    c.save(path)


# 22. The Understudy: Wren's cape is green, Julian sits on the stool by the
# stage door, the clock says ten minutes to seven.

def understudy(path):
    c = Canvas(W, H, (60, 52, 60))
    c.rect(0, 160, W, H, (120, 84, 56))  # the stage floor
    # The heavy red curtain on the right, with its folds.
    for k in range(7):
        x = 226 + k * 11
        c.rect(x, 0, x + 11, 172, (170, 30, 40) if k % 2 else (196, 40, 50))
    # The stage door on the left and Julian's stool beside it.
    c.rect(8, 60, 48, 160, (96, 80, 70))
    c.ellipse(42, 112, 2, 2, (220, 200, 120))
    c.rect(56, 132, 76, 136, WOOD)
    c.line((58, 136), (56, 160), 1.4, WOOD_DARK)
    c.line((74, 136), (76, 160), 1.4, WOOD_DARK)
    child(c, 66, 160, 52, (60, 60, 140), hair=(40, 30, 24))
    c.rect(60, 119, 72, 124, (230, 220, 120))  # the scarf
    # The clock: ten minutes to seven.
    cx, cy = 112, 26
    c.ellipse(cx, cy, 12, 12, WHITE)
    c.line((cx, cy), (cx + math.sin(math.radians(-60)) * 9, cy - math.cos(math.radians(-60)) * 9),
           0.9, BLACK)
    hour = math.radians(6 * 30 + 25)
    c.line((cx, cy), (cx + math.sin(hour) * 6, cy - math.cos(hour) * 6), 1.6, BLACK)
    # The costume rack and the tall ladder with the shelf of props.
    c.line((90, 72), (176, 72), 1.4, (150, 150, 156))
    for k, color in enumerate(((60, 130, 200), (230, 200, 60), (150, 60, 150), (60, 150, 90),
                               (220, 110, 40), (90, 90, 96))):
        x = 96 + k * 13
        c.polygon([(x, 74), (x + 10, 74), (x + 12, 112), (x - 2, 112)], color)
    c.line((188, 30), (182, 160), 1.6, WOOD)
    c.line((206, 30), (212, 160), 1.6, WOOD)
    for k in range(8):
        y = 44 + k * 15
        c.line((187 - k * 0.7, y), (207 + k * 0.7, y), 1.2, WOOD)
    c.rect(180, 20, 222, 26, WOOD_DARK)
    c.polygon([(192, 20), (194, 12), (198, 17), (201, 11), (204, 17), (208, 12), (210, 20)],
              (240, 200, 50))
    # Ada with her headset and clipboard.
    child(c, 130, 192, 64, (40, 40, 46), hair=(150, 90, 40), long_hair=True, arms="out")
    c.line((122, 137), (130, 131), 1, (30, 30, 30))
    c.ellipse(122, 139, 2, 2.4, (30, 30, 30))
    c.rect(142, 150, 152, 162, (200, 170, 120))
    # Wren in the long green cape.
    wx = 176
    c.polygon([(wx - 12, 144), (wx + 12, 144), (wx + 18, 192), (wx - 18, 192)], (40, 150, 70))
    child(c, wx, 196, 64, (230, 230, 220), hair=(30, 24, 20), skin=SKIN_DARK)
    c.save(path)


# 28. How to Build a Bluebird House: the box on its pole with the round hole
# facing the morning sun, the roof hanging over the front.

def birdhouse(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=130)
    sun(c, 30, 70, 12)  # the east, low in the morning
    cloud(c, 220, 28, 9)
    c.rect(0, 130, W, H, GRASS)
    for k in range(60):
        x = (k * 37) % W
        c.line((x, 132 + (k * 13) % 60), (x + 1, 128 + (k * 13) % 60), 0.6, GRASS_DARK)
    tree(c, 270, 140, 70)
    # The metal pole and the pale box with the roof over the front.
    c.rect(138, 100, 142, 190, (150, 150, 160))
    c.rect(118, 44, 162, 104, (214, 226, 236))
    c.rect(118, 44, 120, 104, (180, 190, 200))
    c.polygon([(104, 40), (170, 36), (170, 44), (104, 48)], (176, 90, 70))
    c.ellipse(132, 62, 7, 7, (40, 30, 30))  # the round entrance, facing left
    for y in (48, 52):
        c.ellipse(158, y, 1.2, 1.2, (90, 90, 96))
    # A bluebird on the roof and one flying in.
    for bx, by, s in ((150, 31, 1.0), (70, 60, 0.9)):
        c.ellipse(bx, by, 6 * s, 3.6 * s, (50, 100, 210))
        c.ellipse(bx - 1, by + 1.6 * s, 4 * s, 2 * s, (220, 120, 60))
        c.ellipse(bx - 5 * s, by - 2 * s, 2.8 * s, 2.6 * s, (50, 100, 210))
        c.polygon([(bx - 8 * s, by - 2 * s), (bx - 10 * s, by - 1.4 * s), (bx - 8 * s, by - 1)],
                  (60, 60, 60))
    # The saw, the hammer and the drill on a bench at the right.
    c.rect(190, 150, 260, 156, WOOD)
    c.line((196, 156), (196, 180), 2, WOOD_DARK)
    c.line((254, 156), (254, 180), 2, WOOD_DARK)
    c.polygon([(196, 148), (226, 146), (226, 150), (196, 150)], (170, 176, 186))
    c.line((230, 148), (246, 148), 1.6, WOOD_DARK)
    c.rect(244, 144, 250, 149, (90, 90, 100))
    c.save(path)


# 27. A Review of The Secret of the Crooked Oak: the cover shows Odalys with
# her flashlight under the crooked oak and the gray fox; four stars of five.

def bookreview(path):
    c = Canvas(W, H, (236, 228, 214))
    c.rect(0, 150, W, H, (170, 120, 80))  # the desk
    # The book standing on the desk, its cover a dark blue night.
    c.rect(40, 14, 170, 186, (30, 40, 90))
    c.rect(40, 14, 48, 186, (20, 26, 64))
    rnd = random.Random(28)
    stars(c, rnd, 30, 90, 50, 168)
    c.rect(40, 0, 170, 14, (236, 228, 214))  # no stars above the book
    c.ellipse(146, 36, 9, 9, (250, 246, 210))
    label(c, 56, 20, "CROOKED OAK", 0.9, (250, 220, 120))
    # The hill, the crooked oak and the beam of the flashlight.
    c.ellipse(108, 196, 61, 50, (40, 70, 50))
    c.rect(0, 186, W, H, (170, 120, 80))
    c.line((120, 150), (116, 96), 3, (70, 50, 36))
    c.line((117, 110), (96, 88), 2, (70, 50, 36))
    c.line((118, 102), (140, 84), 2, (70, 50, 36))
    for x, y, r in ((96, 84, 12), (116, 78, 14), (140, 82, 12)):
        c.ellipse(x, y, r, r * 0.8, (50, 90, 60))
    child(c, 78, 176, 40, (200, 60, 60), hair=(30, 24, 20), long_hair=True, arms="out")
    c.polygon([(92, 146), (142, 132), (142, 160)], (255, 246, 170), 0.4)
    # The gray fox sitting in the grass.
    fx, fy = 150, 160
    c.ellipse(fx, fy, 6, 7, (150, 150, 156))
    c.ellipse(fx + 2, fy - 8, 4, 3.6, (150, 150, 156))
    c.polygon([(fx, fy - 11), (fx + 1, fy - 15), (fx + 3, fy - 11)], (150, 150, 156))
    c.polygon([(fx + 3, fy - 11), (fx + 5, fy - 15), (fx + 6, fy - 10)], (150, 150, 156))
    c.line((fx - 5, fy + 5), (fx - 14, fy + 2), 2.4, (150, 150, 156))
    c.ellipse(fx - 14, fy + 2, 2, 2, WHITE)
    # The rating card: four stars filled of five.
    c.rect(190, 60, 292, 92, WHITE)
    for k in range(5):
        x, y = 202 + k * 20, 76
        pts = []
        for j in range(10):
            r = 8 if j % 2 == 0 else 3.4
            a = math.pi / 2 + j * math.pi / 5
            pts.append((x + math.cos(a) * r, y - math.sin(a) * r))
        c.polygon(pts, (250, 196, 30) if k < 4 else (210, 210, 210))
    c.save(path)


# 23. The Boy Who Flew Too High: Daedalus's brown wings low over the sea,
# Icarus's white wings high by the sun, losing feathers; two pairs of wings.

def wing(c, x, y, span, color, up):
    lift = -span * 0.5 if up else span * 0.1
    for side in (-1, 1):
        c.polygon([(x, y), (x + side * span, y + lift), (x + side * span * 0.7, y + lift + 8),
                   (x, y + 6)], color)
        for k in range(4):
            fx = x + side * span * (0.3 + k * 0.18)
            c.line((fx, y + lift * (0.3 + k * 0.18) + 2), (fx, y + lift * (0.3 + k * 0.18) + 10),
                   1, mix(color, BLACK, 0.2))


def icarus(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=140)
    sun(c, 250, 34, 18)
    c.rect(0, 140, W, H, (40, 110, 170))
    for k in range(20):
        x = (k * 53) % W
        c.line((x, 150 + (k * 7) % 46), (x + 10, 150 + (k * 7) % 46), 0.8, (120, 180, 220))
    # Crete with the tall tower on the left.
    c.polygon([(0, 140), (0, 110), (30, 100), (70, 112), (90, 140)], (200, 170, 110))
    c.rect(22, 40, 44, 104, (210, 200, 180))
    c.rect(18, 34, 48, 42, (190, 180, 160))
    c.rect(30, 54, 36, 64, (60, 50, 50))
    # Daedalus, low over the sea, with the large brown wings.
    wing(c, 120, 101, 34, (140, 96, 60), up=False)
    child(c, 120, 128, 40, (220, 220, 230), hair=(200, 200, 200), arms="out")
    # Icarus, high by the sun, with the smaller white wings coming apart.
    wing(c, 206, 60, 22, WHITE, up=True)
    child(c, 206, 84, 32, (240, 240, 246), hair=(140, 90, 40), arms="up")
    rnd = random.Random(29)
    for _ in range(12):  # white feathers drifting down
        x, y = rnd.uniform(190, 250), rnd.uniform(80, 150)
        c.line((x, y), (x + 3, y + 2), 1.4, WHITE)
    c.save(path)


# 30. A Visitor's Guide to the Hall of Ancient Seas: the floor plan with
# Room 1 left of the entrance, Room 3 far right with the forty-foot skeleton,
# Room 4 right of the entrance.

def museum(path):
    c = Canvas(W, H, (240, 236, 226))
    label(c, 100, 6, "FLOOR PLAN", 1.2, BLACK)
    x0, y0, x1, y1 = 20, 22, 280, 178
    c.rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, BLACK)
    rooms = [(x0, 100, 140, y1, "1", (220, 200, 160)), (x0, y0, 140, 100, "2", (200, 214, 180)),
             (160, y0, x1, 100, "3", (180, 206, 226)), (160, 100, x1, y1, "4", (230, 190, 190))]
    for a, b, cc, d, name, color in rooms:
        c.rect(a, b, cc, d, color)
        c.rect(a, b, cc, b + 1, BLACK)
        label(c, a + 6, b + 6, name, 1.6, BLACK)
    c.rect(140, y0, 160, y1, (250, 248, 240))  # the hall between the rooms
    c.rect(136, 108, 164, 112, (250, 248, 240))  # doorways
    c.rect(136, 60, 164, 64, (250, 248, 240))
    c.rect(138, y1 - 2, 162, y1 + 4, (250, 248, 240))
    label(c, 114, 186, "ENTRANCE", 1, BLACK)
    # Room 1: a trilobite; Room 2: a claw in its case.
    c.ellipse(80, 146, 16, 22, (150, 120, 90))
    for k in range(6):
        c.line((66, 132 + k * 6), (94, 132 + k * 6), 0.8, (110, 86, 64))
    c.rect(60, 50, 100, 80, (220, 236, 246))
    c.polygon([(68, 70), (80, 56), (92, 62), (84, 66), (78, 72)], (140, 90, 60))
    # Room 3: the plesiosaur skeleton and its length.
    for k in range(14):
        c.ellipse(180 + k * 6, 70 - max(0, 6 - k) * 3, 2.2, 2.2, WHITE)
    c.ellipse(174, 48, 3, 2.4, WHITE)  # the small head
    for fx in (196, 230):
        c.ellipse(fx, 80, 6, 2, WHITE)
    label(c, 222, 42, "40 FT", 1, BLACK)
    # Room 4: the touch tank with a crab and a sea star.
    c.ellipse(220, 146, 40, 16, (90, 160, 200))
    c.ellipse(208, 146, 6, 4, (180, 90, 50))
    c.polygon([(232, 140), (234, 146), (240, 146), (235, 149), (237, 155), (232, 151),
               (227, 155), (229, 149), (224, 146), (230, 146)], (240, 140, 60))
    c.save(path)


PICTURES = {
    "footbridge.": footbridge,
    "cornbread.": cornbread,
    "canyon.": canyon,
    "beekeeper.": beekeeper,
    "icemelt.": icemelt,
    "understudy.": understudy,
    "birdhouse.": birdhouse,
    "bookreview.": bookreview,
    "icarus.": icarus,
    "museum.": museum,
}


def main():
    write_pictures(PICTURES)


if __name__ == "__main__":
    main()
