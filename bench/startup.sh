#!/bin/sh
# Whole-process time of a headless start with /Q to the drawn title screen and out (Esc).
# Usage: bench/startup.sh BUILD_DIR
set -e
BUILD=$(cd "${1:-build}" && pwd)
cd "$BUILD/package"
printf 'key Esc\n' > /tmp/tvt-bench-esc.txt
run() { TVT_VIDEO=headless TVT_INPUT=/tmp/tvt-bench-esc.txt ./TVTUTOR /Q >/dev/null; }
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 "env TVT_VIDEO=headless TVT_INPUT=/tmp/tvt-bench-esc.txt ./TVTUTOR /Q"
else
  run
  n=20
  start=$(date +%s%N)
  i=0
  while [ $i -lt $n ]; do run; i=$((i + 1)); done
  end=$(date +%s%N)
  echo "headless start to the title screen and exit: $(( (end - start) / n / 1000 )) us per run (mean of $n)"
fi
