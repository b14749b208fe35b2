#!/usr/bin/env python3
"""Draws the illustrations of the Story Desk stories as 8-bit palette ".dib"
files, one per story, 300 x 200 pixels.

    python3 tools/art/make_story_pictures.py [ITEMS_FOLDER] [STEM...]

writes problems/<stem>dib into the Items folder (by default the one at the
top of the repository) for every story named, or for all of them. The
lighthouse picture is drawn by make_pictures.py. The drawing is
deterministic, so running it again gives the same files.
"""

import math
import os
import random
import sys

from raster import Canvas, mix

W, H = 300, 200

WHITE = (250, 250, 246)
BLACK = (30, 30, 36)
SKY_TOP = (110, 170, 236)
SKY_LOW = (196, 226, 250)
GRASS = (96, 176, 72)
GRASS_DARK = (70, 140, 56)
SKIN = (240, 196, 160)
SKIN_DARK = (170, 112, 80)
SUN = (255, 214, 64)


# Small pieces shared by the pictures.

def sky(c, top=SKY_TOP, low=SKY_LOW, bottom=H):
    c.vertical_gradient(0, 0, W, bottom, top, low)


def sun(c, x, y, r):
    for k in range(12):
        a = k * math.pi / 6
        c.line((x + math.cos(a) * r * 1.25, y + math.sin(a) * r * 1.25),
               (x + math.cos(a) * r * 1.7, y + math.sin(a) * r * 1.7), 1.6, SUN)
    c.ellipse(x, y, r, r, SUN)


def cloud(c, x, y, s, color=WHITE, alpha=1.0):
    for dx, dy, r in ((-1.1, 0.25, 0.65), (0, -0.1, 0.9), (1.1, 0.25, 0.7), (0.5, 0.35, 0.6),
                      (-0.5, 0.35, 0.6)):
        c.ellipse(x + dx * s, y + dy * s, r * s, r * s * 0.8, color, alpha)


def tree(c, x, ground, h, crown=(60, 150, 60), trunk=(120, 80, 50)):
    c.rect(x - h * 0.06, ground - h * 0.55, x + h * 0.06, ground, trunk)
    for dx, dy, r in ((0, -0.72, 0.3), (-0.2, -0.55, 0.24), (0.2, -0.55, 0.24),
                      (0, -0.9, 0.2)):
        c.ellipse(x + dx * h, ground + dy * h, r * h, r * h * 0.9, crown)
    c.ellipse(x - 0.1 * h, ground - 0.8 * h, 0.1 * h, 0.08 * h, mix(crown, WHITE, 0.25))


def child(c, x, ground, h, shirt, hair=(70, 44, 30), legs=(50, 60, 110), skin=SKIN,
          arms="down", dress=False, long_hair=False):
    """A child standing with feet on y = ground, about h tall, facing us."""
    head_r = h * 0.12
    head_y = ground - h + head_r
    body_top = head_y + head_r * 1.05
    body_bottom = ground - h * 0.38
    w = h * 0.14
    # Legs and shoes.
    for side in (-1, 1):
        c.rect(x + side * w * 0.55 - w * 0.22, body_bottom - 1, x + side * w * 0.55 + w * 0.22,
               ground - h * 0.03, legs if not dress else skin)
        c.ellipse(x + side * w * 0.6, ground - h * 0.02, w * 0.35, h * 0.03, BLACK)
    # Arms.
    for side in (-1, 1):
        sx, sy = x + side * w * 0.95, body_top + h * 0.04
        if arms == "up":
            ex, ey = x + side * w * 1.9, body_top - h * 0.18
        elif arms == "out":
            ex, ey = x + side * w * 2.1, body_top + h * 0.1
        else:
            ex, ey = x + side * w * 1.3, body_bottom - h * 0.02
        c.line((sx, sy), (ex, ey), w * 0.42, shirt)
        c.ellipse(ex, ey, w * 0.24, w * 0.24, skin)
    # Body.
    if dress:
        c.polygon([(x - w, body_top), (x + w, body_top), (x + w * 1.5, body_bottom + h * 0.06),
                   (x - w * 1.5, body_bottom + h * 0.06)], shirt)
    else:
        c.rect(x - w, body_top, x + w, body_bottom, shirt)
        c.rect(x - w, body_bottom - h * 0.04, x + w, body_bottom + h * 0.02, legs)
    # Head, hair and face.
    if long_hair:
        c.rect(x - head_r * 1.05, head_y, x + head_r * 1.05, head_y + head_r * 1.5, hair)
    c.ellipse(x, head_y, head_r, head_r, skin)
    c.ellipse(x, head_y - head_r * 0.45, head_r * 1.05, head_r * 0.65, hair)
    for side in (-1, 1):
        c.ellipse(x + side * head_r * 0.4, head_y + head_r * 0.05, head_r * 0.12,
                  head_r * 0.14, BLACK)
    c.line((x - head_r * 0.35, head_y + head_r * 0.45), (x, head_y + head_r * 0.6),
           max(0.5, head_r * 0.1), (150, 60, 60))
    c.line((x, head_y + head_r * 0.6), (x + head_r * 0.35, head_y + head_r * 0.45),
           max(0.5, head_r * 0.1), (150, 60, 60))


# 1. Max and the Muddy Puddle.

