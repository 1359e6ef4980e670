#!/bin/sh
# Runs a graphics program twice with the same input script, once headless and once in a
# real SDL window on a virtual X display, and compares every `shot` of the script
# pixel for pixel.
#
#   run.sh [-o OUTDIR] [-C WORKDIR] SCRIPT PROGRAM [ARGS...]
#
#   SCRIPT   an input script of the headless backend (key, type, press, move, release,
#            click, wait, shot); its `shot NAME` lines (plain file names) name the
#            pictures to compare
#   -o       where the pictures go: OUTDIR/headless/NAME, OUTDIR/window/NAME and, for a
#            difference, OUTDIR/diff-NAME (default: a new directory under /tmp)
#   -C       the program's working directory (default: the current one)
# The window runs without sound unless TVT_WINDOW_AUDIO=1; what it prints goes to
# OUTDIR/window.log.
#
# In the window the script is played with xdotool: keys and text through the keyboard,
# pointer commands in window pixels (the window runs at TVT_SCALE=1, so a 640-pixel-wide
# mode maps one to one), `wait` as a real pause, `shot` as a screenshot of the window
# (ImageMagick's import) after the program has had time to show its frame, with the desktop
# pointer moved out of the window so that no pointer picture is in it.
# Exit status: 0 all pictures equal, 1 a difference or a failed run, 77 a tool is missing
# (Xvfb, xdotool, import, compare): the caller reports the test as skipped.
set -u

OUT=""
WORKDIR=$(pwd)
while getopts "o:C:" opt; do
  case $opt in
    o) OUT=$OPTARG ;;
    C) WORKDIR=$OPTARG ;;
    *) exit 1 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 2 ]; then
  echo "usage: $0 [-o OUTDIR] [-C WORKDIR] SCRIPT PROGRAM [ARGS...]" >&2
  exit 1
fi
SCRIPT=$(realpath "$1")
PROGRAM=$(realpath "$2")
shift 2

for tool in Xvfb xdotool import compare; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (packages xvfb, xdotool, imagemagick)"
    exit 77
  fi
done

[ -n "$OUT" ] || OUT=$(mktemp -d /tmp/tvt_window_XXXXXX)
mkdir -p "$OUT/headless" "$OUT/window"
OUT=$(realpath "$OUT")
STEP=0.25     # pause after each command in the window
SETTLE=1.2    # pause before a screenshot (a loaded machine is slow to show a frame)

# The script without comments: a '#' at the start or after a blank starts one.
clean_script() {
  sed -e 's/^#.*//' -e 's/[[:blank:]]#.*//' -e 's/[[:blank:]]*$//' "$SCRIPT" | grep -v '^[[:blank:]]*$'
}

# ---- headless run ------------------------------------------------------------------
clean_script | sed "s|^\([[:blank:]]*[sS][hH][oO][tT][[:blank:]]\{1,\}\)|\1$OUT/headless/|" \
  > "$OUT/headless.script"
(cd "$WORKDIR" && TVT_VIDEO=headless TVT_INPUT="$OUT/headless.script" "$PROGRAM" "$@") \
  > "$OUT/headless.log" 2>&1
echo "headless run: exit status $?"

