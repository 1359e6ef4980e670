#!/bin/sh
# The X server goes away under TVTUTOR: the program must end (Xlib ends it), not hang in
# its way out waiting for the dead display. Two rounds: the display goes while the title
# screen waits for input, and while the closing animation draws (Esc on the title screen).
#   display_lost.sh PACKAGE_DIR
# Exit status: 0 ended both times, 1 a round hung or failed, 77 a tool is missing.
set -u
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK=$(mktemp -d /tmp/tvt_lost_XXXXXX)
APP=""
XVFB=""
cleanup() {
  [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

status=0
for round in idle closing; do
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
  XVFB=$!
  i=0
  while [ ! -s "$WORK/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  export DISPLAY=":$(cat "$WORK/display")"
  (cd "$1" && TVT_VIDEO=sdl TVT_SCALE=1 TVT_AUDIO=0 exec ./TVTUTOR /Q) >"$WORK/log" 2>&1 &
  APP=$!
  WID=$(timeout 15 xdotool search --sync --onlyvisible --pid $APP 2>/dev/null | head -n 1)
  [ -n "$WID" ] || { echo "FAIL ($round): no TVTUTOR window"; cat "$WORK/log"; exit 1; }
  sleep 1
  if [ $round = closing ]; then
    xdotool windowfocus "$WID" key Escape 2>/dev/null
    sleep 0.1
  fi
  kill "$XVFB"
  wait "$XVFB" 2>/dev/null
  XVFB=""
  i=0
  while kill -0 "$APP" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  if kill -0 "$APP" 2>/dev/null; then
    echo "FAIL ($round): TVTUTOR still runs 10 s after its display went away"
    kill -KILL "$APP"
    wait "$APP"
    status=1
  else
    wait "$APP"
    echo "$round: TVTUTOR ended with status $?"
  fi
  APP=""
  cat "$WORK/log"
done
exit $status