def puddle(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=120)
    sun(c, 258, 34, 14)
    cloud(c, 70, 36, 14)
    cloud(c, 170, 24, 10)
    # Hills and the park.
    c.ellipse(60, 140, 140, 40, (140, 200, 110))
    c.ellipse(250, 146, 130, 36, (124, 190, 100))
    c.rect(0, 120, W, H, GRASS)
    tree(c, 36, 136, 80)
    tree(c, 268, 130, 64, crown=(70, 160, 70))
    # A path and a bench in the distance.
    c.polygon([(120, 120), (150, 120), (190, 200), (100, 200)], (226, 208, 160))
    # The muddy puddle with its splashes.
    c.ellipse(176, 168, 74, 20, (112, 78, 48))
    c.ellipse(176, 166, 62, 14, (134, 96, 60))
    c.ellipse(160, 163, 26, 4, (170, 130, 90), 0.6)
    rnd = random.Random(3)
    for _ in range(22):
        a = rnd.uniform(math.pi * 1.05, math.pi * 1.95)
        d = rnd.uniform(24, 58)
        c.ellipse(180 + math.cos(a) * d, 150 + math.sin(a) * d * 0.7, rnd.uniform(1.5, 3.2),
                  rnd.uniform(1.5, 3.2), (112, 78, 48))
    # Max: a brown dog leaping into the puddle, mud on his legs.
    brown = (150, 96, 52)
    dark = (98, 60, 32)
    cx, cy = 186, 132
    c.line((cx + 24, cy - 4), (cx + 40, cy - 20), 4, brown)  # tail
    c.line((cx - 14, cy + 8), (cx - 22, cy + 30), 6, brown)  # legs
    c.line((cx - 4, cy + 8), (cx - 6, cy + 32), 6, brown)
    c.line((cx + 12, cy + 8), (cx + 16, cy + 30), 6, brown)
    c.line((cx + 22, cy + 6), (cx + 30, cy + 28), 6, brown)
    for lx, ly in ((cx - 22, cy + 28), (cx - 6, cy + 30), (cx + 16, cy + 28), (cx + 30, cy + 26)):
        c.ellipse(lx, ly, 4.5, 5, (112, 78, 48))
    c.ellipse(cx + 4, cy, 28, 14, brown)
    c.ellipse(cx + 8, cy + 4, 18, 7, (176, 122, 74))
    c.ellipse(cx - 26, cy - 12, 13, 12, brown)  # head
    c.ellipse(cx - 38, cy - 7, 8, 6, (176, 122, 74))  # muzzle
    c.ellipse(cx - 44, cy - 9, 3, 2.6, BLACK)  # nose
    c.ellipse(cx - 28, cy - 16, 2.4, 2.6, BLACK)  # eye
    c.ellipse(cx - 27.4, cy - 16.8, 0.8, 0.8, WHITE)
    c.polygon([(cx - 22, cy - 22), (cx - 12, cy - 20), (cx - 12, cy - 2), (cx - 18, cy - 4)], dark)
    c.line((cx - 40, cy - 3), (cx - 34, cy - 1), 1, BLACK)
    c.ellipse(cx - 36, cy + 1, 3, 2, (220, 90, 100))  # tongue
    # The red ball in the puddle.
    c.ellipse(226, 164, 9, 8, (214, 40, 40))
    c.ellipse(223, 161, 3, 2, (250, 150, 150))
    # Lily watching and laughing.
    child(c, 66, 186, 74, (240, 120, 170), hair=(200, 140, 60), dress=True, long_hair=True,
          arms="up")
    c.save(path)


# 3. Saturday at the Market.

def awning_stall(c, x0, x1, top, counter, stripe_a, stripe_b):
    c.rect(x0 + 4, top + 14, x0 + 8, counter + 40, (120, 84, 56))
    c.rect(x1 - 8, top + 14, x1 - 4, counter + 40, (120, 84, 56))
    n = 6
    step = (x1 - x0) / n
    for k in range(n):
        c.polygon([(x0 + k * step, top + 14), (x0 + 6 + k * step, top),
                   (x0 + 6 + (k + 1) * step, top), (x0 + (k + 1) * step, top + 14)],
                  stripe_a if k % 2 == 0 else stripe_b)
        c.ellipse(x0 + (k + 0.5) * step, top + 14, step / 2, 5,
                  stripe_a if k % 2 == 0 else stripe_b)
    c.rect(x0, counter, x1, counter + 30, (170, 118, 72))
    c.rect(x0, counter, x1, counter + 4, (200, 150, 96))
    c.line((x0, counter + 17), (x1, counter + 17), 1, (130, 88, 52))


def fruit_pile(c, x, y, color, n_rows, r):
    shine = mix(color, WHITE, 0.5)
    for row in range(n_rows):
        count = n_rows - row + 1
        for k in range(count):
            fx = x + (k - (count - 1) / 2) * r * 1.9
            fy = y - row * r * 1.5
            c.ellipse(fx, fy, r, r, color)
            c.ellipse(fx - r * 0.35, fy - r * 0.35, r * 0.3, r * 0.25, shine)


