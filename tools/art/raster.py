"""A tiny supersampled painter: shapes in picture pixels, blended in RGB,
reduced to a palette of at most 256 colours for an 8-bit picture."""

import math

import dib

# A 5 x 7 pixel face, drawn for these pictures.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    "'": ["..#..", "..#..", ".#...", ".....", ".....", ".....", "....."],
    "-": [".....", ".....", ".....", ".###.", ".....", ".....", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, width, height, background, scale=3):
        self.width = width
        self.height = height
        self.s = scale
        self.w = width * scale
        self.h = height * scale
        self.px = bytearray(bytes(background) * (self.w * self.h))

    # Supersampled pixel (x, y), blended with alpha.
    def _put(self, x, y, color, alpha):
        i = (y * self.w + x) * 3
        if alpha >= 1:
            self.px[i], self.px[i + 1], self.px[i + 2] = color
            return
        for k in range(3):
            self.px[i + k] = round(self.px[i + k] + (color[k] - self.px[i + k]) * alpha)

    def _rows(self, y0, y1):
        return range(max(0, math.floor(y0 * self.s)), min(self.h, math.ceil(y1 * self.s)))

    def fill(self, inside, box, color, alpha=1.0):
        """Paints every sample whose centre (in picture pixels) is inside."""
        x0, y0, x1, y1 = box
        for sy in self._rows(y0, y1):
            y = (sy + 0.5) / self.s
            for sx in range(max(0, math.floor(x0 * self.s)), min(self.w, math.ceil(x1 * self.s))):
                if inside((sx + 0.5) / self.s, y):
                    self._put(sx, sy, color, alpha)

    def rect(self, x0, y0, x1, y1, color, alpha=1.0):
        self.fill(lambda x, y: True, (x0, y0, x1, y1), color, alpha)

    def ellipse(self, cx, cy, rx, ry, color, alpha=1.0):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), color, alpha)

    def polygon(self, points, color, alpha=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))
        for sy in self._rows(min(ys), max(ys)):
            y = (sy + 0.5) / self.s
            crossings = []
            for (ax, ay), (bx, by) in edges:
                if (ay <= y) != (by <= y):
                    crossings.append(ax + (y - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for sx in range(max(0, math.ceil(a * self.s - 0.5)),
                                min(self.w, math.ceil(b * self.s - 0.5))):
                    self._put(sx, sy, color, alpha)

    def line(self, p, q, width, color, alpha=1.0):
        dx, dy = q[0] - p[0], q[1] - p[1]
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.polygon([(p[0] + ox, p[1] + oy), (q[0] + ox, q[1] + oy),
                      (q[0] - ox, q[1] - oy), (p[0] - ox, p[1] - oy)], color, alpha)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        rows = self._rows(y0, y1)
        for sy in rows:
            t = (sy - rows.start) / max(1, len(rows) - 1)
            c = mix(top, bottom, t)
            for sx in range(max(0, math.floor(x0 * self.s)), min(self.w, math.ceil(x1 * self.s))):
                self._put(sx, sy, c, 1)

    def text(self, x, y, string, size, color, spacing=1):
        for ch in string:
            glyph = GLYPHS[ch]
            for gy, row in enumerate(glyph):
                for gx, on in enumerate(row):
                    if on == "#":
                        self.rect(x + gx * size, y + gy * size, x + (gx + 1) * size,
                                  y + (gy + 1) * size, color)
            x += (5 + spacing) * size

    @staticmethod
    def text_width(string, size, spacing=1):
        return len(string) * (5 + spacing) * size - spacing * size

    def pixels(self):
        """The picture at its own size: each pixel the mean of its samples."""
        out = []
        s2 = self.s * self.s
        for y in range(self.height):
            for x in range(self.width):
                acc = [0, 0, 0]
                for sy in range(y * self.s, (y + 1) * self.s):
                    i = (sy * self.w + x * self.s) * 3
                    for k in range(self.s * 3):
                        acc[k % 3] += self.px[i + k]
                out.append(tuple(round(a / s2) for a in acc))
        return out

    def save(self, path, colours=256):
        pixels = self.pixels()
        palette = median_cut(pixels, colours)
        nearest = {}
        indices = []
        for p in pixels:
            if p not in nearest:
                nearest[p] = min(range(len(palette)),
                                 key=lambda i: sum((palette[i][k] - p[k]) ** 2 for k in range(3)))
            indices.append(nearest[p])
        rows = [indices[y * self.width:(y + 1) * self.width] for y in range(self.height)]
        dib.write(path, self.width, self.height, palette, rows)


def median_cut(pixels, colours):
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    boxes = [list(counts.items())]

    def spread(box):
        return max(max(c[k] for c, _ in box) - min(c[k] for c, _ in box) for k in range(3))

    while len(boxes) < colours:
        splittable = [b for b in boxes if len(b) > 1]
        if not splittable:
            break
        box = max(splittable, key=lambda b: spread(b) * sum(n for _, n in b) ** 0.5)
        boxes.remove(box)
        axis = max(range(3), key=lambda k: max(c[k] for c, _ in box) - min(c[k] for c, _ in box))
        box.sort(key=lambda e: e[0][axis])
        total = sum(n for _, n in box)
        run = 0
        cut = 1
        for i, (_, n) in enumerate(box):
            run += n
            if run >= total / 2:
                cut = min(max(i, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total) for k in range(3)))
    return sorted(set(palette))
