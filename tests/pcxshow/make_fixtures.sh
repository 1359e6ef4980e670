#!/bin/sh
# Writes the PCX files of the viewer's tests with two independent writers (Pillow and
# ImageMagick), and beside each the picture as that program reads its own file back
# (NAME.png). Run from anywhere; the files land in tests/data/pcx. Needs python3-pil and
# imagemagick (scripts/setup.sh).
set -e
OUT=$(cd "$(dirname "$0")/../data/pcx" && pwd)
PY=/usr/bin/python3
cd "$OUT"
"$PY" - <<'PYEOF'
from PIL import Image, ImageDraw
# 640x200 two-colour: stripes, a ring and a diagonal that ends in odd columns.
im = Image.new("1", (640, 200), 0)
d = ImageDraw.Draw(im)
for x in range(0, 640, 37):
    d.rectangle([x, 0, x + 11, 199], fill=1)
d.ellipse([200, 20, 440, 180], outline=0, width=9)
d.line([0, 199, 639, 0], fill=1, width=3)
im.save("pil_1bit.pcx")
# 320x200 with 256 colours: a hue and brightness field.
rgb = Image.new("RGB", (320, 200))
px = rgb.load()
for y in range(200):
    for x in range(320):
        px[x, y] = ((x * 4) % 256, (y * 5) % 256, ((x + y) * 3) % 256)
rgb.quantize(256).save("pil_8bit.pcx")
for name in ("pil_1bit", "pil_8bit"):
    Image.open(name + ".pcx").convert("RGB").save(name + ".png")
PYEOF
# ImageMagick: a palette picture and a 24-bit one (its two-colour pictures come out as
# 24-bit or 8-bit files, so the two-colour variant is Pillow's).
convert -size 320x200 gradient:red-blue \( -size 320x200 gradient:yellow-black -rotate 90 -resize 320x200! \) \
  -compose multiply -composite -colors 200 -type palette im_8bit.pcx
convert -size 64x40 gradient:red-green -type truecolor im_24bit.pcx
convert im_8bit.pcx -type truecolor PNG24:im_8bit.png