def market(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=110)
    cloud(c, 246, 26, 11)
    # Houses around the town square.
    for x, w, h, col in ((0, 50, 70, (226, 180, 140)), (50, 44, 84, (200, 214, 226)),
                         (94, 56, 64, (236, 216, 150)), (150, 48, 90, (214, 150, 130)),
                         (198, 56, 72, (200, 226, 190)), (254, 46, 80, (232, 196, 170))):
        top = 110 - h
        c.rect(x, top, x + w, 110, col)
        c.polygon([(x - 2, top), (x + w / 2, top - 14), (x + w + 2, top)], (150, 70, 60))
        for wx in (x + w * 0.22, x + w * 0.62):
            for wy in (top + 10, top + 34):
                if wy + 14 < 108:
                    c.rect(wx, wy, wx + 9, wy + 12, (90, 120, 160))
                    c.rect(wx + 4, wy, wx + 5, wy + 12, WHITE)
    # Cobbled square.
    c.rect(0, 110, W, H, (196, 186, 170))
    rnd = random.Random(5)
    for _ in range(120):
        c.ellipse(rnd.uniform(0, W), rnd.uniform(112, H), rnd.uniform(3, 6), 1.6,
                  (172, 160, 146), 0.8)
    # The fruit stall on the left.
    awning_stall(c, 8, 120, 60, 128, (220, 50, 50), WHITE)
    fruit_pile(c, 34, 122, (210, 36, 36), 3, 5.5)     # apples
    fruit_pile(c, 66, 122, (176, 200, 70), 2, 5.5)    # pears
    fruit_pile(c, 98, 122, (110, 50, 130), 3, 5)      # plums
    # The cheese stall on the right.
    awning_stall(c, 188, 296, 64, 132, (40, 140, 90), WHITE)
    for x, y, s in ((210, 128, 14), (242, 128, 18), (272, 128, 12)):
        c.polygon([(x - s, y), (x + s, y), (x + s * 0.5, y - s * 0.9)], (250, 206, 70))
        c.polygon([(x - s, y), (x + s * 0.5, y - s * 0.9), (x - s * 0.2, y - s * 0.7)],
                  (236, 186, 50))
        c.ellipse(x, y - s * 0.35, s * 0.14, s * 0.12, (220, 170, 40))
    # The fountain in the middle.
    c.ellipse(154, 168, 36, 10, (150, 150, 160))
    c.rect(118, 150, 190, 168, (170, 170, 180))
    c.ellipse(154, 150, 36, 10, (120, 180, 230))
    c.rect(150, 120, 158, 150, (170, 170, 180))
    for side in (-1, 1):
        for k in range(12):
            t = k / 11
            c.ellipse(154 + side * t * 24, 118 - math.sin(t * math.pi * 0.8) * 14 + t * 26,
                      1.6, 1.6, (150, 200, 246))
    # Nora and her dad with a bag of plums.
    child(c, 54, 196, 56, (60, 120, 210), hair=(60, 36, 24), long_hair=True, dress=True)
    child(c, 86, 196, 84, (90, 160, 90), hair=(50, 40, 30), legs=(70, 70, 90))
    c.rect(62, 166, 74, 180, (230, 220, 190))
    c.ellipse(68, 166, 5, 3, (110, 50, 130))
    # The guitar player by the fountain.
    child(c, 212, 196, 74, (230, 140, 50), hair=(30, 30, 30), legs=(60, 50, 40))
    c.ellipse(206, 166, 9, 8, (180, 110, 50))
    c.ellipse(206, 158, 7, 6, (180, 110, 50))
    c.ellipse(206, 162, 2.5, 2.5, (80, 50, 30))
    c.line((210, 160), (228, 140), 2, (110, 70, 40))
    c.ellipse(246, 194, 9, 3, (60, 50, 70))  # the hat for coins
    c.ellipse(246, 192, 2, 1.2, (230, 200, 80))
    c.save(path)


# 4. The Class Trip to the Farm.

def sheep(c, x, y, s):
    for dx, dy in ((-0.6, 0), (0, -0.3), (0.6, 0), (0, 0.25), (-0.3, -0.15), (0.3, -0.15)):
        c.ellipse(x + dx * s, y + dy * s, s * 0.55, s * 0.45, WHITE)
    for dx in (-0.5, 0.4):
        c.rect(x + dx * s, y + s * 0.4, x + dx * s + s * 0.14, y + s * 0.9, BLACK)
    c.ellipse(x - s * 1.05, y - s * 0.1, s * 0.32, s * 0.26, BLACK)
    c.ellipse(x - s * 1.1, y - s * 0.16, s * 0.06, s * 0.06, WHITE)


def farmtrip(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=120)
    sun(c, 42, 32, 13)
    cloud(c, 140, 30, 12)
    cloud(c, 250, 44, 9)
    c.ellipse(80, 134, 150, 44, (130, 196, 96))
    c.ellipse(260, 128, 120, 40, (112, 184, 86))
    c.rect(0, 124, W, H, GRASS)
    # The big red barn.
    red = (196, 48, 44)
    c.rect(150, 70, 236, 150, red)
    c.polygon([(144, 72), (193, 38), (242, 72)], (150, 36, 36))
    c.polygon([(150, 72), (193, 44), (236, 72)], red)
    c.ellipse(193, 62, 7, 7, WHITE)
    c.ellipse(193, 62, 5, 5, (120, 30, 30))
    c.rect(174, 100, 212, 150, (150, 36, 36))
    c.rect(174, 100, 212, 103, WHITE)
    c.rect(174, 100, 177, 150, WHITE)
    c.rect(209, 100, 212, 150, WHITE)
    c.rect(192, 100, 194, 150, WHITE)
    c.line((177, 103), (192, 150), 2.4, WHITE)
    c.line((192, 103), (177, 150), 2.4, WHITE)
    c.line((194, 103), (209, 150), 2.4, WHITE)
    c.line((209, 103), (194, 150), 2.4, WHITE)
    # Hay at the barn door.
    c.ellipse(226, 150, 16, 8, (232, 196, 90))
    # A wooden fence.
    for x in range(6, 140, 18):
        c.rect(x, 134, x + 4, 160, (160, 120, 80))
    c.rect(0, 140, 140, 143, (160, 120, 80))
    c.rect(0, 150, 140, 153, (160, 120, 80))
    # Three sheep eating and a goat.
    sheep(c, 40, 172, 13)
    sheep(c, 90, 176, 12)
    sheep(c, 128, 186, 11)
    goat = (226, 220, 206)
    c.ellipse(262, 170, 16, 9, goat)
    for dx in (-10, -4, 6, 12):
        c.rect(262 + dx, 176, 264 + dx, 190, goat)
    c.ellipse(280, 160, 6, 5, goat)
    c.line((279, 156), (276, 148), 1.6, (120, 100, 80))
    c.line((283, 156), (284, 148), 1.6, (120, 100, 80))
    c.ellipse(281, 159, 1, 1, BLACK)
    # The yellow school bus on the road.
    c.rect(0, 104, 150, 112, (180, 180, 170))
    bus = (250, 196, 30)
    c.rect(10, 80, 100, 108, bus)
    c.polygon([(100, 86), (112, 92), (112, 108), (100, 108)], bus)
    c.rect(10, 98, 112, 100, BLACK)
    for k in range(5):
        c.rect(16 + k * 16, 84, 28 + k * 16, 94, (150, 200, 240))
    c.rect(101, 88, 108, 96, (150, 200, 240))
    for wx in (30, 92):
        c.ellipse(wx, 108, 6, 6, BLACK)
        c.ellipse(wx, 108, 2.5, 2.5, (170, 170, 170))
    # A child with an egg.
    child(c, 158, 194, 48, (220, 70, 70), hair=(40, 30, 20), arms="out")
    c.ellipse(176, 168, 3, 3.8, (250, 240, 220))
    c.save(path)