# ---- window run --------------------------------------------------------------------
# Xvfb picks a free display number itself and tells it through a file descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
XVFB=$!
i=0
while [ ! -s "$OUT/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
n=$(head -n 1 "$OUT/display")
if [ -z "$n" ]; then
  echo "FAIL: Xvfb did not start (see $OUT/xvfb.log)"
  kill $XVFB 2>/dev/null
  exit 1
fi
export DISPLAY=:$n

# The program goes before the display: SIGTERM (SDL makes it a quit event), SIGKILL if it
# has not ended 10 s later.
cleanup() {
  if [ -n "${APP:-}" ]; then
    kill "$APP" 2>/dev/null
    i=0
    while kill -0 "$APP" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -KILL "$APP" 2>/dev/null
  fi
  kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT INT TERM

(cd "$WORKDIR" && TVT_VIDEO=sdl TVT_SCALE=1 TVT_AUDIO=${TVT_WINDOW_AUDIO:-0} exec "$PROGRAM" "$@") \
  > "$OUT/window.log" 2>&1 &
APP=$!
WID=$(timeout 15 xdotool search --sync --onlyvisible --pid $APP 2>/dev/null | head -n 1)
if [ -z "$WID" ]; then
  echo "FAIL: the program's window did not appear (see $OUT/window.log)"
  exit 1
fi
# The desktop pointer starts outside the window (the window is centred on a larger screen),
# where the program draws no pointer picture, as in a headless frame.
xdotool mousemove 0 0 windowfocus "$WID" 2>/dev/null
sleep 0.5

# Script key names to X key names.
keysym() {
  name=$1
  mods=""
  while :; do
    case $(printf %s "$name" | tr 'A-Z' 'a-z') in
      alt+?*) mods="${mods}alt+"; name=${name#*+} ;;
      ctrl+?*) mods="${mods}ctrl+"; name=${name#*+} ;;
      shift+?*) mods="${mods}shift+"; name=${name#*+} ;;
      *) break ;;
    esac
  done
  case $(printf %s "$name" | tr 'A-Z' 'a-z') in
    esc) k=Escape ;; enter) k=Return ;; tab) k=Tab ;; backspace) k=BackSpace ;;
    space) k=space ;; up) k=Up ;; down) k=Down ;; left) k=Left ;; right) k=Right ;;
    pgup) k=Prior ;; pgdn) k=Next ;; home) k=Home ;; end) k=End ;;
    insert) k=Insert ;; delete) k=Delete ;;
    kpplus) k=KP_Add ;; kpminus) k=KP_Subtract ;; kpstar) k=KP_Multiply ;; kpenter) k=KP_Enter ;;
    f[0-9]|f1[0-2]) k=F${name#?} ;;
    0x*) echo "FAIL: key codes ($name) cannot be typed in a window" >&2; return 1 ;;
    ?) k=$(printf %s "$name" | tr 'A-Z' 'a-z') ;;
    *) echo "FAIL: key $name has no X name here" >&2; return 1 ;;
  esac
  printf '%s%s' "$mods" "$k"
}

button() {
  case $(printf %s "${1:-left}" | tr 'A-Z' 'a-z') in
    right) echo 3 ;; middle) echo 2 ;; *) echo 1 ;;
  esac
}

HELD=""
status=0
clean_script > "$OUT/window.script"
while read -r cmd a b c; do
  case $(printf %s "$cmd" | tr 'A-Z' 'a-z') in
    key) k=$(keysym "$a") || { status=1; break; }; xdotool key "$k" ;;
    type)
      rest="$a${b:+ $b}${c:+ $c}"
      xdotool type --delay 40 -- "$rest" ;;
    press) bt=$(button "$c"); xdotool mousemove --window "$WID" "$a" "$b" mousedown "$bt"; HELD="$HELD $bt" ;;
    move) xdotool mousemove --window "$WID" "$a" "$b" ;;
    release) for bt in $HELD; do xdotool mouseup "$bt"; done; HELD="" ;;
    click) bt=$(button "$c"); xdotool mousemove --window "$WID" "$a" "$b" click "$bt" ;;
    wait) sleep "$(awk "BEGIN { print $a / 1000 }")" ;;
    shot)
      # Out of the window for the picture, unless a button is held (a drag goes on).
      [ -z "$HELD" ] && xdotool mousemove 0 0
      sleep $SETTLE
      name="$a${b:+ $b}${c:+ $c}"
      import -window "$WID" "$OUT/window/$name" ;;
  esac
  sleep $STEP
done < "$OUT/window.script"

# The script's last keys end the program; its way out (a closing animation in real time,
# the sanitizers' checks at exit) may take a while on a loaded machine.
i=0
while kill -0 $APP 2>/dev/null && [ $i -lt 150 ]; do sleep 0.1; i=$((i + 1)); done
if kill -0 $APP 2>/dev/null; then
  echo "window run: still running after the script, stopped"
else
  wait $APP
  echo "window run: exit status $?"
fi
APP=""

# ---- comparison --------------------------------------------------------------------
shots=0
for h in "$OUT"/headless/*; do
  [ -e "$h" ] || continue
  name=$(basename "$h")
  shots=$((shots + 1))
  w="$OUT/window/$name"
  if [ ! -e "$w" ]; then
    echo "DIFFERENT $name: no screenshot of the window"
    status=1
    continue
  fi
  diffs=$(compare -metric AE "$h" "$w" "$OUT/diff-$name" 2>&1 >/dev/null)
  if [ "$diffs" = "0" ]; then
    echo "same      $name"
    rm -f "$OUT/diff-$name"
  else
    echo "DIFFERENT $name: $diffs pixels (see $OUT/diff-$name)"
    status=1
  fi
done
if [ $shots -eq 0 ]; then
  echo "FAIL: the headless run wrote no picture (see $OUT/headless.log)"
  status=1
fi
echo "pictures in $OUT"
exit $status
