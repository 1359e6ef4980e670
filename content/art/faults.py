#!/usr/bin/python3
"""Draws the fault pictures of the lesson on receiver faults (USZKODZ): a clean test scene
(grid, large circle, eight colour bars, grey steps) on the screen of a receiver, and the same
scene as each fault distorts it. Saves scripts/pcx/USZ*.png; the build turns each into
USZ*.PCX, which the lesson shows with PCXSHOW. Run it again after a change and commit all the
files.

Uses python3-pil. Every pixel is one of the 16 standard colours."""
import os
import random
from PIL import Image, ImageDraw, ImageFont

from ega import *  # noqa: F401,F403 (the colour names)

# The screen inside the cabinet: 576 × 432 px, 4:3.
SX, SY, SW, SH = 32, 36, 576, 432
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scripts', 'pcx')
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'


def new(colour=BLACK, size=(SW, SH)):
    img = Image.new('P', size, colour)
    img.putpalette(PALETTE)
    return img


# Colour bars in the order of falling luminance, and their luminance Y = 0,299 R + 0,587 G + 0,114 B.
BARS = [WHITE, YELLOW, LIGHTCYAN, LIGHTGREEN, LIGHTMAGENTA, LIGHTRED, LIGHTBLUE, BLACK]
BAR_Y = [1.0, 0.886, 0.701, 0.587, 0.413, 0.299, 0.114, 0.0]


def lines_layer():
    """The white lines of the card (grid, circle, centre cross) as a 0/1 mask."""
    m = Image.new('1', (SW, SH), 0)
    d = ImageDraw.Draw(m)
    for x in range(0, SW + 1, 48):
        d.line([(x, 0), (x, SH)], fill=1, width=2)
    for y in range(0, SH + 1, 48):
        d.line([(0, y), (SW, y)], fill=1, width=2)
    cx, cy, r = SW // 2, SH // 2, 200
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=1, width=3)
    return m


def scene():
    """The clean test picture, screen size."""
    img = new(GREY)
    d = ImageDraw.Draw(img)
    cx, cy, r = SW // 2, SH // 2, 200
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=DARKGREY)
    # eight colour bars, 40 px each, across the circle
    for i, c in enumerate(BARS):
        d.rectangle([cx - 160 + 40 * i, cy - 110, cx - 121 + 40 * i, cy + 10], fill=c)
    # grey steps: black, dark grey, light grey, white
    for i, c in enumerate((BLACK, DARKGREY, GREY, WHITE)):
        d.rectangle([cx - 160 + 80 * i, cy + 20, cx - 81 + 80 * i, cy + 80], fill=c)
    # a black field with a white bar (sharp edges show ghosts and smearing)
    d.rectangle([cx - 160, cy + 90, cx + 159, cy + 140], fill=BLACK)
    d.rectangle([cx - 40, cy + 98, cx - 10, cy + 132], fill=WHITE)
    # white lines on top
    img.paste(WHITE, (0, 0), lines_layer())
    d.rectangle([cx - 160, cy - 110, cx + 159, cy + 140], outline=WHITE)
    return img


def cabinet(screen, title):
    """Puts the screen picture into the cabinet with a title line above it."""
    img = new(BROWN, (640, 480))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 639, 479], outline=YELLOW)
    d.rounded_rectangle([SX - 8, SY - 8, SX + SW + 7, SY + SH + 7], radius=18, fill=DARKGREY)
    mask = Image.new('1', (SW, SH), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, SW - 1, SH - 1], radius=14, fill=1)
    img.paste(screen, (SX, SY), mask)
    font = ImageFont.truetype(FONT, 17)
    w = d.textlength(title, font=font)
    d.text(((640 - w) / 2, 6), title, fill=WHITE, font=font)
    return img


def save(img, name):
    assert len(name) <= 8 and name.upper() == name
    img.save(os.path.join(OUT, name + '.png'))


REF = scene()


