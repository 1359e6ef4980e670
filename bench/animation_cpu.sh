#!/bin/sh
# CPU used by TVTUTOR's animations in a real SDL window (under Xvfb), as shares of one core:
# the intro's sparkles (the first 5 s after the start) and a lesson page typed letter by
# letter at the slowest speed (5 s), beside the idle main menu (5 s).
# Usage: bench/animation_cpu.sh BUILD_DIR
set -e
BUILD=$(cd "${1:-build}" && pwd)
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool missing: skipped"; exit 0; }
done
DISP=:$(( 50 + $$ % 40 ))
Xvfb $DISP -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null' EXIT
sleep 1
export DISPLAY=$DISP
cd "$BUILD/package"
ticks=$(getconf CLK_TCK)
cpu() {  # cpu PID SECONDS LABEL
  t0=$(awk '{print $14 + $15}' /proc/$1/stat)
  sleep "$2"
  t1=$(awk '{print $14 + $15}' /proc/$1/stat)
  awk -v a="$t0" -v b="$t1" -v hz="$ticks" -v s="$2" -v l="$3" \
    'BEGIN { printf "%-34s %6.1f %% of one core\n", l, (b - a) / hz / s * 100 }'
}

TVT_AUDIO=0 ./TVTUTOR >/dev/null 2>&1 &
PID=$!
sleep 0.3
cpu $PID 5 "TVTUTOR intro (sparkles)"
kill $PID; wait $PID 2>/dev/null || true

TVT_AUDIO=0 ./TVTUTOR /Q >/dev/null 2>&1 &
PID=$!
WID=$(timeout 15 xdotool search --sync --onlyvisible --pid $PID | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1
cpu $PID 5 "TVTUTOR idle at the main menu"
S=$(( WIDTH / 640 ))
at() { xdotool mousemove $((X + $1 * S)) $((Y + $2 * S)) click 1; sleep 1; }
at 380 390                          # the options
for i in 1 2 3 4 5 6 7 8 9 10 11 12; do xdotool key Left; done
xdotool key Return; sleep 0.5       # text speed 1: a letter each 55 ms
at 125 360                          # NAUKA
at 75 55                            # the introduction: its first page is typed
sleep 1
cpu $PID 5 "TVTUTOR typing a page (speed 1)"
kill $PID; wait $PID 2>/dev/null || true
