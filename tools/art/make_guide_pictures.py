#!/usr/bin/env python3
"""Draws the grammar guide's rule charts and rule pictures.

    python3 tools/art/make_guide_pictures.py [ITEMS_FOLDER]

writes into the Items folder's data/ (by default the Items folder at the top
of the repository):

- the rule charts K3x (past forms) and K6x (adding endings): an 8-bit
  palette picture K3x.dib with its button file K3x.btn and its rows in words
  K3x.rows (for the answer key), and the same for 6x;
- the rule pictures capitals.dib, apostrophe.dib and sounds.dib, each with
  its caption file (.dat).

Text is set with ImageMagick's "convert" (Debian's imagemagick package) in
the DejaVu fonts, drawn at the canvas's sample size so that it is smoothed
like the shapes. The drawing is deterministic. The code prefix of the chart
buttons is read from game.dat (first line), as the game reads it.
"""

import os
import subprocess
import sys

from raster import Canvas, mix

PAPER = (252, 250, 242)
INK = (30, 36, 78)
SOFT_INK = (84, 92, 120)
RED = (178, 34, 40)
GREEN = (36, 120, 60)
RULE = (214, 206, 184)
TILES = [(255, 226, 168), (196, 228, 250), (206, 238, 196),
         (250, 208, 214), (226, 214, 248), (198, 236, 230)]
BUTTON_FACE = (236, 233, 224)

FONTS = {
    "regular": "DejaVu-Sans",
    "bold": "DejaVu-Sans-Bold",
    "italic": "DejaVu-Sans-Oblique",
    "condensed": "DejaVu-Sans-Condensed",
    "condensed-bold": "DejaVu-Sans-Condensed-Bold",
}

SPACE = 0.318  # DejaVu Sans's blank, in ems

_masks = {}


def literal(string):
    """The string as a label that ImageMagick shows as it stands: it reads
    a file for a leading @ and expands % and backslash escapes."""
    if string.startswith("@"):
        string = "\\" + string
    return string.replace("\\", "\\\\").replace("%", "%%")