def no_field_deflection():
    # every line is written on the same place: one bright line across the middle
    s = new(BLACK)
    d = ImageDraw.Draw(s)
    d.rectangle([0, SH // 2 - 1, SW - 1, SH // 2 + 1], fill=WHITE)
    d.line([(0, SH // 2 - 2), (SW - 1, SH // 2 - 2)], fill=GREY)
    d.line([(0, SH // 2 + 2), (SW - 1, SH // 2 + 2)], fill=GREY)
    return s


def no_line_deflection():
    s = new(BLACK)
    d = ImageDraw.Draw(s)
    d.rectangle([SW // 2 - 1, 0, SW // 2 + 1, SH - 1], fill=WHITE)
    d.line([(SW // 2 - 2, 0), (SW // 2 - 2, SH - 1)], fill=GREY)
    d.line([(SW // 2 + 2, 0), (SW // 2 + 2, SH - 1)], fill=GREY)
    return s


def line_sync_lost():
    # the line oscillator runs a little off 15 625 Hz: each line starts a bit later than the
    # one before, the picture tears into slanting bars with the black line blanking among them
    period = SW + 70                     # one line of the signal: picture plus blanking
    src = new(BLACK, (period, SH))
    src.paste(REF, (0, 0))
    s = new(BLACK)
    sp, dp = src.load(), s.load()
    for y in range(SH):
        off = int(y * 4.3)
        for x in range(SW):
            dp[x, y] = sp[(x + off) % period, y]
    return s


def field_sync_lost():
    # the picture rolls: its lower part is seen at the top, the black field blanking bar between
    bar = 34
    s = new(BLACK)
    shift = 150
    s.paste(REF.crop((0, SH - shift, SW, SH)), (0, 0))
    s.paste(REF.crop((0, 0, SW, SH - shift - bar)), (0, shift + bar))
    return s


def no_colour():
    # only the luminance is left: each colour becomes its grey, dithered from the four greys
    greys = [(0.0, BLACK), (1 / 3, DARKGREY), (2 / 3, GREY), (1.0, WHITE)]
    bayer = [[0, 2], [3, 1]]
    s = new(BLACK)
    sp, dp = REF.load(), s.load()
    for y in range(SH):
        for x in range(SW):
            r, g, b = RGB[sp[x, y]]
            lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255
            k = min(int(lum * 3), 2)
            frac = lum * 3 - k
            thr = (bayer[y % 2][x % 2] + 0.5) / 4
            dp[x, y] = greys[k + 1][1] if frac > thr else greys[k][1]
    return s


def misconvergence():
    # the three beams do not meet: red and blue images of the white lines lie beside the green
    # one, the further from the centre the wider apart
    lines = lines_layer()
    s = REF.copy()
    dp, lp = s.load(), lines.load()
    cx, cy = SW // 2, SH // 2
    combo = {(1, 1, 1): WHITE, (1, 0, 0): LIGHTRED, (0, 1, 0): LIGHTGREEN, (0, 0, 1): LIGHTBLUE,
             (1, 1, 0): YELLOW, (0, 1, 1): LIGHTCYAN, (1, 0, 1): LIGHTMAGENTA}

    def at(x, y):
        return 1 if 0 <= x < SW and 0 <= y < SH and lp[x, y] else 0
    for y in range(SH):
        for x in range(SW):
            dx = 3 + int(7 * abs(x - cx) / cx)
            dy = 1 + int(4 * abs(y - cy) / cy)
            rgb = (at(x - dx, y - dy), at(x, y), at(x + dx, y + dy))
            if rgb in combo:
                dp[x, y] = combo[rgb]
            elif lp[x, y]:
                dp[x, y] = GREY
    return s


def snow():
    # a weak signal: the picture is faint and covered with the noise of the first stage
    rnd = random.Random(1995)
    faint = {WHITE: GREY, YELLOW: BROWN, LIGHTCYAN: CYAN, LIGHTGREEN: GREEN,
             LIGHTMAGENTA: MAGENTA, LIGHTRED: RED, LIGHTBLUE: BLUE, GREY: DARKGREY,
             DARKGREY: DARKGREY, BLACK: BLACK}
    s = new(BLACK)
    sp, dp = REF.load(), s.load()
    for y in range(SH):
        for x in range(SW):
            v = rnd.random()
            if v < 0.22:
                dp[x, y] = WHITE
            elif v < 0.36:
                dp[x, y] = GREY
            elif v < 0.50:
                dp[x, y] = BLACK
            else:
                dp[x, y] = faint.get(sp[x, y], DARKGREY)
    return s


def ghost():
    # a reflected signal 3 µs late: a weaker copy of the picture 3/52 of the width to the right;
    # the weaker copy is dithered in: one pixel in three shows the late signal
    delay = round(3 * SW / 52)
    s = REF.copy()
    sp, dp = REF.load(), s.load()
    for y in range(SH):
        for x in range(delay, SW):
            late = sp[x - delay, y]
            if late != sp[x, y] and (x + 2 * y) % 3 == 0:
                dp[x, y] = late
    return s


PICTURES = [
    ('USZWZOR', 'Obraz kontrolny: siatka, koło, pasy barwne, szarości', lambda: REF),
    ('USZPOZ', 'Brak odchylania pionowego: pozioma kreska', no_field_deflection),
    ('USZPION', 'Brak prądu cewek poziomych: pionowa kreska', no_line_deflection),
    ('USZSYNP', 'Zanik synchronizacji poziomej: ukośne pasy', line_sync_lost),
    ('USZSYNV', 'Zanik synchronizacji pionowej: obraz płynie', field_sync_lost),
    ('USZBEZB', 'Brak koloru: zostały same szarości', no_colour),
    ('USZZBIE', 'Brak zbieżności: barwne obwódki linii', misconvergence),
    ('USZSNIEG', 'Słaby sygnał: śnieg', snow),
    ('USZDUCH', 'Odbicie sygnału: duch przesunięty w prawo', ghost),
]

if __name__ == '__main__':
    for name, title, make in PICTURES:
        save(cabinet(make(), title), name)
