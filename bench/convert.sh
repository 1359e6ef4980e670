#!/bin/sh
# Whole-process timing: a 200 MB code page 852 text converted into ISO 8859-2 by
# TEKSLAD's conversion (bench_convert_driver), by iconv, and copied by cat, each writing a
# new file in /tmp. Best of five runs each, with the source in the page cache.
#   sh bench/convert.sh BUILD_DIR
set -e
BUILD=${1:-build}
cmake --build "$BUILD" --target bench_convert_driver >/dev/null
DRIVER="$BUILD/bench/bench_convert_driver"
WORK=$(mktemp -d /tmp/tekslad_convert.XXXXXX)
trap 'rm -rf "$WORK"' EXIT INT TERM
SRC="$WORK/source.852"
OUT="$WORK/target.ISO"
SIZE=$((200 * 1024 * 1024))

. "$(dirname "$0")/lib/text852.sh"
make_source

T_DRIVER=$(best_of "\"$DRIVER\" \"$SRC\" \"$OUT\" 6 10")
cp "$OUT" "$WORK/ours"
T_ICONV=$(best_of "iconv -f CP852 -t ISO-8859-2 \"$SRC\" > \"$OUT\"")
if ! cmp -s "$OUT" "$WORK/ours"; then
  echo "convert: our output differs from iconv's" >&2
  exit 1
fi
rm -f "$WORK/ours"
T_CAT=$(best_of "cat \"$SRC\" > \"$OUT\"")

awk -v d="$T_DRIVER" -v i="$T_ICONV" -v c="$T_CAT" -v mb=200 'BEGIN {
  printf "%-28s %9s %10s\n", "200 MB CP852 -> ISO 8859-2", "seconds", "MB/s"
  printf "%-28s %9.3f %10.0f\n", "bench_convert_driver", d / 1e9, mb / (d / 1e9)
  printf "%-28s %9.3f %10.0f\n", "iconv", i / 1e9, mb / (i / 1e9)
  printf "%-28s %9.3f %10.0f\n", "cat (copy only)", c / 1e9, mb / (c / 1e9)
  printf "ratio driver/iconv %.2f (target <= 1.00), driver/cat %.2f (target <= 1.50)\n", d / i, d / c
}'
