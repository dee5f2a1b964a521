#!/usr/bin/env python3
"""Writes the decoder tests' PNG fixtures: a few pixels of every colour type and bit depth,
with and without a transparency colour, interlaced, with a gamma chunk, and damaged ones.
Run from this folder when the set changes; the files are committed."""
import struct
import zlib

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def chunk(kind, body):
    data = kind + body
    return struct.pack(">I", len(body)) + data + struct.pack(">I", zlib.crc32(data) & 0xFFFFFFFF)


def pack_row(samples, depth):
    """Samples of one row (a flat list) at the bit depth, with the filter byte 0."""
    if depth == 16:
        return b"\0" + b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return b"\0" + bytes(samples)
    bits, out = "", bytearray()
    for s in samples:
        bits += format(s, "0%db" % depth)
    bits += "0" * (-len(bits) % 8)
    for i in range(0, len(bits), 8):
        out.append(int(bits[i:i + 8], 2))
    return b"\0" + bytes(out)


def raw_data(rows, depth, interlaced):
    """rows: a list of rows, each a list of pixels, each a tuple of samples."""
    if not interlaced:
        return b"".join(pack_row([s for p in row for s in p], depth) for row in rows)
    h, w, out = len(rows), len(rows[0]), b""
    for x0, y0, dx, dy in ADAM7:
        for y in range(y0, h, dy):
            pixels = [rows[y][x] for x in range(x0, w, dx)]
            if pixels:
                out += pack_row([s for p in pixels for s in p], depth)
    return out


def png(rows, depth, colour_type, extra=b"", interlaced=False, palette=None):
    h, w = len(rows), len(rows[0])
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, colour_type, 0, 0,
                                                              1 if interlaced else 0))
    if palette:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    out += extra
    out += chunk(b"IDAT", zlib.compress(raw_data(rows, depth, interlaced)))
    return out + chunk(b"IEND", b"")


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def grey(values):
    return [[(v,) for v in values]]


def trns_grey(v, depth):
    return chunk(b"tRNS", struct.pack(">H", v))


PALETTE = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (10, 20, 30)]
# Grey at each depth: black, a middle grey, a light grey, white; the transparency colour is the middle one.
GREY = {1: [0, 1, 0, 1], 2: [0, 1, 2, 3], 4: [0, 6, 12, 15], 8: [0, 102, 200, 255],
        16: [0, 0x6666, 0xC8C8, 0xFFFF]}
GREY_CLEAR = {1: 1, 2: 1, 4: 6, 8: 102, 16: 0x6666}
RGB = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (10, 20, 30)]


def wide(samples):
    return tuple(s * 257 for s in samples)


for depth, values in GREY.items():
    write("grey%d.png" % depth, png(grey(values), depth, 0))
    write("grey%d-trns.png" % depth, png(grey(values), depth, 0, trns_grey(GREY_CLEAR[depth], depth)))

GREY_ALPHA = [(102, 255), (200, 128), (0, 0), (255, 64)]
write("grey-alpha8.png", png([GREY_ALPHA], 8, 4))
write("grey-alpha16.png", png([[wide(p) for p in GREY_ALPHA]], 16, 4))

rgb_clear = chunk(b"tRNS", struct.pack(">HHH", 0, 255, 0))
write("rgb8.png", png([RGB], 8, 2))
write("rgb8-trns.png", png([RGB], 8, 2, rgb_clear))
write("rgb16.png", png([[wide(p) for p in RGB]], 16, 2))
write("rgb16-trns.png", png([[wide(p) for p in RGB]], 16, 2, chunk(b"tRNS", struct.pack(">HHH", 0, 0xFFFF, 0))))

RGBA = [(255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 0), (10, 20, 30, 64)]
write("rgba8.png", png([RGBA], 8, 6))
write("rgba16.png", png([[wide(p) for p in RGBA]], 16, 6))

palette_clear = chunk(b"tRNS", bytes([255, 128, 0]))
for depth in (2, 4, 8):
    write("palette%d.png" % depth, png(grey([0, 1, 2, 3]), depth, 3, palette=PALETTE))
    write("palette%d-trns.png" % depth, png(grey([0, 1, 2, 3]), depth, 3, palette_clear, palette=PALETTE))
write("palette1.png", png(grey([0, 1, 1, 0]), 1, 3, palette=PALETTE[:2]))

# Interlaced: 3 x 3 distinct colours, every pass but the last two holding pixels.
SQUARE = [[(x * 100, y * 100, 50) for x in range(3)] for y in range(3)]
write("interlaced.png", png(SQUARE, 8, 2, interlaced=True))
write("interlaced-grey2.png", png([[(v,)] * 3 for v in (0, 1, 3)], 2, 0, interlaced=True))

# A gamma chunk is not applied: the pixels come out as stored.
write("rgb8-gamma.png", png([RGB], 8, 2, chunk(b"gAMA", struct.pack(">I", 45455))))

# Red, green, blue stored across, tagged to be turned a quarter to the left: blue ends on top.
exif = b"MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0\0\0\0\0"
write("rgb8-exif8.png", png([RGB[:3]], 8, 2, chunk(b"eXIf", exif)))

# Damage: a data chunk claiming far more than the file holds; a header claiming a huge picture.
whole = png([RGB], 8, 2)
idat = whole.index(b"IDAT") - 4
write("huge-chunk.png", whole[:idat] + struct.pack(">I", 0x7FFFFFF0) + whole[idat + 4:])
big = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 60000, 60000, 8, 6, 0, 0, 0))
write("huge-header.png", big + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
