#!/bin/sh
# CPU used by TVTUTOR idling at its main menu for 10 s in a real SDL window (under Xvfb).
# Prints the share of one core. Usage: bench/idle_cpu.sh BUILD_DIR
set -e
BUILD=$(cd "${1:-build}" && pwd)
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }
DISP=:$(( 50 + $$ % 40 ))
Xvfb $DISP -screen 0 1600x1200x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null' EXIT
sleep 1
cd "$BUILD/package"
DISPLAY=$DISP TVT_AUDIO=0 ./TVTUTOR /Q >/dev/null 2>&1 &
PID=$!
sleep 2
ticks=$(getconf CLK_TCK)
t0=$(awk '{print $14 + $15}' /proc/$PID/stat)
sleep 10
t1=$(awk '{print $14 + $15}' /proc/$PID/stat)
kill $PID 2>/dev/null || true
wait $PID 2>/dev/null || true
awk -v a="$t0" -v b="$t1" -v hz="$ticks" 'BEGIN { printf "TVTUTOR idle at the main menu: %.2f %% of one core over 10 s\n", (b - a) / hz / 10 * 100 }'