# 5. The Sports Day Race.

def runner(c, x, ground, h, shirt, hair, skin, stride):
    head_r = h * 0.12
    hx, hy = x + h * 0.06, ground - h + head_r
    hip = (x, ground - h * 0.42)
    neck = (x + h * 0.04, hy + head_r)
    c.line(hip, (hip[0] + stride * h * 0.28, ground - h * 0.04), h * 0.08, skin)
    c.line(hip, (hip[0] - stride * h * 0.2, ground - h * 0.12), h * 0.08, skin)
    c.line(neck, (neck[0] - stride * h * 0.22, neck[1] + h * 0.18), h * 0.07, skin)
    c.line(neck, (neck[0] + stride * h * 0.2, neck[1] + h * 0.12), h * 0.07, skin)
    c.polygon([(neck[0] - h * 0.08, neck[1]), (neck[0] + h * 0.08, neck[1]),
               (hip[0] + h * 0.08, hip[1]), (hip[0] - h * 0.08, hip[1])], shirt)
    c.ellipse(hx, hy, head_r, head_r, skin)
    c.ellipse(hx - head_r * 0.2, hy - head_r * 0.4, head_r, head_r * 0.6, hair)
    c.ellipse(hx + head_r * 0.45, hy, head_r * 0.12, head_r * 0.14, BLACK)


def sportsday(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=90)
    sun(c, 262, 28, 12)
    cloud(c, 70, 26, 10)
    c.rect(0, 80, W, H, GRASS)
    # Bunting across the sky.
    colors = [(220, 50, 50), (250, 200, 40), (50, 120, 220), (60, 170, 80)]
    for k in range(15):
        x = 6 + k * 20
        y = 30 + 10 * math.sin(k / 14 * math.pi)
        c.polygon([(x, y), (x + 14, y + 1), (x + 7, y + 13)], colors[k % 4])
    c.line((0, 30), (150, 40), 0.8, BLACK)
    c.line((150, 40), (W, 30), 0.8, BLACK)
    # The crowd on the grass.
    rnd = random.Random(11)
    for k in range(24):
        x = 8 + k * 12.3
        c.ellipse(x, 86, 5, 7, rnd.choice(colors))
        c.ellipse(x, 76, 4, 4, rnd.choice((SKIN, SKIN_DARK, (220, 170, 130))))
    # The running track.
    track = (200, 90, 64)
    c.polygon([(0, 104), (W, 100), (W, H), (0, H)], track)
    for k in range(1, 4):
        y0 = 104 + k * 24
        y1 = 100 + k * 25
        c.line((0, y0), (W, y1), 1.2, WHITE)
    c.line((0, 104), (W, 100), 1.2, WHITE)
    # The finish line and its tape.
    for k in range(10):
        for j in range(2):
            color = WHITE if (k + j) % 2 == 0 else BLACK
            c.rect(240 + j * 5, 100 + k * 10, 245 + j * 5, 110 + k * 10, color)
    c.rect(236, 70, 239, 160, (230, 230, 230))
    c.rect(251, 70, 254, 160, (230, 230, 230))
    c.line((238, 86), (252, 86), 1.4, (220, 40, 40))
    # Priya helps Leo along to the finish, the two side by side.
    runner(c, 150, 172, 62, (240, 200, 40), (40, 26, 20), SKIN_DARK, 0.4)
    runner(c, 176, 174, 60, (60, 120, 220), (200, 140, 70), SKIN, 0.2)
    c.line((158, 128), (170, 126), 3, SKIN_DARK)
    c.rect(180, 150, 186, 154, WHITE)  # a plaster on Leo's knee
    # Other runners ahead.
    runner(c, 92, 146, 44, (200, 60, 160), (30, 30, 30), SKIN, 0.8)
    runner(c, 60, 196, 40, (80, 180, 90), (90, 60, 30), (220, 170, 130), 0.8)
    # A gold prize cup at the side.
    c.polygon([(276, 160), (292, 160), (288, 176), (280, 176)], (240, 190, 40))
    c.rect(282, 176, 286, 184, (240, 190, 40))
    c.rect(276, 184, 292, 188, (200, 150, 30))
    c.line((276, 162), (270, 172), 2, (240, 190, 40))  # its handle
    c.line((270, 172), (280, 174), 2, (240, 190, 40))
    c.polygon([(268, 168), (274, 170), (272, 184), (269, 180), (265, 184)], (40, 90, 220))
    c.ellipse(271, 169, 3.4, 3.4, (60, 120, 240))
    c.save(path)


# 6. The Night of the Storm.

