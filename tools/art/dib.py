"""Writes palette pictures in the BMP layout the game reads (".dib" files)."""

import struct


def encode(width, height, palette, rows, bits=8):
    """Returns the bytes of an uncompressed palette picture.

    palette: list of (r, g, b); rows: top row first, each a list of colour
    indices. Rows are stored bottom-up and padded to four bytes, and the
    colours-used field names exactly the palette's entries.
    """
    assert bits in (1, 4, 8) and len(palette) <= 1 << bits
    assert len(rows) == height and all(len(r) == width for r in rows)
    stride = (width * bits + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(rows):
        packed = bytearray(stride)
        for x, index in enumerate(row):
            if bits == 8:
                packed[x] = index
            else:
                per_byte = 8 // bits
                shift = (per_byte - 1 - x % per_byte) * bits
                packed[x // per_byte] |= index << shift
        pixels += packed
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels),
                       2835, 2835, len(palette), 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + table + bytes(pixels)


def write(path, width, height, palette, rows, bits=8):
    with open(path, "wb") as out:
        out.write(encode(width, height, palette, rows, bits))
