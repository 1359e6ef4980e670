#!/usr/bin/python3
"""Draws scripts/pcx/KINESKOP.png, the lesson picture of a colour picture tube in section:
the three electron guns in the neck, the deflection yoke, the funnel, the shadow mask and
the screen with its phosphor stripes. The build turns it into KINESKOP.PCX (tvtool image
pcx build), which a lesson shows with PCXSHOW. Run it again after a change and commit both
files.

Uses python3-pil. Every pixel is one of the 16 standard colours."""
import os
from PIL import Image, ImageDraw

from ega import *  # noqa: F401,F403 (the colour names)

img = Image.new('P', (640, 480), BLUE)
img.putpalette(PALETTE)
d = ImageDraw.Draw(img)

# A frame like the lesson screens'.
d.rectangle([0, 0, 639, 479], outline=WHITE)
d.rectangle([3, 3, 636, 476], outline=LIGHTCYAN)

# The glass: neck, funnel and face plate, in section.
glass = [(70, 215), (200, 215), (300, 110), (520, 70), (545, 70), (545, 410), (520, 410),
         (300, 370), (200, 265), (70, 265)]
d.polygon(glass, fill=DARKGREY, outline=WHITE)
inner = [(76, 221), (203, 221), (304, 117), (516, 78), (538, 78), (538, 402), (516, 402),
         (304, 363), (203, 259), (76, 259)]
d.polygon(inner, fill=BLACK, outline=GREY)

# Phosphor stripes on the screen: red, green, blue in turn.
for i, y in enumerate(range(80, 401, 6)):
    d.rectangle([532, y, 537, y + 5], fill=(LIGHTRED, LIGHTGREEN, LIGHTBLUE)[i % 3])
# The shadow mask just behind the screen.
for y in range(82, 399, 6):
    d.line([(522, y), (522, y + 3)], fill=GREY)

# The three guns in the neck and their beams meeting at the mask.
for k, colour in enumerate((LIGHTRED, LIGHTGREEN, LIGHTBLUE)):
    y = 229 + 11 * k
    d.rectangle([88, y - 3, 150, y + 3], fill=GREY, outline=WHITE)
    d.rectangle([150, y - 2, 160, y + 2], fill=colour)
    d.line([(160, y), (522, 160 + 10 * k)], fill=colour, width=1)
    d.line([(160, y), (522, 300 + 10 * k)], fill=colour, width=1)

# The deflection yoke over the neck's end.
d.polygon([(185, 200), (240, 160), (252, 172), (200, 212)], fill=BROWN, outline=YELLOW)
d.polygon([(185, 280), (240, 320), (252, 308), (200, 268)], fill=BROWN, outline=YELLOW)
# The pins of the socket.
for x in range(56, 71, 4):
    d.line([(x, 228), (x, 252)], fill=YELLOW)
    d.point((x, 226), fill=WHITE)

# Marks and numbers for the lesson's key (drawn as small squares with digits of lines).
def mark(x, y, n):
    d.rectangle([x, y, x + 14, y + 14], fill=YELLOW, outline=BLACK)
    # digit n as strokes of a seven-segment figure
    seg = {1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd"}[n]
    x0, y0 = x + 4, y + 3
    pts = {'a': [(x0, y0), (x0 + 6, y0)], 'b': [(x0 + 6, y0), (x0 + 6, y0 + 4)],
           'c': [(x0 + 6, y0 + 4), (x0 + 6, y0 + 8)], 'd': [(x0, y0 + 8), (x0 + 6, y0 + 8)],
           'e': [(x0, y0 + 4), (x0, y0 + 8)], 'f': [(x0, y0), (x0, y0 + 4)],
           'g': [(x0, y0 + 4), (x0 + 6, y0 + 4)]}
    for s in seg:
        d.line(pts[s], fill=BLACK)

mark(110, 190, 1)   # guns
mark(225, 130, 2)   # yoke
mark(380, 60, 3)    # funnel
mark(500, 420, 4)   # mask
mark(565, 230, 5)   # screen
d.line([(566, 237), (540, 237)], fill=YELLOW)

out = os.path.join(os.path.dirname(__file__), '..', 'scripts', 'pcx', 'KINESKOP.png')
img.save(out)