def storm(path):
    c = Canvas(W, H, (20, 24, 48))
    c.vertical_gradient(0, 0, W, 130, (22, 26, 54), (60, 66, 100))
    for x, y, s in ((50, 28, 20), (150, 18, 26), (250, 30, 22), (100, 50, 16), (210, 56, 18)):
        cloud(c, x, y, s, (70, 74, 100))
        cloud(c, x + 4, y - 3, s * 0.8, (90, 94, 122))
    # Lightning.
    bolt = [(188, 40), (176, 72), (186, 72), (170, 108), (198, 64), (187, 64), (198, 40)]
    for k in range(5):
        c.ellipse(186, 70, 14 + k * 7, 12 + k * 6, (160, 160, 200), 0.08)
    c.polygon(bolt, (255, 246, 150))
    # The lake and the shore.
    c.vertical_gradient(0, 126, W, 150, (46, 60, 96), (30, 40, 70))
    c.rect(0, 146, W, H, (40, 70, 50))
    c.ellipse(60, 146, 90, 8, (40, 70, 50))
    # The cottage with candle light in the window.
    c.rect(30, 100, 120, 160, (150, 120, 96))
    c.polygon([(22, 102), (75, 66), (128, 102)], (90, 50, 44))
    c.rect(96, 70, 106, 90, (110, 80, 70))
    c.rect(42, 116, 66, 136, (255, 200, 90))
    c.ellipse(54, 126, 20, 16, (255, 210, 110), 0.25)
    c.rect(53, 116, 55, 136, (90, 60, 40))
    c.rect(42, 125, 66, 127, (90, 60, 40))
    c.rect(54, 128, 56, 135, WHITE)  # a candle
    c.ellipse(55, 126.5, 1.2, 2, (255, 150, 40))
    c.rect(82, 124, 102, 160, (100, 64, 44))
    c.ellipse(98, 142, 1.5, 1.5, (230, 200, 90))
    # The old apple tree bending in the wind.
    c.polygon([(220, 160), (232, 160), (238, 120), (246, 100), (238, 98), (228, 120)],
              (90, 62, 40))
    for dx, dy, r in ((258, 84, 26), (236, 78, 22), (276, 96, 18), (250, 66, 18)):
        c.ellipse(dx, dy, r, r * 0.8, (40, 96, 50))
    for x, y in ((246, 90), (262, 78), (270, 100), (238, 82)):
        c.ellipse(x, y, 2.2, 2.2, (200, 50, 40))
    # Leaves blown away and rain everywhere.
    rnd = random.Random(9)
    for _ in range(12):
        x, y = rnd.uniform(140, 300), rnd.uniform(60, 140)
        c.ellipse(x, y, 2.4, 1.2, (60, 120, 60))
    for _ in range(220):
        x, y = rnd.uniform(-20, W), rnd.uniform(0, H)
        c.line((x, y), (x + 4, y + 10), 0.6, (160, 180, 220), 0.7)
    c.save(path)


# 7. Rocket to the Red Planet.

def mars(path):
    c = Canvas(W, H, (10, 10, 30))
    c.vertical_gradient(0, 0, W, 140, (8, 8, 30), (40, 24, 60))
    rnd = random.Random(21)
    for _ in range(70):
        r = rnd.uniform(0.4, 1.1)
        c.ellipse(rnd.uniform(0, W), rnd.uniform(0, 130), r, r, (255, 255, 230), 0.9)
    # Earth, small and far away.
    c.ellipse(250, 30, 12, 12, (60, 120, 220))
    c.ellipse(246, 27, 5, 4, (80, 170, 80))
    c.ellipse(254, 34, 4, 3, (80, 170, 80))
    c.ellipse(252, 24, 4, 1.4, WHITE, 0.8)
    # The huge mountain and the red plain.
    c.polygon([(120, 140), (190, 72), (214, 80), (290, 140)], (170, 74, 50))
    c.polygon([(190, 72), (214, 80), (204, 86), (196, 82)], (210, 120, 96))
    c.vertical_gradient(0, 132, W, H, (200, 90, 56), (150, 60, 40))
    for _ in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(140, H)
        s = 1 + (y - 140) * 0.06
        c.ellipse(x, y, s * 2, s, (120, 50, 34))
    for x, y, r in ((60, 170, 14), (230, 180, 18)):
        c.ellipse(x, y, r, r * 0.3, (130, 54, 36))
        c.ellipse(x, y - 1, r * 0.8, r * 0.2, (176, 76, 48))
    # The rocket standing on its fins.
    cx = 90
    white = (236, 236, 240)
    c.polygon([(cx - 14, 150), (cx - 26, 170), (cx - 12, 166)], (210, 50, 50))
    c.polygon([(cx + 14, 150), (cx + 26, 170), (cx + 12, 166)], (210, 50, 50))
    c.rect(cx - 14, 70, cx + 14, 164, white)
    c.polygon([(cx - 14, 72), (cx, 34), (cx + 14, 72)], (210, 50, 50))
    c.rect(cx - 4, 120, cx + 4, 168, (190, 190, 200))
    c.ellipse(cx, 96, 8, 8, (120, 130, 150))
    c.ellipse(cx, 96, 6, 6, (120, 190, 240))
    c.rect(cx - 14, 140, cx + 14, 144, (210, 50, 50))
    c.rect(cx - 14, 70, cx - 9, 164, (190, 190, 200), 0.6)
    # The small flag beside it.
    c.rect(124, 130, 126, 170, (200, 200, 200))
    c.rect(126, 130, 146, 142, (60, 120, 220))
    c.ellipse(136, 136, 3, 3, (250, 220, 60))
    # Captain Ada in her space suit, waving.
    ax, ground = 180, 186
    suit = (240, 240, 244)
    c.rect(ax - 10, ground - 44, ax + 10, ground - 16, suit)
    c.rect(ax - 9, ground - 16, ax - 2, ground - 2, suit)
    c.rect(ax + 2, ground - 16, ax + 9, ground - 2, suit)
    c.ellipse(ax - 5.5, ground - 1, 5, 2.4, (90, 90, 100))
    c.ellipse(ax + 5.5, ground - 1, 5, 2.4, (90, 90, 100))
    c.line((ax - 9, ground - 40), (ax - 16, ground - 22), 5, suit)
    c.line((ax + 9, ground - 40), (ax + 18, ground - 56), 5, suit)
    c.ellipse(ax, ground - 54, 12, 12, suit)
    c.ellipse(ax, ground - 53, 8.5, 7.5, (60, 90, 140))
    c.ellipse(ax - 3, ground - 56, 2.5, 1.6, (170, 200, 240))
    c.rect(ax - 6, ground - 38, ax + 6, ground - 30, (210, 50, 50))
    # The metal box of red rocks.
    c.rect(196, 176, 216, 188, (150, 156, 170))
    for k in range(4):
        c.ellipse(199 + k * 5, 176, 2.6, 2, (190, 70, 40))
    # Bolt the robot.
    bx = 240
    grey = (170, 180, 196)
    c.rect(bx - 10, 150, bx + 10, 176, grey)
    c.rect(bx - 8, 132, bx + 8, 148, grey)
    c.rect(bx - 1, 126, bx + 1, 132, grey)
    c.ellipse(bx, 125, 2.2, 2.2, (250, 80, 60))
    c.ellipse(bx - 4, 139, 2.4, 2.4, (90, 220, 250))
    c.ellipse(bx + 4, 139, 2.4, 2.4, (90, 220, 250))
    c.rect(bx - 4, 144, bx + 4, 145.5, (60, 60, 80))
    c.rect(bx - 6, 156, bx + 6, 166, (110, 120, 140))
    c.ellipse(bx - 3, 161, 1.5, 1.5, (80, 230, 90))
    c.ellipse(bx + 3, 161, 1.5, 1.5, (250, 200, 50))
    c.line((bx - 10, 154), (bx - 18, 166), 3, grey)
    c.line((bx + 10, 154), (bx + 18, 166), 3, grey)
    for dx in (-6, 6):
        c.ellipse(bx + dx, 180, 5, 5, (60, 60, 70))
        c.ellipse(bx + dx, 180, 2, 2, grey)
    c.save(path)


