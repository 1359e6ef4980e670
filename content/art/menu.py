#!/usr/bin/python3
"""Draws menu.png, the art of TV.MNU: the lower part of the title screen, screen rows
300..479, behind the five main-menu buttons. Run it again after a change and commit both
files; the build turns menu.png into TV.MNU (tvtool image mnu build).

Uses python3-pil. Every pixel is one of the 16 standard colours, so the conversion to
TV.MNU is exact."""
import os
from PIL import Image, ImageDraw

from ega import *  # noqa: F401,F403 (the colour names)
TOP = 300  # the image starts at screen row 300

img = Image.new('P', (640, 180), LIGHTBLUE)
img.putpalette(PALETTE)
d = ImageDraw.Draw(img)


def at(x1, y1, x2, y2):
    """Screen coordinates to image coordinates."""
    return [x1, y1 - TOP, x2, y2 - TOP]


def panel(x1, y1, x2, y2):
    """A sunken panel: dark upper-left edge, light lower-right edge, blue inside."""
    d.rectangle(at(x1, y1, x2, y2), fill=BLUE)
    d.line(at(x1, y1, x2, y1), fill=BLACK)
    d.line(at(x1, y1, x1, y2), fill=BLACK)
    d.line(at(x1 + 1, y1 + 1, x2 - 1, y1 + 1), fill=DARKGREY)
    d.line(at(x1 + 1, y1 + 1, x1 + 1, y2 - 1), fill=DARKGREY)
    d.line(at(x1, y2, x2, y2), fill=WHITE)
    d.line(at(x2, y1, x2, y2), fill=WHITE)
    d.line(at(x1 + 1, y2 - 1, x2 - 1, y2 - 1), fill=LIGHTCYAN)
    d.line(at(x2 - 1, y1 + 1, x2 - 1, y2 - 1), fill=LIGHTCYAN)


# A rule under the title picture, then the two panels behind the buttons:
# NAUKA (50,340)-(200,380), TEST (50,410)-(200,450), and the picture buttons
# (350,350)-(410,430), (440,350)-(500,430), (530,350)-(590,430).
d.line(at(16, 306, 623, 306), fill=BLUE)
d.line(at(16, 307, 623, 307), fill=WHITE)
panel(30, 322, 220, 468)
panel(334, 334, 606, 446)

# Grooves that join the two NAUKA/TEST buttons and the picture buttons to their panel.
for y in (360, 430):
    d.line(at(36, y, 44, y), fill=LIGHTBLUE)
    d.line(at(206, y, 214, y), fill=LIGHTBLUE)
d.line(at(340, 440, 600, 440), fill=LIGHTBLUE)

# In the free middle: a receiver's input stage drawn as a circuit, in dark blue:
# antenna, tuned circuit (coil and capacitor), and a triode valve.
C = BLUE
# antenna mast and its arms
d.line(at(252, 318, 252, 350), fill=C)
d.line(at(242, 318, 252, 328), fill=C)
d.line(at(262, 318, 252, 328), fill=C)
# coil: four bumps down the wire
d.line(at(252, 350, 252, 356), fill=C)
for k in range(4):
    y = 356 + 10 * k
    d.arc(at(247, y, 257, y + 10), 270, 90, fill=C)
d.line(at(252, 396, 252, 440), fill=C)
# capacitor beside the coil
d.line(at(252, 352, 280, 352), fill=C)
d.line(at(252, 400, 280, 400), fill=C)
d.line(at(280, 352, 280, 370), fill=C)
d.line(at(280, 382, 280, 400), fill=C)
d.line(at(272, 370, 288, 370), fill=C)
d.line(at(272, 374, 288, 374), fill=C)
d.line(at(272, 378, 288, 378), fill=WHITE)   # the trimmer's arrow, white to catch the eye
d.line(at(286, 366, 276, 382), fill=C)
d.line(at(280, 378, 280, 382), fill=C)
# to the grid of the valve
d.line(at(280, 352, 300, 352), fill=C)
d.line(at(300, 352, 300, 376), fill=C)
# triode: envelope, grid (dashed), anode, cathode
d.ellipse(at(288, 364, 324, 400), outline=C)
for x in range(296, 318, 4):
    d.line(at(x, 382, x + 1, 382), fill=C)
d.line(at(298, 372, 314, 372), fill=C)
d.line(at(306, 372, 306, 364), fill=C)
d.line(at(306, 364, 306, 336), fill=C)
d.line(at(298, 392, 314, 392), fill=C)
d.line(at(298, 392, 298, 396), fill=C)
d.line(at(314, 392, 314, 396), fill=C)
d.line(at(306, 400, 306, 440), fill=C)
# earth
d.line(at(252, 440, 306, 440), fill=C)
d.line(at(270, 440, 270, 446), fill=C)
d.line(at(262, 446, 278, 446), fill=C)
d.line(at(265, 449, 275, 449), fill=C)
d.line(at(268, 452, 272, 452), fill=C)
# anode output with a small signal arrow
d.line(at(306, 336, 322, 336), fill=C)
d.polygon([(322, 333 - TOP), (327, 336 - TOP), (322, 339 - TOP)], fill=C)

# The white outline of the whole screen: left and right columns and the bottom row.
d.line([0, 0, 0, 179], fill=WHITE)
d.line([639, 0, 639, 179], fill=WHITE)
d.line([0, 179, 639, 179], fill=WHITE)

img.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'menu.png'), optimize=True)
