#!/bin/sh
# After a program started from a lesson closes its window, TVTUTOR's window has the keyboard
# again, also on a display without a window manager. TVTUTOR runs in a real window on a
# virtual X display; the frozen sample lesson's page 4 starts the test card (PATRUN, then
# PATTERN2 in a window of its own), a key ends the card, and the keyboard focus must be
# TVTUTOR's window.
#   focus.sh PACKAGE_DIR TEST_CONTENT_DIR
# Exit status: 0 focus back, 1 not, 77 a tool is missing.
set -u
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK=$(mktemp -d /tmp/tvt_focus_XXXXXX)
cp -r "$1"/* "$WORK"/ && cp "$2"/* "$WORK"/
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
i=0
while [ ! -s "$WORK/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
export DISPLAY=":$(cat "$WORK/display")"
# TVTUTOR goes before the display: SIGTERM (SDL makes it a quit event), SIGKILL if it has
# not ended 10 s later.
cleanup() {
  if [ -n "${APP:-}" ]; then
    kill "$APP" 2>/dev/null
    i=0
    while kill -0 "$APP" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -KILL "$APP" 2>/dev/null
  fi
  pkill -f "$WORK/PATTERN2" 2>/dev/null
  kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
(cd "$WORK" && TVT_VIDEO=sdl TVT_SCALE=1 TVT_AUDIO=0 exec ./TVTUTOR /Q) >"$WORK/log" 2>&1 &
APP=$!
WID=$(timeout 15 xdotool search --sync --onlyvisible --pid $APP 2>/dev/null | head -n 1)
[ -n "$WID" ] || { echo "FAIL: no TVTUTOR window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$WID")"
at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 1; }
at 125 360   # NAUKA
at 75 55     # WSTĘP
xdotool key Next; sleep 0.7
xdotool key Next; sleep 0.7
xdotool key Next; sleep 2     # page 4 starts the test card
card=""
i=0
while [ -z "$card" ] && [ $i -lt 50 ]; do
  card=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -v "^$WID\$" | head -n 1)
  sleep 0.2; i=$((i + 1))
done
[ -n "$card" ] || { echo "FAIL: the test card's window never showed"; exit 1; }
xdotool windowfocus "$card" 2>/dev/null; sleep 0.3
xdotool key x                 # any key ends the card
i=0
while xdotool search --onlyvisible --name . 2>/dev/null | grep -q "^$card\$" && [ $i -lt 50 ]; do
  sleep 0.2; i=$((i + 1))
done
sleep 0.5
focus=$(xdotool getwindowfocus 2>/dev/null)
[ "$focus" = "$WID" ] || { echo "FAIL: the keyboard focus is $focus, not TVTUTOR's window $WID"; exit 1; }
echo "focus back"
