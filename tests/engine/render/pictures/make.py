#!/usr/bin/env python3
"""Writes the pictures that png_reader_test.cpp reads: every kind that a PNG file can hold, plain
and interlaced, with and without a transparent colour, and a few damaged ones.

Beside each sound NAME.png lies NAME.rgba, the pixels that it must decode to: eight bits to each
of red, green, blue and alpha, row by row from the top. The script is the only writer; run it
from anywhere, and commit what it changes.
"""
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
WIDTH, HEIGHT = 13, 11
# The seven passes of an interlaced picture: first column, first row, column step, row step.
PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
          (0, 1, 1, 2)]
GREY, COLOUR, PALETTE, GREY_ALPHA, COLOUR_ALPHA = 0, 2, 3, 4, 6
CHANNELS = {GREY: 1, COLOUR: 3, PALETTE: 1, GREY_ALPHA: 2, COLOUR_ALPHA: 4}


def chunk(kind, data):
    typed = kind.encode() + data
    return struct.pack(">I", len(data)) + typed + struct.pack(">I", zlib.crc32(typed))


def paeth(left, above, above_left):
    estimate = left + above - above_left
    distances = [abs(estimate - left), abs(estimate - above), abs(estimate - above_left)]
    return [left, above, above_left][distances.index(min(distances))]


