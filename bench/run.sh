#!/bin/sh
# Runs every benchmark binary of a build directory, then the whole-process comparisons.
set -e
BUILD=${1:-build}
for b in "$BUILD"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
for s in bench/*.sh; do
  [ "$(basename "$s")" = run.sh ] && continue
  echo "== $s"
  sh "$s" "$BUILD"
done
