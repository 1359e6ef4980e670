#!/bin/sh
# Whole-process time of PCXSHOW (headless, decode and show, one key) against ImageMagick's
# `convert FILE rgb:/dev/null` on the same two files: 640x480 with 16 colours and 320x200
# with 256 colours. Usage: bench/pcxshow.sh BUILD_DIR
set -e
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d /tmp/tvt-bench-pcx-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
WORD=$(sed -n 's/^TVT_LAUNCH_WORD:STRING=//p' "$BUILD/CMakeCache.txt")
cp "$SRC/tests/data/pcx/pil_8bit.pcx" "$WORK/VGA256.PCX"
# A 640x480 16-colour picture: ImageMagick's 16-colour palette output, turned into four
# planes by the test writer's layout (written here by a few lines of Python).
/usr/bin/python3 - "$WORK/VGA16.PCX" <<'PYEOF'
import sys, struct
w, h, bpl = 640, 480, 80
hdr = bytearray(128)
hdr[0:4] = bytes([10, 5, 1, 1]); struct.pack_into("<4H", hdr, 4, 0, 0, w - 1, h - 1)
for i in range(16): hdr[16 + 3 * i:19 + 3 * i] = bytes([(i * 85) % 256, (i * 51) % 256, (i * 17) % 256])
hdr[65] = 4; struct.pack_into("<H", hdr, 66, bpl)
out = bytearray(hdr)
for y in range(h):
    line = bytearray()
    for p in range(4):
        for k in range(bpl):
            b = 0
            for j in range(8):
                x = 8 * k + j
                c = ((x // 11) ^ (y // 9) ^ (x * y % 7)) & 15
                b |= ((c >> p) & 1) << (7 - j)
            line.append(b)
    i = 0
    while i < len(line):
        n = 1
        while i + n < len(line) and line[i + n] == line[i] and n < 63: n += 1
        if n > 1 or line[i] >= 0xC0: out.append(0xC0 | n)
        out.append(line[i]); i += n
open(sys.argv[1], "wb").write(out)
PYEOF
cd "$WORK"
printf 'wait 1\nkey Esc\n' > key.txt
CONVERT=convert
[ -x /usr/bin/convert ] && CONVERT=/usr/bin/convert
N=20
time_us() {  # command... -> mean microseconds per run
  start=$(date +%s%N); i=0
  while [ $i -lt $N ]; do "$@" >/dev/null 2>&1; i=$((i + 1)); done
  end=$(date +%s%N); echo $(( (end - start) / N / 1000 ))
}
printf '%-12s %14s %14s %8s\n' file "PCXSHOW us" "convert us" ratio
for f in VGA16.PCX VGA256.PCX; do
  # The settings go in the environment beforehand, so that both sides are one exec a run.
  a=$(export TVT_VIDEO=headless TVT_INPUT=key.txt; time_us "$BUILD/package/PCXSHOW" "$f" "$WORD")
  b=$(time_us "$CONVERT" "$f" rgb:/dev/null)
  printf '%-12s %14s %14s %7sx\n' "$f" "$a" "$b" "$(awk "BEGIN{printf \"%.1f\", $b/$a}")"
done
