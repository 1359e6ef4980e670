#!/usr/bin/python3
"""Draws the program's desktop icon, the package's emblem: the wooden television set of
InfoPicture (icons/info.txt) with its V aerial, yellow top edge, grey bezel, knob panel
and feet, its screen showing the test card of the title screen's big set.

    icon.py OUTDIR [SIZE...]     writes OUTDIR/tvtutor-SIZE.png (default sizes below)

The build runs it (dist/CMakeLists.txt); the PNGs are never committed. Sizes from 24 up
are drawn from one vector description in a 64-unit square, eight samples a pixel each
way; the test card's grid and circle appear only where a pixel can hold them. 16 px is
drawn pixel by pixel (SMALL below), because the vector set blurs into a brown blot at
that size. Colours are the 16 of the programs' screens. Uses python3-pil."""
import os
import sys
from PIL import Image, ImageDraw

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

BLACK = (0, 0, 0, 255)
BLUE = (0, 0, 170, 255)
CYAN = (85, 255, 255, 255)
BROWN = (170, 85, 0, 255)
LIGHT_GREY = (170, 170, 170, 255)
DARK_GREY = (85, 85, 85, 255)
LIGHT_BLUE = (85, 85, 255, 255)
LIGHT_RED = (255, 85, 85, 255)
YELLOW = (255, 255, 85, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# 16x16, one letter a pixel: . clear, k black, y yellow, o brown, g dark grey, b blue,
# c cyan, l light grey, r light red.
SMALL = [
    "...k........k...",
    "....k......k....",
    ".....k....k.....",
    "......kkkk......",
    ".kkkkkkkkkkkkkk.",
    "kyyyyyyyyyyyyyyk",
    "kogggggggggooook",
    "kogbbbbbbbgollok",
    "kogbcbbbbbgollok",
    "kogbbbbbbbgooook",
    "kogbbbbbbbgorrok",
    "kogbbbbbbbgooook",
    "kogggggggggokkok",
    ".kkkkkkkkkkkkkk.",
    "..kk........kk..",
    "................",
]
SMALL_COLOURS = {".": CLEAR, "k": BLACK, "y": YELLOW, "o": BROWN, "g": DARK_GREY,
                 "b": BLUE, "c": CYAN, "l": LIGHT_GREY, "r": LIGHT_RED}


def draw_small():
    assert len(SMALL) == 16 and all(len(row) == 16 for row in SMALL)
    img = Image.new("RGBA", (16, 16), CLEAR)
    for y, row in enumerate(SMALL):
        for x, ch in enumerate(row):
            img.putpixel((x, y), SMALL_COLOURS[ch])
    return img


def draw_vector(size):
    ss = 8                        # samples a pixel each way
    u = size * ss / 64.0          # one design unit in samples
    img = Image.new("RGBA", (size * ss, size * ss), CLEAR)
    d = ImageDraw.Draw(img)

    # Below 48 px the edges of boxes fall on whole pixels, so that the outline and the
    # yellow edge stay one sharp pixel instead of two grey ones.
    snap = size < 48

    def edge(v):
        return round(v * size / 64.0) * ss if snap else round(v * u)

    def box(x0, y0, x1, y1):
        return [edge(x0), edge(y0), edge(x1) - 1, edge(y1) - 1]

    def rrect(x0, y0, x1, y1, r, fill):
        d.rounded_rectangle(box(x0, y0, x1, y1), radius=round(r * u), fill=fill)

    def line(x0, y0, x1, y1, w, fill):
        d.line([(x0 * u, y0 * u), (x1 * u, y1 * u)], fill=fill, width=max(1, round(w * u)))

    def disc(cx, cy, r, fill):
        d.ellipse([(cx - r) * u, (cy - r) * u, (cx + r) * u, (cy + r) * u], fill=fill)

    # The V aerial on its socket, a bead at each tip.
    for tip in (13.0, 51.0):
        line(tip, 2.5, 32, 14, 2.4, BLACK)
        disc(tip, 2.5, 2.0, BLACK)
    rrect(27, 10.5, 37, 16, 1.5, BLACK)

    # Feet, then the cabinet: black outline, yellow top edge, brown wood.
    rrect(9, 54, 17, 61, 1.2, BLACK)
    rrect(47, 54, 55, 61, 1.2, BLACK)
    rrect(2, 15, 62, 57, 5, BLACK)
    rrect(4.5, 17.5, 59.5, 54.5, 3.2, YELLOW)
    rrect(4.5, 20.5, 59.5, 54.5, 3.2, BROWN)

    # The screen: a dark grey bezel around blue glass.
    gx0, gy0, gx1, gy1 = 10, 26, 42, 49
    rrect(7, 23, 45, 52, 3.5, DARK_GREY)
    rrect(gx0, gy0, gx1, gy1, 3, BLUE)

    # The test card: a white grid and the centre circle, where a pixel can carry them.
    if size >= 32:
        glass = Image.new("RGBA", img.size, CLEAR)
        g = ImageDraw.Draw(glass)
        w = max(ss, round(0.9 * u))                  # at least a whole pixel wide
        cells = 4 if size < 64 else 6
        for i in range(1, cells):
            x = (gx0 + (gx1 - gx0) * i / cells) * u
            g.line([(x, gy0 * u), (x, gy1 * u)], fill=LIGHT_BLUE, width=w)
        for i in range(1, 4):
            y = (gy0 + (gy1 - gy0) * i / 4) * u
            g.line([(gx0 * u, y), (gx1 * u, y)], fill=LIGHT_BLUE, width=w)
        cx, cy, r = (gx0 + gx1) / 2, (gy0 + gy1) / 2, 8.5
        g.ellipse([(cx - r) * u, (cy - r) * u, (cx + r) * u, (cy + r) * u], outline=WHITE, width=w)
        if size >= 64:
            # The step bar of the title's test card: black to white across the circle.
            steps = [BLACK, DARK_GREY, LIGHT_GREY, WHITE]
            for i, colour in enumerate(steps):
                sx = cx - 6 + 3 * i
                g.rectangle([sx * u, (cy - 2) * u, (sx + 3) * u - 1, (cy + 2) * u - 1], fill=colour)
        mask = Image.new("L", img.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(box(gx0, gy0, gx1, gy1), radius=round(3 * u), fill=255)
        img.paste(glass, (0, 0), Image.composite(glass, Image.new("RGBA", img.size, CLEAR), mask))

    # The glint on the glass, top left.
    line(gx0 + 3, gy0 + 6, gx0 + 3, gy0 + 3, 1.6, CYAN)
    line(gx0 + 3, gy0 + 3, gx0 + 6, gy0 + 3, 1.6, CYAN)

    # The panel: two knobs, the red mains button, the speaker slots.
    for ky in (28.5, 36.5):
        disc(52, ky, 3.6, BLACK)
        disc(52, ky, 2.4, LIGHT_GREY)
    rrect(49, 42, 55, 45.5, 0.8, LIGHT_RED)
    for sy in (48.0, 51.0):
        line(48.5, sy, 55.5, sy, 1.2, BLACK)

    # Down to the size; resize averages RGBA premultiplied, so the clear corners bring
    # no dark fringe.
    return img.resize((size, size), Image.BOX)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: icon.py OUTDIR [SIZE...]")
    outdir = sys.argv[1]
    sizes = [int(s) for s in sys.argv[2:]] or SIZES
    os.makedirs(outdir, exist_ok=True)
    for size in sizes:
        img = draw_small() if size == 16 else draw_vector(size)
        img.save(os.path.join(outdir, "tvtutor-%d.png" % size))


if __name__ == "__main__":
    main()
