#!/usr/bin/env python3
"""Draws the illustrations of stories 11 to 20 of the Story Desk as 8-bit
palette ".dib" files, 300 x 200 pixels.

    python3 tools/art/make_story_pictures_b.py [ITEMS_FOLDER] [STEM...]

writes problems/<stem>dib into the Items folder (by default the one at the
top of the repository) for every story named, or for all of them. Each
picture shows what the story's content errors get wrong (a color, a count,
a place), so that a player can check the text against it. The drawing is
deterministic, so running it again gives the same files.
"""

import math
import random

import raster
from raster import Canvas, mix
from make_story_pictures import BLACK, GRASS, SKIN, SKIN_DARK, SKY_LOW, W, H, WHITE, child, \
    cloud, sky, sun, tree, write_pictures

# Digits the shared face lacks, for scoreboards, signs and stones.
raster.GLYPHS.update({
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
})

SNOW = (236, 242, 250)
NIGHT_TOP = (10, 14, 40)
NIGHT_LOW = (34, 40, 86)
STONE = (150, 146, 138)
STONE_DARK = (112, 108, 102)


def stars(c, rnd, n, bottom, x0=0, x1=W):
    for _ in range(n):
        r = rnd.uniform(0.35, 0.9)
        c.ellipse(rnd.uniform(x0, x1), rnd.uniform(0, bottom), r, r, (255, 255, 230), 0.9)


def pine(c, x, ground, h, color=(40, 96, 60)):
    c.rect(x - h * 0.04, ground - h * 0.2, x + h * 0.04, ground, (90, 60, 40))
    for k in range(3):
        top = ground - h + k * h * 0.22
        half = h * (0.18 + k * 0.08)
        c.polygon([(x, top), (x + half, top + h * 0.42), (x - half, top + h * 0.42)], color)


def flat_turtle(c, x, y, s, facing=1):
    """A painted turtle seen from the side, walking toward `facing`."""
    shell = (52, 84, 50)
    skin = (70, 88, 56)
    c.ellipse(x + facing * s * 1.1, y + s * 0.05, s * 0.35, s * 0.28, skin)  # head
    c.line((x + facing * s * 1.0, y + s * 0.1), (x + facing * s * 1.3, y + s * 0.1), s * 0.08,
           (230, 200, 60))
    for dx in (-0.6, 0.5):
        c.rect(x + dx * s - s * 0.12, y, x + dx * s + s * 0.12, y + s * 0.55, skin)
    c.ellipse(x, y, s, s * 0.55, shell)
    c.rect(x - s, y, x + s, y + s * 0.56, skin)
    c.ellipse(x, y - s * 0.02, s * 0.92, s * 0.5, shell)
    c.rect(x - s * 1.02, y + s * 0.05, x + s * 1.02, y + s * 0.16, (200, 70, 40))
    for dx in (-0.45, 0, 0.45):
        c.ellipse(x + dx * s, y - s * 0.2, s * 0.16, s * 0.12, mix(shell, WHITE, 0.2))


# 11. The Cave Behind the Waterfall: the backpack is yellow, Tess holds the
# lantern, bats hang in the cave.

def waterfall(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=60)
    cloud(c, 250, 22, 10)
    # Cliffs on both sides and behind the falls.
    c.polygon([(0, 30), (70, 20), (110, 24), (112, 200), (0, 200)], (128, 112, 96))
    c.polygon([(200, 26), (240, 18), (300, 30), (300, 200), (196, 200)], (120, 104, 90))
    c.rect(100, 22, 210, 160, (96, 84, 74))
    for k in range(9):
        y = 40 + k * 15
        c.line((0, y), (108, y + 4), 0.8, (104, 92, 80))
        c.line((200, y + 3), (300, y - 2), 0.8, (100, 88, 76))
    pine(c, 22, 34, 40)
    pine(c, 52, 28, 46)
    pine(c, 268, 34, 44)
    pine(c, 292, 38, 36)
    # The cave mouth behind the falling water, with bats hanging in it.
    c.ellipse(178, 110, 26, 34, (28, 24, 26))
    for bx, by in ((166, 84), (176, 80), (188, 86)):
        c.line((bx, by - 4), (bx, by), 0.6, BLACK)
        c.ellipse(bx, by + 3, 2.2, 3.4, (92, 64, 44))
        c.polygon([(bx - 2, by + 1), (bx - 5, by + 6), (bx - 1.5, by + 5)], (72, 50, 34))
        c.polygon([(bx + 2, by + 1), (bx + 5, by + 6), (bx + 1.5, by + 5)], (72, 50, 34))
    # The waterfall: a bright sheet with streaks, thinner over the cave.
    c.vertical_gradient(112, 22, 160, 150, (220, 240, 250), (170, 214, 236))
    rnd = random.Random(17)
    for _ in range(40):
        x = rnd.uniform(112, 200)
        alpha = 0.8 if x < 160 else 0.35
        c.line((x, 22), (x + rnd.uniform(-2, 2), 150), rnd.uniform(0.6, 1.6),
               (240, 250, 255), alpha)
    # The deep green pool with spray.
    c.ellipse(156, 172, 110, 30, (40, 120, 96))
    c.ellipse(156, 160, 70, 10, (230, 244, 250), 0.7)
    for _ in range(30):
        c.ellipse(rnd.uniform(100, 212), rnd.uniform(146, 166), 2.4, 1.6, WHITE, 0.8)
    # The narrow ledge the cousins stand on.
    c.polygon([(196, 148), (300, 136), (300, 152), (200, 160)], (88, 78, 70))
    # Jonah with his yellow backpack and the flashlight beam.
    jx, jg = 226, 148
    c.rect(jx - 11, jg - 40, jx + 11, jg - 22, (250, 204, 40))  # backpack behind him
    child(c, jx, jg, 46, (60, 110, 200), hair=(50, 34, 22), arms="out")
    c.line((jx - 12, jg - 33), (jx - 20, jg - 33), 2.6, (70, 70, 80))
    c.polygon([(jx - 20, jg - 35), (jx - 52, jg - 52), (jx - 52, jg - 14), (jx - 20, jg - 31)],
              (255, 246, 170), 0.45)
    # Tess holding the old tin lantern.
    tx, tg = 268, 144
    child(c, tx, tg, 44, (200, 60, 80), hair=(120, 70, 30), long_hair=True, arms="out")
    lx, ly = tx - 18, tg - 30
    c.line((lx - 3, ly - 8), (lx + 3, ly - 8), 1, (90, 90, 96))
    c.ellipse(lx, ly, 8, 7, (255, 200, 90), 0.3)
    c.rect(lx - 4, ly - 6, lx + 4, ly + 5, (150, 150, 156))
    c.rect(lx - 2.5, ly - 4, lx + 2.5, ly + 3, (255, 214, 110))
    c.save(path)


