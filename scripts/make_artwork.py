#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's pictures and writes them under res/.

Run by hand after changing a picture:  python3 scripts/make_artwork.py
Needs nothing beyond the Python standard library (PNG files are written with
zlib). The pictures keep the look of 16-colour bitmaps: they use the
16 standard colours only, apart from the road-works sign's light grey.

Every picture is drawn twice: at its own size and, for screens of device
pixel ratio 2, as "name@2x.png" with twice the pixels in each direction. The
drawing works in the picture's own pixel coordinates; shapes given by a
formula (discs, strokes, arcs) are sampled at each output pixel, so the twin
has finer edges, and character pictures and rectangles take 2x2 blocks. Qt
picks the twin by its name.

Files written (paths relative to res/), each with its @2x twin:
  glyphs/ok.png          36x18  button glyph: green tick | grey-and-white tick
  glyphs/exit.png        36x18  button glyph: running figure | its grey outline
  images/roadworks.png   40x40  yellow diamond sign, a figure digging by a heap
  icons/zolvex.png       32x32  phone sending waves, the numbers 10, 20, 30
  icons/zolvex.svg              the same icon drawn as vectors (no twin)
  menu/green_disc.png    10x10  menu bitmaps, transparent around the figure
  menu/magenta_sphere.png 14x14
  menu/question.png      20x18
  menu/smile.png         17x17