# 8. The Case of the Missing Robot.

def inventor(path):
    c = Canvas(W, H, (120, 130, 150))
    # A grey rainy sky over the garden.
    c.vertical_gradient(0, 0, W, 110, (120, 130, 150), (170, 178, 190))
    cloud(c, 60, 22, 18, (150, 156, 172))
    cloud(c, 230, 18, 20, (146, 152, 168))
    c.rect(0, 106, W, H, (80, 130, 60))
    c.polygon([(0, 200), (0, 168), (70, 150), (110, 140), (110, 200)], (110, 84, 60))  # mud path
    # The greenhouse: glass walls on a frame.
    x0, x1, wall_top, base = 64, 246, 66, 192
    glass = (200, 236, 226)
    c.rect(x0, wall_top, x1, base, glass, 0.75)
    c.polygon([(x0 - 4, wall_top), ((x0 + x1) / 2, 34), (x1 + 4, wall_top)], glass, 0.75)
    frame = (240, 244, 240)
    for x in range(x0, x1 + 1, 35):
        c.rect(x - 1.5, wall_top, x + 1.5, base, frame)
        top = 34 + abs(x - (x0 + x1) / 2) / ((x1 - x0) / 2) * (wall_top - 34)
        c.line((x, wall_top), (x, top), 2.4, frame)
    c.line((x0 - 4, wall_top), ((x0 + x1) / 2, 34), 3, frame)
    c.line(((x0 + x1) / 2, 34), (x1 + 4, wall_top), 3, frame)
    c.rect(x0, wall_top - 1.5, x1, wall_top + 1.5, frame)
    c.rect(x0 - 2, base - 4, x1 + 2, base + 2, (150, 110, 80))
    # Tomato plants in pots along the bench.
    c.rect(x0 + 6, 140, x1 - 6, 146, (140, 100, 70))
    for k in range(5):
        px = 112 + k * 28
        c.line((px, 140), (px, 100), 2, (60, 130, 50))
        for dy, side in ((-8, -1), (-18, 1), (-28, -1)):
            c.ellipse(px + side * 6, 140 + dy, 6, 3.4, (70, 150, 60))
        for dx, dy in ((-4, -14), (4, -24), (3, -8)):
            c.ellipse(px + dx, 140 + dy, 3.4, 3.4, (220, 50, 40))
        c.polygon([(px - 8, 140), (px + 8, 140), (px + 6, 152), (px - 6, 152)], (200, 100, 60))
    # The clock on the greenhouse wall, showing four o'clock.
    c.ellipse(212, 88, 11, 11, (90, 90, 100))
    c.ellipse(212, 88, 9.5, 9.5, WHITE)
    for k in range(12):
        a = k * math.pi / 6
        c.ellipse(212 + math.sin(a) * 7.6, 88 - math.cos(a) * 7.6, 0.7, 0.7, BLACK)
    c.line((212, 88), (212, 81), 1.1, BLACK)  # minute hand on twelve
    c.line((212, 88), (212 + math.sin(2 * math.pi / 3) * 5, 88 - math.cos(2 * math.pi / 3) * 5),
           1.6, BLACK)  # hour hand on four
    # The one small cactus, still dry.
    c.polygon([(82, 140), (94, 140), (92, 152), (84, 152)], (200, 100, 60))
    c.ellipse(88, 132, 4, 9, (90, 150, 90))
    c.line((84, 132), (80, 126), 2.4, (90, 150, 90))
    # Sprocket the robot with his watering can.
    rx, ground = 150, 184
    metal = (150, 170, 200)
    c.rect(rx - 11, ground - 36, rx + 11, ground - 10, metal)
    c.rect(rx - 9, ground - 54, rx + 9, ground - 38, metal)
    c.line((rx, ground - 54), (rx, ground - 62), 1.4, BLACK)
    c.ellipse(rx, ground - 63, 2, 2, (250, 200, 40))
    c.ellipse(rx - 4, ground - 47, 2.6, 2.6, (90, 220, 250))
    c.ellipse(rx + 4, ground - 47, 2.6, 2.6, (90, 220, 250))
    c.line((rx - 4, ground - 42), (rx + 4, ground - 42), 1.2, BLACK)
    for dx in (-7, 7):
        c.ellipse(rx + dx, ground - 6, 6, 6, (50, 50, 60))
        c.ellipse(rx + dx, ground - 6, 2.4, 2.4, metal)
    c.line((rx + 11, ground - 30), (rx + 24, ground - 38), 3, metal)
    can = (60, 140, 90)
    c.rect(rx + 20, ground - 46, rx + 34, ground - 34, can)
    c.line((rx + 34, ground - 42), (rx + 46, ground - 52), 2.4, can)
    for k in range(6):
        c.ellipse(rx + 47 + k * 1.4, ground - 50 + k * 3.4, 0.9, 1.3, (80, 150, 240))
    # His wheel tracks, coming in from the muddy path.
    for y in (182, 194):
        c.line((0, y), (rx - 14, y - 2), 1.2, (70, 50, 36))
    # Mia and Jack at the door, Grandpa Otto behind them.
    child(c, 34, 196, 58, (230, 90, 90), hair=(30, 22, 18), long_hair=True, dress=True)
    child(c, 257, 196, 54, (70, 120, 220), hair=(160, 100, 40))
    child(c, 280, 196, 80, (236, 236, 228), hair=(214, 214, 214), legs=(90, 90, 100))
    # Raindrops outside.
    rnd = random.Random(4)
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 110)
        if x0 - 6 < x < x1 + 6 and y > 34:
            continue
        c.line((x, y), (x + 1.5, y + 6), 0.6, (70, 90, 150), 0.8)
    c.save(path)