def filtered(kind, row, above, step):
    """The row as filter `kind` writes it, `step` being the bytes of a pixel, at least one."""
    out = bytearray([kind])
    for i, byte in enumerate(row):
        left = row[i - step] if i >= step else 0
        up = above[i] if above else 0
        up_left = above[i - step] if above and i >= step else 0
        guess = [0, left, up, (left + up) // 2, paeth(left, up, up_left)][kind]
        out.append((byte - guess) & 0xFF)
    return bytes(out)


def packed(samples, depth):
    """A row's samples as bytes, the first in the highest bits."""
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return bytes(samples)
    out, bits, filled = bytearray(), 0, 0
    for sample in samples:
        bits, filled = bits << depth | sample, filled + depth
        if filled == 8:
            out.append(bits)
            bits, filled = 0, 0
    if filled:
        out.append(bits << (8 - filled))
    return bytes(out)


def stream(pixels, colour, depth, interlaced):
    """The inflated rows of the picture, each behind its filter; `pixels[y][x]` is a tuple."""
    channels = CHANNELS[colour]
    step = max(1, channels * depth // 8)
    passes = PASSES if interlaced else [(0, 0, 1, 1)]
    out, turn = bytearray(), 0
    for x0, y0, dx, dy in passes:
        above = None
        for y in range(y0, HEIGHT, dy):
            columns = range(x0, WIDTH, dx)
            if not columns:
                break
            row = packed([s for x in columns for s in pixels[y][x]], depth)
            out += filtered(turn % 5, row, above, step)
            above, turn = row, turn + 1
    return bytes(out)


def png(pixels, colour, depth, interlaced=False, before=(), width=WIDTH, height=HEIGHT, rows=None):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, int(interlaced))
    data = zlib.compress(rows if rows is not None else stream(pixels, colour, depth, interlaced), 9)
    half = len(data) // 2
    return (b"\x89PNG\r\n\x1a\n" + chunk("IHDR", header) +
            b"".join(chunk(kind, body) for kind, body in before) + chunk("tEXt", b"Title\0Hoshizora") +
            chunk("IDAT", data[:half]) + chunk("IDAT", data[half:]) + chunk("IEND", b""))


def sample(x, y, c, depth):
    if depth == 16:
        return (x * 4099 + y * 9151 + c * 20011 + x * y * 131) & 0xFFFF
    return (x * 37 + y * 91 + c * 53 + x * y * 11) % (1 << depth)


def to8(value, depth):
    """What a sample becomes at eight bits: low depths stretched, sixteen bits rounded."""
    if depth == 16:
        return (value * 255 + 32895) >> 16
    return value * 255 // ((1 << depth) - 1)


def picture(colour, depth, as8=False):
    """The samples of each pixel. With `as8`, 16-bit samples that hold 8-bit values."""
    channels = 1 if colour == PALETTE else CHANNELS[colour]
    if colour == PALETTE:
        entries = 1 << depth
        return [[((x + 2 * y) % entries,) for x in range(WIDTH)] for y in range(HEIGHT)]
    if as8:
        return [[tuple(sample(x, y, c, 8) * 257 for c in range(channels)) for x in range(WIDTH)]
                for y in range(HEIGHT)]
    return [[tuple(sample(x, y, c, depth) for c in range(channels)) for x in range(WIDTH)]
            for y in range(HEIGHT)]


def palette_of(depth):
    entries = 1 << depth
    colours = [(i * 73 % 256, i * 151 % 256, 255 - i * 29 % 256) for i in range(entries)]
    # Fewer alphas than colours: the rest are opaque.
    alphas = [(i * 97 + 11) % 256 for i in range(max(1, entries // 2 + 1))]
    return colours, alphas


def expected(pixels, colour, depth, key=None, key_mask=None, palette=None):
    out = bytearray()
    for row in pixels:
        for pixel in row:
            if colour == PALETTE:
                colours, alphas = palette
                index = pixel[0]
                out += bytes(colours[index]) + bytes([alphas[index] if index < len(alphas) else 255])
                continue
            eight = [to8(s, depth) for s in pixel]
            if colour in (GREY, GREY_ALPHA):
                eight = [eight[0]] * 3 + eight[1:]
            if len(eight) == 3:
                clear = key is not None and tuple(s & key_mask for s in key) == pixel
                eight.append(0 if clear else 255)
            out += bytes(eight)
    return bytes(out)


def sound_pictures():
    """NAME: (file, pixels)."""
    made = {}
    kinds = [(GREY, "grey", [1, 2, 4, 8, 16]), (COLOUR, "colour", [8, 16]),
             (PALETTE, "palette", [1, 2, 4, 8]), (GREY_ALPHA, "grey-alpha", [8, 16]),
             (COLOUR_ALPHA, "colour-alpha", [8, 16])]
    for colour, name, depths in kinds:
        for depth in depths:
            pixels = picture(colour, depth)
            keyings = [False] if colour in (GREY_ALPHA, COLOUR_ALPHA) else [False, True]
            for keyed in keyings:
                for interlaced in (False, True):
                    label = f"{name}-{depth}" + ("-keyed" if keyed else "") + (
                        "-interlaced" if interlaced else "")
                    before, palette, key = [], None, None
                    if colour == PALETTE:
                        colours, alphas = palette_of(depth)
                        before.append(("PLTE", b"".join(bytes(c) for c in colours)))
                        if keyed:
                            before.append(("tRNS", bytes(alphas)))
                        palette = (colours, alphas if keyed else [])
                    elif keyed:
                        key = pixels[2][3]
                        before.append(("tRNS", b"".join(struct.pack(">H", s) for s in key)))
                    mask = (1 << depth) - 1
                    made[label] = (png(pixels, colour, depth, interlaced, before),
                                   expected(pixels, colour, depth, key, mask, palette))
    for colour, name in [(GREY, "grey"), (COLOUR, "colour"), (GREY_ALPHA, "grey-alpha"),
                         (COLOUR_ALPHA, "colour-alpha")]:
        pixels = picture(colour, 16, as8=True)
        eight = [[tuple(s // 257 for s in p) for p in row] for row in pixels]
        made[f"{name}-16-holding-8"] = (png(pixels, colour, 16),
                                        expected(eight, colour, 8))
    # Of an 8-bit key, only the low byte counts.
    pixels = picture(GREY, 8)
    key = (0x0100 | pixels[2][3][0],)
    made["grey-8-keyed-high-byte"] = (png(pixels, GREY, 8, before=[("tRNS", struct.pack(">H", *key))]),
                                      expected(pixels, GREY, 8, key, 0xFF))
    return made


def damaged_pictures(sound):
    """NAME: file, each with one fault."""
    good = sound["colour-alpha-8"][0]
    idat = good.index(b"IDAT")
    length = struct.unpack(">I", good[idat - 4:idat])[0]
    crc = idat + 4 + length

    def flipped(file, at):
        return file[:at] + bytes([file[at] ^ 0x40]) + file[at + 1:]

    # The stream's own checksum wrong, and the chunks' right.
    rows = stream(picture(COLOUR_ALPHA, 8), COLOUR_ALPHA, 8, False)
    data = zlib.compress(rows, 9)
    data = data[:-1] + bytes([data[-1] ^ 1])
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, COLOUR_ALPHA, 0, 0, 0)
    bad_check = (b"\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", data) +
                 chunk("IEND", b""))
    text = good.index(b"tEXt")
    # A claim of 4096 by 4096 at 16 bits, as many pixels as the game takes and 128 MB of rows, in
    # a few dozen bytes.
    huge = png(None, COLOUR_ALPHA, 16, width=4096, height=4096, rows=b"\0" * 64)
    return {
        "damaged-cut-in-its-data": good[:idat + 4 + length // 2],
        "damaged-cut-before-its-end": good[:good.index(b"IEND") - 4],
        "damaged-crc-of-data": flipped(good, crc),
        "damaged-crc-of-text": flipped(good, text + 6),
        "damaged-stream-checksum": bad_check,
        "damaged-huge-claim": huge,
        "too-wide": png(None, GREY, 8, width=8193, height=1, rows=b"\0" * 8194),
    }


def main():
    sound = sound_pictures()
    for old in HERE.glob("*.png"):
        old.unlink()
    for old in HERE.glob("*.rgba"):
        old.unlink()
    for name, (file, pixels) in sound.items():
        assert len(pixels) == WIDTH * HEIGHT * 4, name
        (HERE / f"{name}.png").write_bytes(file)
        (HERE / f"{name}.rgba").write_bytes(pixels)
    for name, file in damaged_pictures(sound).items():
        (HERE / f"{name}.png").write_bytes(file)


if __name__ == "__main__":
    main()