The two button glyphs have olive (128,128,0) where they are transparent.
"""

import math
import os
import struct
import zlib

BLACK = (0, 0, 0)
MAROON = (128, 0, 0)
GREEN = (0, 128, 0)
OLIVE = (128, 128, 0)
NAVY = (0, 0, 128)
PURPLE = (128, 0, 128)
TEAL = (0, 128, 128)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)
RED = (255, 0, 0)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)
FUCHSIA = (255, 0, 255)
AQUA = (0, 255, 255)
WHITE = (255, 255, 255)
SIGN_BACKGROUND = (190, 190, 190)
CLEAR = None  # a fully transparent pixel


class Canvas:
    """A picture of width x height pixels, stored with `scale` x `scale`
    output pixels for each of them. Coordinates are the picture's own."""

    def __init__(self, width, height, background, scale=1):
        self.width = width
        self.height = height
        self.scale = scale
        self.pixels = [[background] * (width * scale) for _ in range(height * scale)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            s = self.scale
            for row in self.pixels[y * s:(y + 1) * s]:
                row[x * s:(x + 1) * s] = [colour] * s

    def shade(self, colour_at):
        """Paints every output pixel with colour_at(cx, cy) of its centre,
        in picture coordinates; None leaves the pixel as it is."""
        s = self.scale
        for py, row in enumerate(self.pixels):
            for px in range(len(row)):
                colour = colour_at((px + 0.5) / s, (py + 0.5) / s)
                if colour is not None:
                    row[px] = colour

    def fill_where(self, inside, colour):
        """Paints every output pixel whose centre satisfies inside(cx, cy)."""
        self.shade(lambda cx, cy: colour if inside(cx, cy) else None)

    def stroke(self, points, radius, colour):
        """A polyline of the given half-width through pixel-centre points."""
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]
        self.fill_where(lambda cx, cy: any(
            distance_to_segment(cx, cy, a, b) <= radius for a, b in segments), colour)

    def disc(self, cx, cy, radius, colour):
        self.fill_where(lambda x, y: math.hypot(x - cx, y - cy) <= radius, colour)

    def arc(self, cx, cy, inner, outer, start_deg, end_deg, colour):
        """A ring segment; angles in degrees, 0 to the right, 90 downward."""
        def inside(x, y):
            r = math.hypot(x - cx, y - cy)
            if not inner <= r <= outer:
                return False
            a = math.degrees(math.atan2(y - cy, x - cx))
            return any(start_deg <= a + turn <= end_deg for turn in (-360, 0, 360))
        self.fill_where(inside, colour)

    def rect(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def pattern(self, left, top, rows, colours):
        """Copies a character picture; characters not in `colours` stay."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in colours:
                    self.put(left + dx, top + dy, colours[ch])

    def paste(self, other, left, top):
        """Copies `other`, of the same scale, with its corner at left, top."""
        s = self.scale
        for py, row in enumerate(other.pixels):
            for px, colour in enumerate(row):
                x, y = left * s + px, top * s + py
                if 0 <= y < len(self.pixels) and 0 <= x < len(self.pixels[y]):
                    self.pixels[y][x] = colour


def distance_to_segment(px, py, a, b):
    # Points are given as pixel coordinates; their centres are at +0.5.
    ax, ay = a[0] + 0.5, a[1] + 0.5
    bx, by = b[0] + 0.5, b[1] + 0.5
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def write_png(path, canvas):
    """RGB when no pixel is transparent, else RGBA; at the canvas's scale."""
    with_alpha = any(p is CLEAR for row in canvas.pixels for p in row)
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # filter: none
        for p in row:
            if with_alpha:
                raw.extend((0, 0, 0, 0) if p is CLEAR else (*p, 255))
            else:
                raw.extend(p)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(canvas.pixels[0]), len(canvas.pixels), 8, 6 if with_alpha else 2, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def disabled_cell(normal, background):
    """The greyed form of a glyph cell: the figure's outline in grey over a
    white copy shifted one picture pixel down and to the right."""
    s = normal.scale
    cell = Canvas(normal.width, normal.height, background, s)
    figure = [(px, py) for py, row in enumerate(normal.pixels) for px, colour in enumerate(row)
              if colour != background]
    out = cell.pixels
    for px, py in figure:
        if py + s < len(out) and px + s < len(out[0]):
            out[py + s][px + s] = WHITE
    for px, py in figure:
        out[py][px] = GRAY
    return cell


def two_cell_glyph(normal):
    glyph = Canvas(normal.width * 2, normal.height, OLIVE, normal.scale)
    glyph.paste(normal, 0, 0)
    glyph.paste(disabled_cell(normal, OLIVE), normal.width, 0)
    return glyph


def ok_glyph(scale):
    tick = Canvas(18, 18, OLIVE, scale)
    tick.stroke([(3, 9), (7, 13), (14, 3)], 1.6, GREEN)
    return two_cell_glyph(tick)


def exit_glyph(scale):
    runner = Canvas(18, 18, OLIVE, scale)
    runner.stroke([(9, 6), (7, 11)], 1.2, PURPLE)                  # body
    runner.stroke([(7, 11), (10, 13), (9, 16)], 0.9, PURPLE)       # front leg
    runner.stroke([(7, 11), (5, 14), (2, 14)], 0.9, PURPLE)        # back leg
    runner.stroke([(9, 7), (12, 9), (14, 8)], 0.8, RED)            # front arm
    runner.stroke([(9, 7), (6, 7), (4, 9)], 0.8, RED)              # back arm
    runner.disc(11.0, 3.0, 1.6, RED)                               # head
    return two_cell_glyph(runner)


def roadworks_sign(scale):
    sign = Canvas(40, 40, SIGN_BACKGROUND, scale)
    centre = 20.0
    sign.fill_where(lambda x, y: abs(x - centre) + abs(y - centre) <= 19.5, BLACK)
    sign.fill_where(lambda x, y: abs(x - centre) + abs(y - centre) <= 16.5, YELLOW)
    sign.stroke([(12, 27), (27, 27)], 0.5, BLACK)                  # the ground
    sign.fill_where(lambda x, y: y <= 27.5 and math.hypot(x - 14.5, y - 28.0) <= 3.6, BLACK)  # heap
    sign.disc(23.0, 11.5, 2.0, BLACK)                              # head
    sign.stroke([(22, 14), (21, 20)], 1.3, BLACK)                  # body bent to the heap
    sign.stroke([(21, 20), (19, 23), (19, 26)], 0.8, BLACK)        # front leg
    sign.stroke([(21, 20), (24, 23), (25, 26)], 0.8, BLACK)        # back leg
    sign.stroke([(22, 15), (19, 17), (17, 19)], 0.7, BLACK)        # arms on the handle
    sign.stroke([(21, 13), (15, 23)], 0.5, BLACK)                  # shovel handle
    sign.fill_where(lambda x, y: distance_to_segment(x, y, (14, 23), (16, 25)) <= 1.3, BLACK)  # blade
    return sign


DIGITS_5X7 = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
}
ICON_NUMBERS = [("10", 19, 3), ("20", 19, 13), ("30", 19, 23)]  # text, left, top


def icon_phone_parts():
    """The phone as rectangles (left, top, width, height, colour), shared by
    the bitmap and the vector icon."""
    return [
        (3, 13, 10, 18, BLACK),   # body
        (5, 15, 6, 5, TEAL),      # screen
        (5, 22, 2, 2, GRAY), (9, 22, 2, 2, GRAY),   # keys
        (5, 25, 2, 2, GRAY), (9, 25, 2, 2, GRAY),
        (5, 28, 2, 1, GRAY), (9, 28, 2, 1, GRAY),
        (4, 8, 2, 5, BLACK),      # antenna
    ]


ANTENNA_TIP = (5.0, 8.5)
ICON_WAVES = [(2.5, 3.6, BLUE), (5.0, 6.1, AQUA), (7.5, 8.6, BLUE)]  # inner, outer radius


