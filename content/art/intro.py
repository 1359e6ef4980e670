#!/usr/bin/python3
"""Draws art/intro.png, the picture of TV.SCR (the intro): a television set on a cabinet
in a dim room. The intro writes its sparkles, its colour gradient and the letters "TV"
into the rectangle (100,27)-(209,94), so that rectangle is the set's screen, and the
maker's name at (152,131) in colour 255, so a dark nameplate lies there.

The palette is the intro's too: entries 1..136 are a rainbow, so the gradient the intro
draws with the even entries 2..136 runs through all hues, and the sparkles (1..254) are
bright; the scene uses only entries 137..254; 255 is white. Every colour is a 6-bit value,
so `tvtool image scr build` keeps palette and indices exactly. Uses python3-pil; run it
again after a change and commit both files."""
import colorsys
import os
from PIL import Image, ImageDraw


def to8(v6):
    return (v6 << 2) | (v6 >> 4)


palette = [(0, 0, 0)] * 256
for i in range(1, 137):                      # the rainbow
    r, g, b = colorsys.hsv_to_rgb((i - 1) / 136.0 * 0.83, 0.85, 1.0)
    palette[i] = (round(r * 63), round(g * 63), round(b * 63))
WALL = 137                                   # 137..168: the wall, dark blue to blue-grey
for k in range(32):
    palette[WALL + k] = (4 + k // 3, 6 + k // 2, 14 + k)
WOOD = 170                                   # 170..185: wood, dark to light
for k in range(16):
    palette[WOOD + k] = (18 + 2 * k, 10 + k, 4 + k // 2)
GREY = 190                                   # 190..205: greys
for k in range(16):
    palette[GREY + k] = (8 + 3 * k, 8 + 3 * k, 9 + 3 * k)
FLOOR = 210                                  # 210..225: the floor
for k in range(16):
    palette[FLOOR + k] = (14 + k, 9 + k // 2, 6 + k // 3)
GLASS = 230
palette[GLASS] = (3, 5, 6)
GLOW = 231
palette[GLOW] = (10, 14, 18)
palette[255] = (63, 63, 63)

img = Image.new('P', (320, 200), WALL)
img.putpalette([to8(c) for rgb in palette for c in rgb])
d = ImageDraw.Draw(img)

# The wall brightens downwards; the floor from row 168.
for y in range(168):
    d.line([(0, y), (319, y)], fill=WALL + min(31, y * 32 // 168))
for y in range(168, 200):
    d.line([(0, y), (319, y)], fill=FLOOR + min(15, (y - 168) // 2))

# A soft glow of the screen on the wall behind the set.
d.ellipse([60, 0, 250, 120], outline=WALL + 31)

# The cabinet it stands on.
d.rectangle([70, 156, 250, 172], fill=WOOD + 6, outline=WOOD + 2)
d.line([(72, 158), (248, 158)], fill=WOOD + 12)
d.rectangle([80, 172, 90, 190], fill=WOOD + 3)
d.rectangle([230, 172, 240, 190], fill=WOOD + 3)

# The set: wooden case, grey bezel, the screen rectangle (100,27)-(209,94).
d.rounded_rectangle([84, 14, 236, 152], radius=10, fill=WOOD + 8, outline=WOOD + 1)
d.rounded_rectangle([88, 18, 232, 148], radius=8, outline=WOOD + 13)
d.rounded_rectangle([94, 22, 215, 100], radius=6, fill=GREY + 4, outline=GREY + 12)
d.rectangle([100, 27, 209, 94], fill=GLASS)
d.line([(102, 29), (130, 29)], fill=GLOW)
d.line([(102, 29), (102, 45)], fill=GLOW)

# Knobs on the right.
for cy in (36, 60, 84):
    d.ellipse([219, cy - 6, 231, cy + 6], fill=GREY + 9, outline=GREY + 2)
    d.line([(225, cy), (225, cy - 5)], fill=GREY + 15)

# Speaker slots and the nameplate for the maker's name (drawn by the intro at (152,131)).
for x in range(98, 146, 4):
    d.line([(x, 110), (x, 144)], fill=WOOD + 2)
d.rectangle([148, 127, 235, 148], fill=0, outline=WOOD + 14)

# The antenna.
d.line([(160, 14), (130, 0)], fill=GREY + 14)
d.line([(160, 14), (196, 0)], fill=GREY + 14)
d.ellipse([154, 9, 166, 17], fill=GREY + 6)

out = os.path.join(os.path.dirname(__file__), 'intro.png')
img.save(out)