# 12. The Great Pancake Disaster: four pancakes on the tray, one on top of
# the refrigerator, Theo white with flour.

def pancakes(path):
    c = Canvas(W, H, (250, 236, 190))
    c.rect(0, 0, W, 150, (248, 232, 180))
    for x in range(0, W, 24):  # checked floor
        for k, y in enumerate(range(150, H, 12)):
            if (x // 24 + k) % 2 == 0:
                c.rect(x, y, x + 24, y + 12, (220, 210, 196))
            else:
                c.rect(x, y, x + 24, y + 12, (180, 110, 90))
    # A window with the dawn outside.
    c.rect(20, 24, 84, 80, WHITE)
    c.vertical_gradient(24, 28, 80, 76, (250, 190, 140), (250, 230, 190))
    c.rect(51, 24, 53, 80, WHITE)
    # The counter and the stove with the pan.
    c.rect(0, 100, 150, 150, (150, 104, 70))
    c.rect(0, 96, 150, 102, (210, 200, 190))
    c.rect(96, 84, 140, 98, (70, 70, 76))
    c.ellipse(118, 86, 16, 4, (40, 40, 44))
    c.line((134, 86), (152, 82), 2.4, (40, 40, 44))
    # The big bowl of batter.
    c.ellipse(40, 90, 20, 9, (120, 170, 220))
    c.ellipse(40, 86, 18, 4, (246, 226, 170))
    # The refrigerator, with the flipped pancake on top.
    c.rect(236, 30, 292, 160, (236, 240, 244))
    c.rect(236, 76, 292, 78, (190, 196, 204))
    c.rect(242, 50, 245, 70, (170, 176, 186))
    c.rect(242, 86, 245, 112, (170, 176, 186))
    c.ellipse(264, 27, 16, 4, (214, 160, 90))
    c.ellipse(264, 26, 12, 2.4, (236, 190, 120))
    # The cloud of flour and the burst bag on the floor.
    for x, y, r in ((120, 40, 30), (150, 30, 24), (96, 54, 22), (176, 52, 20)):
        c.ellipse(x, y, r, r * 0.7, WHITE, 0.45)
    c.ellipse(160, 176, 34, 8, WHITE, 0.9)
    c.polygon([(146, 170), (162, 164), (168, 176), (150, 180)], (214, 190, 150))
    # Theo, white with flour from head to toe.
    child(c, 196, 186, 50, (246, 246, 240), hair=(236, 236, 230), legs=(236, 236, 232),
          skin=(246, 240, 232), arms="up")
    # The narrator carrying the tray of four pancakes with a candle.
    nx, ng = 62, 198
    child(c, nx, ng, 96, (90, 160, 90), hair=(60, 40, 26), arms="out")
    ng += 28  # the tray rests on her arms, below her face
    c.rect(nx - 36, ng - 58, nx + 36, ng - 54, (150, 100, 60))
    for k in range(4):
        y = ng - 60 - k * 5
        c.ellipse(nx, y, 18 - k, 3.4, (206, 150, 80))
        c.ellipse(nx, y - 1, 16 - k, 2.2, (232, 186, 110))
    c.ellipse(nx - 8, ng - 80, 3, 2.6, (220, 40, 50))
    c.ellipse(nx + 7, ng - 80, 3, 2.6, (220, 40, 50))
    c.rect(nx - 1.2, ng - 92, nx + 1.2, ng - 79, (120, 170, 240))
    c.ellipse(nx, ng - 94, 1.6, 2.6, (255, 170, 40))
    # Biscuit barking up at the refrigerator.
    gold = (206, 150, 80)
    dx, dy = 238, 172
    c.line((dx - 20, dy - 4), (dx - 30, dy - 16), 3, gold)
    for lx in (-16, -8, 4, 10):
        c.line((dx + lx, dy + 4), (dx + lx, dy + 18), 4, gold)
    c.ellipse(dx - 4, dy, 18, 9, gold)
    c.ellipse(dx + 14, dy - 12, 9, 8, gold)
    c.ellipse(dx + 21, dy - 16, 5, 4, (226, 180, 110))
    c.ellipse(dx + 25, dy - 18, 1.8, 1.6, BLACK)
    c.ellipse(dx + 14, dy - 15, 1.5, 1.5, BLACK)
    c.polygon([(dx + 8, dy - 18), (dx + 12, dy - 24), (dx + 14, dy - 16)], (160, 104, 50))
    c.save(path)


# 13. My Week at Camp Pinewood: the canoe is green with a seven, the thief
# is a raccoon.

def raccoon(c, x, y, s):
    grey = (130, 126, 120)
    for k in range(4):  # ringed tail
        c.ellipse(x + s * (1.2 + k * 0.32), y - s * (0.1 + k * 0.18), s * 0.22, s * 0.2,
                  (60, 56, 54) if k % 2 else grey)
    c.ellipse(x, y, s, s * 0.62, grey)
    for lx in (-0.6, -0.2, 0.3, 0.7):
        c.rect(x + lx * s - s * 0.1, y + s * 0.3, x + lx * s + s * 0.1, y + s * 0.9, (60, 56, 54))
    hx, hy = x - s * 1.0, y - s * 0.35
    c.ellipse(hx, hy, s * 0.5, s * 0.42, grey)
    c.polygon([(hx - s * 0.3, hy - s * 0.3), (hx - s * 0.2, hy - s * 0.62), (hx - s * 0.05, hy - s * 0.35)], grey)
    c.polygon([(hx + s * 0.3, hy - s * 0.3), (hx + s * 0.2, hy - s * 0.62), (hx + s * 0.05, hy - s * 0.35)], grey)
    c.ellipse(hx, hy - s * 0.02, s * 0.44, s * 0.14, (30, 28, 30))  # the black mask
    c.ellipse(hx - s * 0.18, hy - s * 0.02, s * 0.07, s * 0.07, WHITE)
    c.ellipse(hx + s * 0.18, hy - s * 0.02, s * 0.07, s * 0.07, WHITE)
    c.ellipse(hx, hy + s * 0.22, s * 0.2, s * 0.14, (226, 222, 214))
    c.ellipse(hx, hy + s * 0.18, s * 0.07, s * 0.05, BLACK)


def campdiary(path):
    c = Canvas(W, H, SKY_LOW)
    c.vertical_gradient(0, 0, W, 96, (250, 170, 110), (250, 220, 170))
    sun(c, 210, 78, 12)
    c.ellipse(150, 96, 180, 14, (70, 110, 80))  # far shore
    for x in range(0, W + 1, 16):
        pine(c, x, 96, 22 + (x * 7) % 14, (48, 90, 62))
    c.vertical_gradient(0, 96, W, 150, (110, 150, 190), (70, 110, 160))
    for k in range(12):
        c.line((20 + k * 24, 110 + (k % 3) * 12), (34 + k * 24, 110 + (k % 3) * 12), 0.8, WHITE,
               0.6)
    # The floating dock.
    c.rect(236, 118, 286, 124, (160, 120, 80))
    c.rect(236, 124, 286, 127, (110, 80, 54))
    # The green canoe with its number seven, Priya and the narrator in it.
    canoe = (50, 150, 80)
    c.polygon([(110, 126), (210, 126), (198, 138), (122, 138)], canoe)
    c.polygon([(104, 122), (112, 126), (122, 138)], canoe)
    c.polygon([(216, 122), (208, 126), (198, 138)], canoe)
    c.line((110, 126), (210, 126), 1.2, (30, 100, 50))
    c.text(154, 128, "7", 1.2, WHITE)
    for px, shirt in ((136, (240, 140, 60)), (184, (90, 120, 220))):
        c.rect(px - 5, 110, px + 5, 126, shirt)
        c.ellipse(px, 105, 5, 5, SKIN)
        c.ellipse(px, 102, 5.2, 3, (50, 34, 24))
    c.line((130, 100), (146, 140), 1.6, (140, 100, 60))
    c.ellipse(146, 140, 2, 4, (140, 100, 60))
    # The shore, the cabin and its porch.
    c.rect(0, 150, W, H, GRASS)
    c.rect(10, 112, 96, 168, (150, 100, 60))
    for y in range(116, 168, 7):
        c.line((10, y), (96, y), 0.8, (120, 80, 48))
    c.polygon([(2, 114), (53, 82), (104, 114)], (90, 60, 46))
    c.rect(34, 122, 54, 134, (250, 220, 130))
    c.rect(64, 136, 80, 168, (100, 64, 40))
    c.rect(24, 96, 82, 106, WHITE)
    c.text(26, 98, "BLUEBIRD", 0.9, (60, 100, 180))
    c.rect(0, 166, 120, 172, (170, 120, 76))  # porch boards
    # The raccoon with its black mask, tugging the cookie on a string.
    raccoon(c, 104, 178, 11)
    c.line((88, 170), (60, 150), 0.5, (240, 240, 240))
    c.ellipse(88, 172, 3.2, 3.2, (190, 140, 80))
    tree(c, 270, 186, 70)
    c.save(path)


# 14. Two Shots at the Buzzer: the scoreboard reads 47 to 46, the referee
# is a woman, it is evening outside.

def freethrow(path):
    c = Canvas(W, H, (214, 214, 206))
    c.rect(0, 0, W, 120, (206, 208, 200))
    # High windows with the dark evening sky.
    for x in (20, 90, 160, 230):
        c.rect(x, 8, x + 44, 26, (28, 34, 70))
        c.ellipse(x + 30, 14, 1.6, 1.6, (250, 240, 200))
    # Bleachers with the crowd.
    rnd = random.Random(14)
    for row in range(4):
        y = 60 + row * 14
        c.rect(0, y + 8, 200, y + 12, (150, 110, 70))
        for k in range(24):
            x = 6 + k * 8 + (row % 2) * 4
            c.ellipse(x, y + 4, 3, 4, rnd.choice(((60, 100, 200), (230, 200, 60), (200, 60, 60),
                                                 (90, 160, 90), WHITE)))
            c.ellipse(x, y - 2, 2.4, 2.4, rnd.choice((SKIN, SKIN_DARK, (220, 170, 130))))
    # The scoreboard.
    c.rect(40, 30, 170, 56, (30, 30, 36))
    c.text(46, 34, "EAGLES", 1, (250, 200, 60))
    c.text(46, 45, "HAWKS", 1, (250, 200, 60))
    c.text(128, 34, "47", 1.4, (250, 80, 60))
    c.text(128, 45, "46", 1.4, (250, 80, 60))
    # The wooden floor and the free-throw lane.
    c.rect(0, 120, W, H, (214, 170, 110))
    for x in range(0, W, 20):
        c.line((x, 120), (x - 30, H), 0.5, (190, 146, 90))
    c.polygon([(200, 124), (300, 124), (300, 190), (170, 190)], (60, 100, 190), 0.35)
    c.line((170, 190), (200, 124), 1.2, WHITE)
    # The hoop and the backboard.
    c.rect(270, 40, 274, 124, (120, 120, 130))
    c.rect(238, 34, 272, 60, WHITE)
    c.rect(250, 44, 262, 54, (220, 60, 40))
    c.rect(252, 46, 260, 52, WHITE)
    c.ellipse(250, 62, 12, 3, (230, 90, 30))
    for k in range(5):
        c.line((240 + k * 5, 63), (244 + k * 3, 78), 0.6, WHITE)
    # The ball dropping toward the rim.
    c.ellipse(236, 46, 6, 6, (230, 120, 40))
    c.line((230, 46), (242, 46), 0.6, (120, 60, 20))
    # Maya shooting in her blue jersey.
    child(c, 170, 188, 66, (40, 90, 210), hair=(40, 26, 20), legs=(40, 90, 210), skin=SKIN_DARK,
          long_hair=True, arms="up")
    # The referee: a tall woman in stripes with a silver whistle.
    rx, rg = 96, 194
    child(c, rx, rg, 80, WHITE, hair=(120, 70, 30), legs=(30, 30, 36), long_hair=True)
    for k in range(5):
        c.rect(rx - 11, rg - 62 + k * 6, rx + 11, rg - 59 + k * 6, (30, 30, 36))
    c.ellipse(rx + 4, rg - 58, 2.2, 1.6, (200, 200, 210))
    c.save(path)


# 15. A Letter from Alaska: six huskies with a gray leader, Nora in the
# sled and Mr. Hale standing on the runners behind her.

def husky(c, x, y, s, coat, face=WHITE):
    for lx in (-0.6, -0.3, 0.4, 0.7):
        c.rect(x + lx * s - s * 0.08, y + s * 0.2, x + lx * s + s * 0.08, y + s * 0.8, coat)
    c.line((x + s, y - s * 0.1), (x + s * 1.3, y - s * 0.5), s * 0.18, coat)  # tail curled up
    c.ellipse(x, y, s, s * 0.45, coat)
    c.ellipse(x - s * 1.0, y - s * 0.35, s * 0.4, s * 0.34, coat)
    c.ellipse(x - s * 1.25, y - s * 0.28, s * 0.22, s * 0.16, face)
    c.polygon([(x - s * 1.1, y - s * 0.6), (x - s * 1.0, y - s * 0.95), (x - s * 0.85, y - s * 0.6)],
              coat)
    c.ellipse(x - s * 1.45, y - s * 0.3, s * 0.07, s * 0.06, BLACK)


def alaska(path):
    c = Canvas(W, H, NIGHT_TOP)
    c.vertical_gradient(0, 0, W, 130, NIGHT_TOP, NIGHT_LOW)
    rnd = random.Random(15)
    stars(c, rnd, 80, 120)
    # The northern lights: waving curtains of green and purple.
    for band, color, alpha in ((0, (80, 230, 140), 0.35), (1, (170, 90, 220), 0.25),
                               (2, (120, 250, 170), 0.3)):
        pts_top, pts_low = [], []
        for k in range(31):
            x = k * 10
            y = 24 + band * 12 + 10 * math.sin(k * 0.45 + band)
            pts_top.append((x, y))
            pts_low.append((x, y + 30 + 8 * math.sin(k * 0.7)))
        c.polygon(pts_top + pts_low[::-1], color, alpha)
    # Snow, spruce trees and the house with lit windows.
    c.rect(0, 128, W, H, SNOW)
    c.ellipse(150, 130, 200, 10, (210, 222, 240))
    for x in (12, 30, 262, 284):
        pine(c, x, 132, 44, (24, 60, 44))
    c.rect(200, 96, 256, 132, (120, 70, 50))
    c.polygon([(194, 98), (228, 74), (262, 98)], (220, 230, 240))
    c.rect(208, 106, 222, 118, (255, 210, 110))
    c.rect(234, 106, 248, 118, (255, 210, 110))
    # The frozen river.
    c.polygon([(0, 150), (W, 142), (W, 168), (0, 176)], (200, 216, 236))
    # Six huskies on the gangline; Juniper, the gray leader, in front.
    c.line((26, 160), (196, 160), 0.8, (60, 40, 30))
    coats = [(150, 150, 158), (40, 40, 48), (120, 84, 56), (40, 40, 48), (236, 226, 200),
             (120, 84, 56)]
    for k, coat in enumerate(coats):
        husky(c, 40 + k * 26, 158, 8.5, coat)
    # The sled: Nora in the basket, Mr. Hale standing on the runners behind.
    sx = 210
    c.line((sx - 4, 176), (sx + 54, 176), 1.6, (90, 60, 40))
    c.line((sx - 8, 172), (sx - 4, 176), 1.6, (90, 60, 40))
    c.rect(sx, 156, sx + 40, 172, (170, 120, 70))
    c.rect(sx + 2, 146, sx + 22, 162, (220, 60, 80))  # Nora's red parka
    c.ellipse(sx + 12, 140, 7, 7, (220, 60, 80))
    c.ellipse(sx + 12, 141, 4.6, 4.6, SKIN)
    c.rect(sx + 44, 150, sx + 47, 176, (90, 60, 40))  # handlebar post
    child(c, sx + 54, 176, 58, (60, 90, 60), hair=(90, 80, 70), legs=(50, 50, 60))
    c.line((sx + 47, 150), (sx + 54, 150), 1.4, (90, 60, 40))
    c.save(path)


# 16. The Clock Tower Mystery: the clock shows 3:15, a barn owl sits on the
# minute hand, one pane of the tower window is broken.

def clocktower(path):
    c = Canvas(W, H, NIGHT_TOP)
    c.vertical_gradient(0, 0, W, H, NIGHT_TOP, NIGHT_LOW)
    rnd = random.Random(16)
    stars(c, rnd, 60, 140)
    c.ellipse(250, 36, 16, 16, (250, 246, 220))
    c.ellipse(246, 32, 3, 2.4, (226, 222, 196))
    # Rooftops of the town.
    for x, w, h in ((0, 60, 40), (60, 40, 30), (210, 50, 36), (260, 40, 44)):
        c.rect(x, H - h, x + w, H, (40, 36, 54))
        c.polygon([(x - 2, H - h), (x + w / 2, H - h - 16), (x + w + 2, H - h)], (54, 44, 64))
        c.rect(x + w * 0.3, H - h + 10, x + w * 0.3 + 8, H - h + 20, (230, 190, 100))
    # The brick tower with its pointed roof.
    brick = (150, 84, 64)
    c.rect(100, 40, 200, H, brick)
    for y in range(44, H, 8):
        c.line((100, y), (200, y), 0.5, (120, 64, 50))
    c.polygon([(94, 42), (150, 4), (206, 42)], (70, 60, 80))
    # The window with the broken pane where the owl flies in.
    c.rect(136, 140, 164, 176, (40, 40, 60))
    for k, (wx, wy) in enumerate(((137, 141), (151, 141), (137, 159), (151, 159))):
        if k == 1:
            c.polygon([(wx, wy), (wx + 12, wy), (wx + 12, wy + 4), (wx + 6, wy + 9),
                       (wx + 2, wy + 5)], (255, 210, 110), 0.9)
            continue
        c.rect(wx, wy, wx + 12, wy + 16, (255, 210, 110), 0.9)
    c.ellipse(143, 166, 3, 3, SKIN)   # the twins peeking out
    c.ellipse(157, 166, 3, 3, SKIN_DARK)
    # The clock face at 3:15: both hands point to the right.
    cx, cy, r = 150, 90, 34
    c.ellipse(cx, cy, r + 3, r + 3, (200, 190, 160))
    c.ellipse(cx, cy, r, r, (246, 240, 220))
    for k in range(12):
        a = k * math.pi / 6
        c.line((cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82),
               (cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95), 1.6, BLACK)
    hour = math.radians(7.5)  # a quarter past three
    c.line((cx, cy), (cx + math.cos(hour) * r * 0.5, cy + math.sin(hour) * r * 0.5), 2.6, BLACK)
    c.line((cx, cy), (cx + r * 1.25, cy), 1.8, BLACK)
    c.ellipse(cx, cy, 2.4, 2.4, BLACK)
    # The barn owl perched on the minute hand, beyond the face.
    ox, oy = cx + r * 1.12, cy - 11
    c.ellipse(ox, oy, 7, 10, (200, 150, 90))
    c.ellipse(ox, oy - 10, 6.5, 6, (210, 160, 100))
    c.ellipse(ox, oy - 9.5, 5, 4.6, (250, 244, 232))  # heart-shaped face
    c.ellipse(ox - 1.8, oy - 10, 1, 1.2, BLACK)
    c.ellipse(ox + 1.8, oy - 10, 1, 1.2, BLACK)
    c.ellipse(ox, oy + 2, 4, 6, (246, 236, 220))
    c.line((ox - 2, oy + 9), (ox - 2, oy + 11), 0.8, (120, 100, 80))
    c.line((ox + 2, oy + 9), (ox + 2, oy + 11), 0.8, (120, 100, 80))
    c.save(path)


# 17. Students Open a Tunnel for Turtles: a low green fence, the sign with
# the opening date, turtles heading into the tunnel.

def turtles(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=60)
    cloud(c, 60, 20, 9)
    cloud(c, 230, 28, 11)
    # Mirror Lake beyond the grass.
    c.rect(0, 50, W, 80, (96, 160, 84))
    c.ellipse(90, 60, 110, 12, (90, 150, 210))
    pine(c, 250, 60, 30)
    pine(c, 274, 62, 26)
    # Lakeshore Road with its center line.
    c.rect(0, 80, W, 116, (110, 110, 116))
    for x in range(0, W, 30):
        c.rect(x, 97, x + 16, 99, (250, 210, 60))
    # The tunnel mouth under the road and its concrete wall.
    c.rect(126, 112, 190, 136, (180, 178, 170))
    c.ellipse(158, 136, 18, 16, (30, 30, 34))
    c.rect(126, 136, 190, 150, GRASS)
    # The sandy field in front.
    c.rect(0, 116, 126, H, GRASS)
    c.rect(190, 116, W, H, GRASS)
    c.rect(126, 150, 190, H, GRASS)
    c.polygon([(0, 170), (W, 160), (W, H), (0, H)], (230, 206, 150))
    # The low green fence, about a foot high, leading to the tunnel.
    for x0, x1 in ((0, 126), (190, W)):
        c.rect(x0, 124, x1, 132, (50, 150, 80))
        for x in range(int(x0) + 4, int(x1), 14):
            c.rect(x, 122, x + 2, 132, (30, 110, 60))
    # Turtles walking along the fence toward the tunnel.
    flat_turtle(c, 70, 146, 9, 1)
    flat_turtle(c, 108, 154, 8, 1)
    flat_turtle(c, 158, 124, 6, -1)
    # The yellow crossing sign and the opening-day sign.
    c.rect(30, 84, 32, 124, (120, 120, 126))
    c.polygon([(31, 62), (46, 76), (31, 90), (16, 76)], (250, 210, 40))
    c.ellipse(31, 77, 7, 4, (40, 40, 36))
    c.rect(216, 150, 218, 186, (120, 84, 56))
    c.rect(260, 150, 262, 186, (120, 84, 56))
    c.rect(204, 136, 276, 160, WHITE)
    c.text(208, 139, "TURTLE", 0.9, (40, 110, 60))
    c.text(208, 149, "TUNNEL", 0.9, (40, 110, 60))
    c.rect(200, 160, 292, 172, (250, 240, 200))
    c.text(203, 162, "APRIL 20", 1, (200, 60, 40))
    # Students counting, one with a clipboard.
    child(c, 150, 196, 44, (200, 60, 80), hair=(30, 24, 20), long_hair=True, arms="out")
    c.rect(134, 170, 144, 182, (180, 130, 80))
    c.rect(135.5, 172, 142.5, 181, WHITE)
    child(c, 176, 198, 48, (70, 120, 220), hair=(150, 96, 40), skin=SKIN_DARK)
    c.save(path)


# 18. The Night I Saw Four Moons: in the eyepiece, three moons to the left
# of Jupiter and one to the right.

def jupiter(path):
    c = Canvas(W, H, NIGHT_TOP)
    c.vertical_gradient(0, 0, W, 150, NIGHT_TOP, NIGHT_LOW)
    rnd = random.Random(18)
    stars(c, rnd, 70, 140)
    c.ellipse(44, 30, 2.4, 2.4, (255, 236, 180))  # Jupiter as a bright dot
    # The trees and the back porch.
    for x in range(0, W + 1, 22):
        pine(c, x, 140, 30 + (x * 13) % 16, (20, 40, 40))
    c.rect(0, 140, W, H, (120, 90, 64))
    for x in range(0, W, 18):
        c.line((x, 140), (x, H), 0.6, (96, 70, 50))
    c.rect(0, 132, W, 136, (150, 114, 80))
    for x in range(6, W, 24):
        c.rect(x, 136, x + 3, 152, (150, 114, 80))
    # The brass telescope on its tripod, pointing up at the planet.
    tx, ty = 120, 120
    for fx in (100, 120, 140):
        c.line((tx, ty + 8), (fx, 190), 2, (70, 60, 50))
    c.line((tx - 26, ty + 16), (tx + 30, ty - 22), 9, (200, 160, 70))
    c.line((tx + 24, ty - 18), (tx + 36, ty - 26), 11, (176, 136, 56))
    c.ellipse(tx - 27, ty + 17, 3, 3, (90, 70, 40))
    # The narrator looking in, and Grandma beside the telescope.
    child(c, 82, 196, 60, (230, 140, 50), hair=(40, 28, 20))
    child(c, 176, 196, 86, (110, 70, 150), hair=(220, 220, 226), legs=(70, 60, 90),
          long_hair=True, dress=True)
    # The view through the eyepiece: Jupiter with three moons left, one right.
    vx, vy, vr = 226, 52, 42
    c.ellipse(vx, vy, vr + 3, vr + 3, (160, 160, 170))
    c.ellipse(vx, vy, vr, vr, (6, 6, 16))
    c.ellipse(vx, vy, 11, 10, (226, 196, 150))
    for dy, color in ((-5, (190, 140, 100)), (0, (206, 160, 110)), (5, (180, 130, 90))):
        c.rect(vx - 10, vy + dy - 1, vx + 10, vy + dy + 1, color)
    for mx in (-34, -24, -16, 24):
        c.ellipse(vx + mx, vy + mx * 0.04, 1.6, 1.6, (250, 250, 240))
    c.line((82, 130), (184, 70), 0.6, (160, 160, 170), 0.5)
    c.save(path)


# 19. The Day the Waters Met: five stone locks, the gray mule, Hannah's
# father at the lock gate, the Seneca Chief on its way down.

def canal(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=90)
    cloud(c, 60, 22, 10)
    c.polygon([(0, 190), (0, 150), (120, 110), (240, 70), (300, 60), (300, 190)], (120, 150, 80))
    # Autumn trees on the ridge.
    for x, g, col in ((226, 76, (220, 120, 40)), (256, 68, (200, 80, 40)),
                      (286, 62, (230, 160, 40))):
        tree(c, x, g, 40, crown=col)
    # Cannon smoke far away.
    for k in range(4):
        c.ellipse(150 + k * 8, 26 - k * 3, 8 + k * 2, 5 + k, (240, 240, 240), 0.7)
    # Five locks climbing the ridge like a staircase, from left (low) to right.
    base = 190
    for k in range(5):
        x0 = 10 + k * 52
        top = 160 - k * 20
        c.rect(x0, top, x0 + 52, base, STONE)
        for y in range(int(top) + 8, base, 8):
            c.line((x0, y), (x0 + 52, y), 0.5, STONE_DARK)
        c.rect(x0 + 4, top - 6, x0 + 48, top + 2, (80, 130, 180))  # water in the lock
        c.rect(x0 + 48, top - 12, x0 + 52, top + 2, (120, 80, 50))  # gate
    c.rect(270, 66, W, 80, (80, 130, 180))
    # The Seneca Chief with its flags, in the lowest lock.
    bx, by = 34, 150
    c.polygon([(bx - 20, by), (bx + 40, by), (bx + 34, by + 10), (bx - 16, by + 10)],
              (150, 96, 50))
    c.rect(bx - 10, by - 10, bx + 28, by, (210, 190, 150))
    c.line((bx + 10, by - 10), (bx + 10, by - 34), 1, (90, 60, 40))
    c.rect(bx + 10, by - 34, bx + 24, by - 26, (200, 40, 40))
    c.rect(bx + 10, by - 30, bx + 24, by - 28, WHITE)
    c.text(bx - 18, by + 2, "SENECA CHIEF", 0.5, WHITE, spacing=1)
    # Hannah's father pushing the balance beam of a gate.
    child(c, 116, 140, 56, (60, 80, 130), hair=(80, 60, 40), legs=(70, 60, 50), arms="out")
    c.line((100, 124), (136, 132), 2.4, (120, 80, 50))
    # The towpath in front, with Hannah and Sal, the gray mule.
    c.rect(0, 186, W, H, (170, 140, 100))
    mx, my = 200, 176
    grey = (140, 140, 146)
    for lx in (-12, -6, 6, 12):
        c.rect(mx + lx - 1.6, my + 2, mx + lx + 1.6, my + 18, grey)
    c.ellipse(mx, my, 18, 9, grey)
    c.line((mx - 14, my - 4), (mx - 24, my - 16), 6, grey)
    c.ellipse(mx - 28, my - 18, 8, 5, grey)
    c.polygon([(mx - 26, my - 22), (mx - 24, my - 34), (mx - 21, my - 22)], grey)  # long ears
    c.polygon([(mx - 30, my - 22), (mx - 31, my - 33), (mx - 27, my - 22)], grey)
    c.ellipse(mx - 33, my - 18, 1.2, 1.2, BLACK)
    c.line((mx + 18, my - 2), (mx + 22, my + 10), 1.4, (90, 90, 96))
    c.line((mx - 34, my - 16), (mx - 46, my - 8), 0.8, (90, 60, 40))  # lead rope
    child(c, 156, 198, 52, (70, 120, 70), hair=(150, 90, 40), long_hair=True, dress=True,
          arms="out")
    c.ellipse(156, 149, 8, 3.4, (240, 230, 200))  # bonnet
    c.save(path)


# 20. The Glacier That Sings: three roped figures, the striped stake, the
# stones with their years (1890 farthest from the ice), seals on the ice.

def glacier(path):
    c = Canvas(W, H, SKY_LOW)
    c.vertical_gradient(0, 0, W, 70, (150, 180, 210), (220, 230, 240))
    # Dark mountains and the glacier flowing down between them.
    c.polygon([(0, 70), (40, 30), (90, 56), (130, 24), (180, 50), (230, 20), (300, 52),
               (300, 100), (0, 100)], (80, 84, 96))
    c.polygon([(60, 60), (130, 34), (210, 32), (270, 58), (300, 110), (20, 120)],
              (220, 234, 246))
    rnd = random.Random(20)
    for _ in range(16):  # crevasses and ash streaks
        x = rnd.uniform(50, 270)
        y = rnd.uniform(50, 110)
        c.line((x, y), (x + rnd.uniform(8, 20), y + rnd.uniform(-2, 2)), 1.2, (90, 150, 200))
    for k in range(5):
        c.line((80 + k * 40, 60), (60 + k * 48, 118), 1.4, (70, 70, 76), 0.5)
    # The striped stake with the three roped figures in orange jackets.
    c.rect(112, 66, 114, 90, WHITE)
    for k in range(6):
        c.rect(112, 66 + k * 4, 114, 68 + k * 4, (220, 40, 40))
    people = [(130, 92), (150, 94), (170, 96)]
    c.line((130, 84), (170, 88), 0.6, (60, 90, 200))
    for px, py in people:
        c.rect(px - 3, py - 12, px + 3, py - 4, (250, 120, 30))
        c.rect(px - 3, py - 4, px + 3, py, (60, 60, 80))
        c.ellipse(px, py - 14, 2.4, 2.4, SKIN)
    for fx, fy in ((196, 98), (220, 100), (244, 104)):  # small orange flags
        c.line((fx, fy), (fx, fy - 8), 0.5, BLACK)
        c.polygon([(fx, fy - 8), (fx + 5, fy - 6.5), (fx, fy - 5)], (250, 120, 30))
    # The lagoon with icebergs and resting seals.
    c.rect(0, 112, W, 140, (70, 120, 150))
    for x, y, s in ((40, 124, 12), (120, 130, 9), (230, 126, 14)):
        c.polygon([(x - s, y + 4), (x - s * 0.4, y - s * 0.6), (x + s * 0.5, y - s * 0.4),
                   (x + s, y + 4)], (200, 226, 240))
    for x, y in ((40, 120), (234, 121)):
        c.ellipse(x, y, 6, 2.6, (90, 90, 96))
        c.ellipse(x - 5, y - 1.6, 2.2, 2, (90, 90, 96))
    # The gravel plain with the stone markers: 2010 near the ice, 1890 here.
    c.rect(0, 140, W, H, (120, 114, 104))
    for _ in range(90):
        c.ellipse(rnd.uniform(0, W), rnd.uniform(142, H), rnd.uniform(1, 2.2), 0.9,
                  (96, 92, 84))
    for x, y, s, year in ((250, 146, 0.6, "2010"), (190, 154, 0.7, "1970"),
                          (120, 166, 0.85, "1930"), (40, 182, 1.0, "1890")):
        w = Canvas.text_width(year, s) + 8
        c.ellipse(x + w / 2, y + 8 * s + 5, w * 0.7, 6 * s, (90, 86, 80))
        c.rect(x, y, x + w, y + 7 * s + 8, (170, 166, 156))
        c.text(x + 4, y + 4, year, s, (40, 40, 44))
    c.save(path)


PICTURES = {
    "waterfall.": waterfall,
    "pancakes.": pancakes,
    "campdiary.": campdiary,
    "freethrow.": freethrow,
    "alaska.": alaska,
    "clocktower.": clocktower,
    "turtles.": turtles,
    "jupiter.": jupiter,
    "canal.": canal,
    "glacier.": glacier,
}


def main():
    write_pictures(PICTURES)


if __name__ == "__main__":
    main()