# 9. My Tadpole Diary.

def froglet(c, x, y, s, tail, body=(86, 170, 60)):
    """A young frog seen from above and a little from the side, facing left."""
    spots = (120, 84, 40)
    if tail:
        c.polygon([(x + s * 0.8, y - s * 0.2), (x + s * (0.8 + tail), y),
                   (x + s * 0.8, y + s * 0.3)], mix(body, BLACK, 0.2))
    for side in (-1, 1):  # back legs, folded
        c.ellipse(x + s * 0.5, y + side * s * 0.55, s * 0.45, s * 0.2, body)
        c.ellipse(x - s * 0.5, y + side * s * 0.5, s * 0.25, s * 0.12, body)
    c.ellipse(x, y, s, s * 0.62, body)
    for dx, dy in ((0.1, -0.2), (0.45, 0.15), (-0.2, 0.25)):
        c.ellipse(x + dx * s, y + dy * s, s * 0.13, s * 0.1, spots)
    for side in (-1, 1):
        c.ellipse(x - s * 0.6, y + side * s * 0.3, s * 0.2, s * 0.2, (240, 240, 200))
        c.ellipse(x - s * 0.65, y + side * s * 0.3, s * 0.1, s * 0.1, BLACK)


def tadpoles(path):
    c = Canvas(W, H, (236, 226, 206))
    # The classroom wall and a window with the school field outside.
    c.vertical_gradient(0, 0, W, 120, (238, 228, 204), (226, 214, 188))
    c.rect(176, 10, 290, 100, (250, 250, 246))
    c.vertical_gradient(182, 16, 284, 94, SKY_TOP, SKY_LOW)
    c.rect(182, 74, 284, 94, GRASS)
    tree(c, 262, 84, 50)
    sun(c, 204, 32, 7)
    c.rect(231, 16, 235, 94, (250, 250, 246))
    c.rect(182, 53, 284, 57, (250, 250, 246))
    # A calendar page for May on the wall.
    c.rect(24, 14, 96, 84, WHITE)
    c.rect(24, 14, 96, 30, (210, 70, 60))
    c.text(44, 18, "MAY", 1.6, WHITE)
    for row in range(4):
        for col in range(6):
            color = (210, 70, 60) if (row, col) == (2, 1) else (170, 170, 176)
            c.rect(30 + col * 11, 36 + row * 12, 37 + col * 11, 43 + row * 12, color)
    # The table.
    c.rect(0, 150, W, H, (170, 120, 76))
    c.rect(0, 150, W, 156, (196, 146, 96))
    # The glass tank: water, gravel, weed and the flat rock.
    x0, x1, top, bottom = 34, 222, 72, 170
    c.rect(x0, top + 14, x1, bottom, (120, 186, 196), 0.85)
    c.rect(x0, top + 12, x1, top + 15, (180, 226, 236))
    c.rect(x0, bottom - 12, x1, bottom, (150, 128, 98))
    rnd = random.Random(17)
    for _ in range(60):
        c.ellipse(rnd.uniform(x0 + 2, x1 - 2), rnd.uniform(bottom - 11, bottom - 1),
                  rnd.uniform(1.2, 2.4), rnd.uniform(1, 1.8), (118, 100, 80))
    for wx in (52, 66, 200):
        for k in range(6):
            c.line((wx + math.sin(k) * 3, bottom - 12 - k * 12),
                   (wx + math.sin(k + 1) * 3, bottom - 24 - k * 12), 2.4, (50, 130, 70))
    c.polygon([(112, bottom - 10), (118, 120), (126, top + 12), (150, top + 8), (178, top + 11),
               (186, 118), (196, bottom - 10)], (132, 128, 120))
    c.polygon([(126, top + 12), (150, top + 8), (178, top + 11), (170, top + 16),
               (132, top + 16)], (168, 164, 154))
    c.rect(x0 + 3, top + 14, x1 - 3, top + 15, (180, 226, 236), 0.6)
    c.rect(x0, top, x0 + 3, bottom, (220, 240, 244))
    c.rect(x1 - 3, top, x1, bottom, (220, 240, 244))
    c.rect(x0, bottom - 2, x1, bottom + 2, (60, 70, 80))
    c.rect(x0, top - 2, x1, top + 1, (60, 70, 80))
    # The first little frog, sitting on the rock; four others still in the water.
    froglet(c, 152, top + 6, 8, 0)
    for x, y, s, tail in ((76, 116, 6, 1.4), (98, 138, 6, 1.2), (196, 122, 6, 1.0),
                          (108, 100, 5.5, 1.6)):
        froglet(c, x, y, s, tail, body=(76, 150, 66))
    for _ in range(10):
        c.ellipse(rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(top + 20, bottom - 20), 1.2, 1.2,
                  (220, 240, 250), 0.7)
    # The diary beside the tank, with a pencil.
    c.polygon([(232, 160), (292, 156), (296, 190), (236, 194)], (250, 248, 236))
    c.line((264, 158), (266, 192), 1, (190, 180, 160))
    for k in range(5):
        c.line((240, 166 + k * 5), (260, 165 + k * 5), 0.8, (120, 130, 170))
        c.line((270, 165 + k * 5), (290, 164 + k * 5), 0.8, (120, 130, 170))
    c.ellipse(282, 184, 5, 3, (86, 170, 60))  # a little frog drawn in the diary
    c.line((226, 196), (256, 178), 2.2, (250, 200, 60))
    c.line((226, 196), (230, 194), 2.2, (60, 50, 40))
    c.save(path)