def program_icon(scale):
    icon = Canvas(32, 32, FUCHSIA, scale)
    for left, top, width, height, colour in icon_phone_parts():
        icon.rect(left, top, width, height, colour)
    for inner, outer, colour in ICON_WAVES:
        icon.arc(ANTENNA_TIP[0], ANTENNA_TIP[1], inner, outer, -80, 15, colour)
    for text, left, top in ICON_NUMBERS:
        for i, ch in enumerate(text):
            icon.pattern(left + i * 6, top, DIGITS_5X7[ch], {"#": GREEN})
    return icon


def svg_colour(c):
    return "#%02x%02x%02x" % c


def program_icon_svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             '  <title>Zolvex</title>',
             '  <rect width="32" height="32" fill="%s"/>' % svg_colour(FUCHSIA)]
    for left, top, width, height, colour in icon_phone_parts():
        parts.append('  <rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                     % (left, top, width, height, svg_colour(colour)))
    cx, cy = ANTENNA_TIP
    for inner, outer, colour in ICON_WAVES:
        r = (inner + outer) / 2
        a0, a1 = math.radians(-80), math.radians(15)
        parts.append('  <path d="M %.2f %.2f A %.2f %.2f 0 0 1 %.2f %.2f" fill="none" stroke="%s" '
                     'stroke-width="%.2f"/>' % (cx + r * math.cos(a0), cy + r * math.sin(a0), r, r,
                                                 cx + r * math.cos(a1), cy + r * math.sin(a1),
                                                 svg_colour(colour), outer - inner))
    cells = []
    for text, left, top in ICON_NUMBERS:
        for i, ch in enumerate(text):
            for dy, row in enumerate(DIGITS_5X7[ch]):
                for dx, bit in enumerate(row):
                    if bit == "#":
                        cells.append("M%d %dh1v1h-1z" % (left + i * 6 + dx, top + dy))
    parts.append('  <path fill="%s" d="%s"/>' % (svg_colour(GREEN), "".join(cells)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def green_disc(scale):
    disc = Canvas(10, 10, CLEAR, scale)
    disc.disc(5.0, 5.0, 4.7, GREEN)
    disc.disc(3.8, 3.8, 1.3, LIME)  # highlight
    return disc


def magenta_sphere(scale):
    sphere = Canvas(14, 14, CLEAR, scale)
    light = (4.5, 4.5)

    def colour_at(cx, cy):
        if math.hypot(cx - 7.0, cy - 7.0) > 6.8:
            return None
        d = math.hypot(cx - light[0], cy - light[1])
        return WHITE if d < 1.5 else FUCHSIA if d < 6.0 else PURPLE
    sphere.shade(colour_at)
    return sphere


def question_mark(scale):
    mark = Canvas(20, 18, CLEAR, scale)
    rows = [
        "      ######      ",
        "    ##########    ",
        "   ####    ####   ",
        "   ###      ###   ",
        "            ###   ",
        "           ####   ",
        "         #####    ",
        "        ####      ",
        "        ###       ",
        "        ###       ",
        "        ###       ",
        "                  ",
        "                  ",
        "        ###       ",
        "        ###       ",
        "        ###       ",
    ]
    # A teal shadow one pixel down and to the right, the cyan mark above it.
    mark.pattern(2, 2, rows, {"#": TEAL})
    mark.pattern(1, 1, rows, {"#": AQUA})
    return mark


def smiling_face(scale):
    face = Canvas(17, 17, CLEAR, scale)
    face.disc(8.5, 8.5, 8.4, BLACK)
    face.disc(8.5, 8.5, 7.3, YELLOW)
    face.rect(5, 5, 2, 3, BLACK)
    face.rect(10, 5, 2, 3, BLACK)
    face.arc(8.5, 8.5, 3.6, 4.8, 25, 155, BLACK)
    return face


def main():
    res = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    pictures = {
        "glyphs/ok": ok_glyph,
        "glyphs/exit": exit_glyph,
        "images/roadworks": roadworks_sign,
        "icons/zolvex": program_icon,
        "menu/green_disc": green_disc,
        "menu/magenta_sphere": magenta_sphere,
        "menu/question": question_mark,
        "menu/smile": smiling_face,
    }
    for name, draw in pictures.items():
        for scale, suffix in ((1, ""), (2, "@2x")):
            write_png(os.path.join(res, name + suffix + ".png"), draw(scale))
    with open(os.path.join(res, "icons", "zolvex.svg"), "w") as f:
        f.write(program_icon_svg())


if __name__ == "__main__":
    main()