def text_mask(string, points, font, scale):
    """The string set in the font as rows of coverage (0 to 1), at scale
    samples per pixel. Returns (width, height, rows) in samples."""
    key = (string, points, font, scale)
    if not string:
        return (0, 0, [])
    if key in _masks:
        return _masks[key]
    out = subprocess.run(
        ["convert", "-background", "white", "-fill", "black", "-font", FONTS[font],
         "-density", str(72 * scale), "-pointsize", str(points), "label:" + literal(string),
         "-depth", "8", "pgm:-"],
        check=True, capture_output=True).stdout
    # A binary PGM: "P5", width, height, maximum value, then the samples.
    fields, pos = [], 0
    while len(fields) < 4:
        while out[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not out[pos:pos + 1].isspace():
            pos += 1
        fields.append(out[start:pos])
    pos += 1
    width, height, maximum = int(fields[1]), int(fields[2]), int(fields[3])
    data = out[pos:pos + width * height]
    rows = [[1 - data[y * width + x] / maximum for x in range(width)] for y in range(height)]
    _masks[key] = (width, height, rows)
    return _masks[key]


def text(c, x, y, string, points=9, color=INK, font="regular"):
    """Sets string with its top left corner at (x, y) in picture pixels and
    returns the x just after it."""
    # A label cannot start or end in a blank, so blanks at the ends are
    # advances of DejaVu's space width.
    core = string.strip(" ")
    lead = len(string) - len(string.lstrip(" "))
    trail = len(string) - len(string.rstrip(" ")) if core else 0
    x += lead * SPACE * points
    width, height, rows = text_mask(core, points, font, c.s)
    sx0, sy0 = round(x * c.s), round(y * c.s)
    for gy in range(height):
        sy = sy0 + gy
        if not 0 <= sy < c.h:
            continue
        for gx, a in enumerate(rows[gy]):
            sx = sx0 + gx
            if a > 0.02 and 0 <= sx < c.w:
                c._put(sx, sy, color, min(1.0, a))
    return x + width / c.s + trail * SPACE * points


def text_width(c, string, points=9, font="regular"):
    return text_mask(string, points, font, c.s)[0] / c.s


def runs(c, x, y, parts, points=9):
    """Sets a row of (string, color, font) parts one after the other."""
    for string, color, font in parts:
        x = text(c, x, y, string, points, color, font)
    return x


def rounded_rect(c, x0, y0, x1, y1, r, color):
    c.rect(x0 + r, y0, x1 - r, y1, color)
    c.rect(x0, y0 + r, x1, y1 - r, color)
    for x, y in [(x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)]:
        c.ellipse(x, y, r, r, color)


def button_well(c, x, y):
    """A recessed frame where a 35 x 15 answer button will stand."""
    c.rect(x - 2, y - 2, x + 37, y + 17, (150, 146, 134))
    c.rect(x - 1, y - 1, x + 36, y + 16, BUTTON_FACE)


def prefix_of(items):
    try:
        with open(os.path.join(items, "game.dat"), encoding="latin-1") as f:
            first = f.readline().strip()
            return first or "K"
    except OSError:
        return "K"


def write_lines(path, lines):
    with open(path, "w", newline="\r\n", encoding="ascii") as out:
        for line in lines:
            out.write(line + "\n")


def write_rows(path, prefix, rows):
    """The chart's rows as words, for the answer key: code, name and the
    row's sentence, three lines a row in button order."""
    lines = []
    for code, name, sentence in rows:
        lines += [prefix + code, name, sentence]
    write_lines(path, lines)


def write_buttons(path, prefix, buttons):
    lines = []
    for code, x, y in buttons:
        lines += [prefix + code, str(x), str(y)]
    write_lines(path, lines)


# ---------------------------------------------------------------- chart 3x

VERBS = [("go", "went", "gone"), ("see", "saw", "seen"), ("do", "did", "done"),
         ("eat", "ate", "eaten"), ("swim", "swam", "swum"), ("begin", "began", "begun"),
         ("write", "wrote", "written"), ("take", "took", "taken"), ("catch", "caught", "caught"),
         ("bring", "brought", "brought"), ("put", "put", "put"), ("run", "ran", "run")]

PAST_RULES = [
    ("3x.1", "Made-up -ed forms",
     "These verbs never take -ed, not even put or cut.", ("bringed", "brought"), ("catched", "caught")),
    ("3x.2", "After have, has or had",
     "Use the word from the last column.", ("had went", "had gone"), ("has ate", "has eaten")),
    ("3x.3", "A last-column word needs have",
     "Alone, use the middle column.", ("I seen it", "I saw it"), ("we swum", "we swam")),
]


def chart_past(path_dib, path_btn, prefix):
    width, row = 300, 13
    table_top = 34
    rules_top = table_top + 18 + row * len(VERBS) + 8
    height = rules_top + 56 * len(PAST_RULES)
    c = Canvas(width, height, PAPER)
    text(c, 8, 5, "Verbs That Change in the Past", 12, INK, "bold")
    text(c, 8, 21, "Press the button of the rule that the words break.", 7.5, SOFT_INK)
    # The table of forms.
    cols = [(14, "now"), (104, "in the past"), (196, "after have")]
    c.rect(8, table_top, width - 8, table_top + 16, TILES[1])
    for x, head in cols:
        text(c, x, table_top + 2, head, 8.5, INK, "bold")
    for i, forms in enumerate(VERBS):
        y = table_top + 18 + i * row
        if i % 2:
            c.rect(8, y - 1, width - 8, y + row - 1, (244, 240, 228))
        for (x, _), word in zip(cols, forms):
            text(c, x, y, word, 8.5, INK, "regular")
    buttons = []
    for i, (code, name, line, ex1, ex2) in enumerate(PAST_RULES):
        top = rules_top + i * 56
        rounded_rect(c, 6, top, width - 6, top + 50, 5, TILES[(i * 2) % len(TILES)])
        bx, by = 12, top + 6
        button_well(c, bx, by)
        buttons.append((code, bx, by))
        text(c, 54, top + 5, name, 9.5, INK, "bold")
        text(c, 54, top + 20, line, 8, INK)
        x = runs(c, 12, top + 35, [(ex1[0], RED, "regular"), ("  \u00bb  ", SOFT_INK, "regular"),
                                   (ex1[1], INK, "italic")], 8)
        runs(c, max(x + 18, 150), top + 35, [(ex2[0], RED, "regular"),
                                               ("  \u00bb  ", SOFT_INK, "regular"),
                                               (ex2[1], INK, "italic")], 8)
    c.save(path_dib)
    write_buttons(path_btn, prefix, buttons)
    write_rows(path_btn[:-len(".btn")] + ".rows", prefix,
               [(code, name, line) for code, name, line, _, _ in PAST_RULES])


# ---------------------------------------------------------------- chart 6x

ENDING_RULES = [
    ("6x.1", "Double the last letter",
     ["One short vowel and one last consonant:", "double it before -ing, -ed, -er, -est."],
     [("run", "running"), ("stop", "stopped"), ("big", "bigger")], ("But: ", "jump", "jumping")),
    ("6x.2", "Drop the silent e",
     ["Drop it before an ending that begins with", "a vowel; keep it before -ful and -ment."],
     [("hope", "hoping"), ("bake", "baked"), ("nice", "nicer")], ("But: ", "hope", "hopeful")),
    ("6x.3", "Change y to i",
     ["A consonant and y: change the y to i", "before an ending, but never before -ing."],
     [("cry", "cried"), ("baby", "babies"), ("happy", "happier")], ("But: ", "cry", "crying")),
    ("6x.4", "-ful and -ly",
     ["-ful has only one l. Add -ly after the whole", "word and keep every letter, also an l or e."],
     [("care", "careful"), ("careful", "carefully"), ("usual", "usually")], ("Also: ", "lone", "lonely")),
]


def chart_endings(path_dib, path_btn, prefix):
    width, box = 300, 78
    top0 = 34
    height = top0 + box * len(ENDING_RULES)
    c = Canvas(width, height, PAPER)
    text(c, 8, 5, "Adding Endings to Words", 12, INK, "bold")
    text(c, 8, 21, "Press the button of the rule that the word breaks.", 7.5, SOFT_INK)
    buttons = []
    for i, (code, name, lines, examples, keep) in enumerate(ENDING_RULES):
        top = top0 + i * box
        rounded_rect(c, 6, top, width - 6, top + box - 6, 5, TILES[i])
        bx, by = 12, top + 6
        button_well(c, bx, by)
        buttons.append((code, bx, by))
        text(c, 54, top + 5, name, 9.5, INK, "bold")
        for k, line in enumerate(lines):
            text(c, 54, top + 20 + k * 11, line, 7.5, INK)
        x = 12
        for base, grown in examples:
            x = runs(c, x, top + 45, [(base, SOFT_INK, "regular"), (" \u00bb ", SOFT_INK, "regular"),
                                      (grown, INK, "bold")], 8) + 12
        if keep:
            runs(c, 12, top + 58, [(keep[0], GREEN, "bold"), (keep[1], SOFT_INK, "regular"),
                                   (" \u00bb ", SOFT_INK, "regular"), (keep[2], INK, "bold")], 8)
    c.save(path_dib)
    write_buttons(path_btn, prefix, buttons)
    write_rows(path_btn[:-len(".btn")] + ".rows", prefix,
               [(code, name, " ".join(lines)) for code, name, lines, _, _ in ENDING_RULES])


# ---------------------------------------------------------------- pictures

CAPITALS = [
    ("First words", ["The", " bus is here."], "T"),
    ("The word I", ["Can ", "I", " go?"], "I"),
    ("People and pets", ["Nora", " and ", "Rex"], "NR"),
    ("Family words as names", ["Thanks, ", "Mom", "!"], "M"),
    ("Places", ["Lake ", "Erie", ", ", "Ohio"], "LEO"),
    ("Days, months, holidays", ["Monday", " in ", "May"], "MM"),
    ("Spoken words", ["He said, \"", "We", " won.\""], "W"),
    ("Titles", ["The ", "Sky", " in ", "Spring"], "TSS"),
    ("Languages", ["English", ", ", "Spanish"], "ES"),
    ("Teams and events", ["the ", "Blue", " ", "Hawks"], "BH"),
]
SMALL = ["summer, a lake, my mom,", "math, north, the dog"]


def picture_capitals(path_dib, path_dat):
    width, row = 290, 24
    top0 = 30
    height = top0 + row * len(CAPITALS) + 46
    c = Canvas(width, height, PAPER)
    text(c, 8, 6, "When a word needs a capital", 11, INK, "bold")
    for i, (name, parts, red) in enumerate(CAPITALS):
        top = top0 + i * row
        rounded_rect(c, 6, top + 1, 126, top + row - 2, 4, TILES[i % len(TILES)])
        text(c, 11, top + 6, name, 7.5, INK, "bold")
        x = 134
        for part in parts:
            # The capitals that the row is about are red.
            if part[:1] and part[0] in red:
                x = text(c, x, top + 5, part[0], 9, RED, "bold")
                x = text(c, x, top + 5, part[1:], 9, INK)
            else:
                x = text(c, x, top + 5, part, 9, INK)
    y = top0 + row * len(CAPITALS) + 4
    c.rect(8, y, width - 8, y + 1, RULE)
    text(c, 8, y + 6, "These stay small:", 8, GREEN, "bold")
    for k, line in enumerate(SMALL):
        text(c, 110, y + 6 + k * 13, line, 8.5, INK, "italic")
    c.save(path_dib)
    write_lines(path_dat, ["When to Use a Capital Letter"])


def picture_apostrophe(path_dib, path_dat):
    width, height = 290, 230
    c = Canvas(width, height, PAPER)
    text(c, 8, 6, "The apostrophe has two jobs", 11, INK, "bold")
    # Job 1: owning.
    rounded_rect(c, 6, 28, width - 6, 122, 6, TILES[1])
    text(c, 14, 33, "1. It shows who owns something", 9.5, INK, "bold")
    rows = [(["the cat", "'s", " ball"], "one cat"), (["the cats", "'", " bowls"], "many cats"),
            (["the children", "'s", " books"], "many children")]
    for k, (parts, note) in enumerate(rows):
        y = 53 + k * 21
        x = text(c, 20, y, parts[0], 10, INK)
        x = text(c, x, y, parts[1], 10, RED, "bold")
        text(c, x, y, parts[2], 10, INK)
        text(c, 190, y + 2, note, 8, SOFT_INK, "italic")
    # Job 2: short forms.
    rounded_rect(c, 6, 130, width - 6, 224, 6, TILES[0])
    text(c, 14, 135, "2. It stands for missing letters", 9.5, INK, "bold")
    pairs = [("do not", "o", "don", "t"), ("it is", "i", "it", "s"), ("we will", "wi", "we", "ll")]
    for k, (full, missing, left, right) in enumerate(pairs):
        y = 155 + k * 21
        text(c, 20, y, full, 10, SOFT_INK)
        text(c, 96, y, "\u00bb", 10, SOFT_INK)
        x = text(c, 116, y, left, 10, INK, "bold")
        x = text(c, x, y, "'", 10, RED, "bold")
        text(c, x, y, right, 10, INK, "bold")
        text(c, 190, y + 2, "leaves out " + missing, 8, SOFT_INK, "italic")
    c.save(path_dib)
    write_lines(path_dat, ["The Two Jobs of the Apostrophe"])


SOUNDS = [
    ("f", "ph", ["phone", "graph", "elephant"]),
    ("k", "ck", ["duck", "pocket", "black"]),
    ("ch", "tch", ["catch", "kitchen", "watch"]),
    ("j", "dge", ["bridge", "fudge", "edge"]),
    ("s", "c", ["city", "circle", "face"]),
    ("kw", "qu", ["quick", "queen", "squirrel"]),
]


def picture_sounds(path_dib, path_dat):
    width, row = 290, 30
    top0 = 46
    height = top0 + row * len(SOUNDS) + 6
    c = Canvas(width, height, PAPER)
    text(c, 8, 6, "One sound, other letters", 11, INK, "bold")
    text(c, 8, 24, "sound", 8, SOFT_INK, "bold")
    text(c, 56, 24, "letters", 8, SOFT_INK, "bold")
    text(c, 116, 24, "words", 8, SOFT_INK, "bold")
    for i, (sound, letters, words) in enumerate(SOUNDS):
        top = top0 + i * row
        rounded_rect(c, 6, top, width - 6, top + row - 4, 5, TILES[i % len(TILES)])
        text(c, 14, top + 4, sound, 11, INK, "bold")
        text(c, 58, top + 4, letters, 11, RED, "bold")
        x = 116
        for word in words:
            at = word.find(letters)
            x = text(c, x, top + 6, word[:at], 9, INK)
            x = text(c, x, top + 6, letters, 9, RED, "bold")
            x = text(c, x, top + 6, word[at + len(letters):], 9, INK) + 10
    c.save(path_dib)
    write_lines(path_dat, ["One Sound, Other Letters"])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    data = os.path.join(items, "data")
    os.makedirs(data, exist_ok=True)
    prefix = prefix_of(items)
    chart_past(os.path.join(data, prefix + "3x.dib"), os.path.join(data, prefix + "3x.btn"), prefix)
    chart_endings(os.path.join(data, prefix + "6x.dib"), os.path.join(data, prefix + "6x.btn"),
                  prefix)
    picture_capitals(os.path.join(data, "capitals.dib"), os.path.join(data, "capitals.dat"))
    picture_apostrophe(os.path.join(data, "apostrophe.dib"), os.path.join(data, "apostrophe.dat"))
    picture_sounds(os.path.join(data, "sounds.dib"), os.path.join(data, "sounds.dat"))


if __name__ == "__main__":
    main()