# 10. Students Open a Fifty-Year-Old Time Capsule.

def timecapsule(path):
    c = Canvas(W, H, SKY_LOW)
    sky(c, bottom=110)
    cloud(c, 240, 24, 11)
    # The brick school with its sign.
    brick = (176, 84, 64)
    c.rect(0, 38, 150, 112, brick)
    for row in range(9):
        y = 40 + row * 8
        c.line((0, y), (150, y), 0.5, (150, 70, 56))
    c.rect(0, 30, 154, 38, (120, 60, 50))
    c.rect(30, 44, 120, 56, (250, 246, 230))
    c.text(40, 47.5, "ELM STREET SCHOOL", 0.7, (40, 60, 120))
    for wx in (8, 40, 96, 128):
        c.rect(wx, 62, wx + 18, 80, (150, 200, 240))
        c.rect(wx + 8.5, 62, wx + 9.5, 80, WHITE)
    c.rect(64, 76, 86, 112, (110, 70, 50))
    # The swings far off to the right.
    c.rect(0, 108, W, H, GRASS)
    for x in (236, 290):
        c.line((x, 66), (x - 6, 110), 2, (90, 96, 110))
        c.line((x, 66), (x + 6, 110), 2, (90, 96, 110))
    c.line((236, 66), (290, 66), 2.4, (90, 96, 110))
    for x in (252, 274):
        c.line((x, 66), (x, 96), 0.8, BLACK)
        c.line((x + 8, 66), (x + 8, 96), 0.8, BLACK)
        c.rect(x - 1, 96, x + 9, 99, (200, 60, 60))
    # The flagpole with its flag.
    c.rect(176, 20, 179, 150, (200, 200, 206))
    c.ellipse(177.5, 19, 2.6, 2.6, (230, 200, 80))
    for k in range(6):
        c.rect(179, 22 + k * 3, 207, 25 + k * 3, (200, 40, 50) if k % 2 == 0 else WHITE)
    c.rect(179, 22, 190, 31, (40, 60, 140))
    c.rect(168, 146, 188, 152, (170, 170, 176))
    # The hole, the open rusty box and what was inside.
    c.ellipse(214, 162, 26, 8, (110, 80, 54))
    c.ellipse(214, 162, 20, 5, (70, 50, 36))
    rust = (150, 86, 50)
    c.polygon([(194, 131), (242, 131), (247, 110), (199, 110)], (128, 72, 44))  # open lid
    c.polygon([(190, 138), (238, 138), (242, 131), (194, 131)], (58, 38, 28))  # inside
    c.rect(190, 138, 238, 156, rust)
    c.rect(190, 138, 238, 141, (176, 108, 66))
    c.polygon([(238, 138), (242, 131), (242, 149), (238, 156)], (120, 66, 40))
    c.ellipse(154, 170, 6, 6, WHITE)  # the baseball
    c.line((150, 166), (152, 174), 0.8, (210, 40, 40))
    c.line((158, 166), (156, 174), 0.8, (210, 40, 40))
    c.ellipse(170, 178, 5, 5, (214, 40, 40))  # the yo-yo
    c.ellipse(170, 178, 1.4, 1.4, (120, 20, 20))
    c.line((170, 178), (180, 168), 0.6, WHITE)
    c.rect(226, 170, 246, 184, WHITE)  # the class photograph
    c.rect(228, 172, 244, 182, (150, 140, 120))
    for k in range(4):
        c.ellipse(231 + k * 4, 176, 1.4, 1.4, (220, 200, 170))
    c.polygon([(250, 166), (276, 164), (278, 186), (252, 188)], (236, 232, 214))  # newspaper
    for k in range(5):
        c.line((254, 170 + k * 3.4), (274, 168 + k * 3.4), 0.8, (120, 120, 120))
    for k in range(3):  # letters
        c.rect(196 + k * 6, 168 - k * 3, 214 + k * 6, 180 - k * 3, (250, 246, 226))
        c.line((196 + k * 6, 168 - k * 3), (205 + k * 6, 174 - k * 3), 0.6, (170, 160, 140))
        c.line((214 + k * 6, 168 - k * 3), (205 + k * 6, 174 - k * 3), 0.6, (170, 160, 140))
    # The crowd: children, the principal and Tom Baker with his gray beard.
    for x, shirt, hair, long_hair in ((20, (60, 120, 210), (60, 36, 24), True),
                                       (42, (230, 140, 50), (30, 30, 30), False),
                                       (64, (90, 170, 90), (200, 140, 60), True),
                                       (86, (200, 60, 160), (70, 44, 30), False)):
        child(c, x, 196, 50, shirt, hair=hair, long_hair=long_hair, dress=long_hair,
              arms="up" if x == 42 else "down")
    child(c, 116, 196, 82, (120, 60, 130), hair=(40, 30, 26), long_hair=True, dress=True)
    bx = 286
    child(c, bx, 196, 84, (90, 110, 140), hair=(196, 196, 200), legs=(60, 60, 70))
    c.ellipse(bx, 126, 6, 5, (196, 196, 200))  # the beard
    c.save(path)


PICTURES = {
    "puddle.": puddle,
    "market.": market,
    "farmtrip.": farmtrip,
    "sportsday.": sportsday,
    "storm.": storm,
    "mars.": mars,
    "inventor.": inventor,
    "tadpoles.": tadpoles,
    "timecapsule.": timecapsule,
}


def write_pictures(pictures):
    """Draws the stories' pictures into ITEMS/problems: all of them, or the
    stems named after the folder (python3 SCRIPT [ITEMS] [STEM ...])."""
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    wanted = [s if s.endswith(".") else s + "." for s in sys.argv[2:]] or list(pictures)
    os.makedirs(os.path.join(items, "problems"), exist_ok=True)
    for stem in wanted:
        pictures[stem](os.path.join(items, "problems", stem + "dib"))


def main():
    write_pictures(PICTURES)


if __name__ == "__main__":
    main()
