#!/bin/sh
# Whole-process timing of TEKSLAD's command line on a 200 MB code page 852 text, side by
# side in one run: into UTF-8 against iconv and cat, into ISO 8859-2 against cat, and
# the detection of the file's standard. Each command writes a new file in /tmp; best of
# five runs each, with the source in the page cache.
#   sh bench/cli.sh BUILD_DIR
set -e
BUILD=${1:-build}
cmake --build "$BUILD" --target tekslad >/dev/null
TEKSLAD="$BUILD/textconv/TEKSLAD"
WORK=$(mktemp -d /tmp/tekslad_cli.XXXXXX)
trap 'rm -rf "$WORK"' EXIT INT TERM
SRC="$WORK/source.852"
OUT="$WORK/target"
SIZE=$((200 * 1024 * 1024))

. "$(dirname "$0")/lib/text852.sh"
make_source

T_UTF8=$(best_of "\"$TEKSLAD\" --convert 852 utf8 \"$SRC\" -o \"$OUT\"")
cp "$OUT" "$WORK/ours"
T_ICONV=$(best_of "iconv -f CP852 -t UTF-8 \"$SRC\" > \"$OUT\"")
if ! cmp -s "$OUT" "$WORK/ours"; then
  echo "cli: our UTF-8 differs from iconv's" >&2
  exit 1
fi
rm -f "$WORK/ours"
T_ISO=$(best_of "\"$TEKSLAD\" --convert 852 iso2 \"$SRC\" -o \"$OUT\"")
T_CAT=$(best_of "cat \"$SRC\" > \"$OUT\"")
# cat copies inside the kernel (copy_file_range); dd copies through a buffer of the size
# TEKSLAD reads and writes, as any program that changes the bytes must.
T_DD=$(best_of "dd if=\"$SRC\" of=\"$OUT\" bs=256K status=none")
T_DETECT=$(best_of "\"$TEKSLAD\" --detect \"$SRC\" > \"$OUT\"")
grep -q "	852	" "$OUT" || { echo "cli: the source was not recognised as 852" >&2; exit 1; }

awk -v u="$T_UTF8" -v i="$T_ICONV" -v s="$T_ISO" -v c="$T_CAT" -v dd="$T_DD" -v d="$T_DETECT" -v mb=200 'BEGIN {
  printf "%-40s %9s %10s\n", "200 MB code page 852 text", "seconds", "MB/s"
  printf "%-40s %9.3f %10.0f\n", "TEKSLAD --convert 852 utf8", u / 1e9, mb / (u / 1e9)
  printf "%-40s %9.3f %10.0f\n", "iconv -f CP852 -t UTF-8", i / 1e9, mb / (i / 1e9)
  printf "%-40s %9.3f %10.0f\n", "TEKSLAD --convert 852 iso2", s / 1e9, mb / (s / 1e9)
  printf "%-40s %9.3f %10.0f\n", "cat (copy only)", c / 1e9, mb / (c / 1e9)
  printf "%-40s %9.3f %10.0f\n", "dd bs=256K (copy through a buffer)", dd / 1e9, mb / (dd / 1e9)
  printf "%-40s %9.3f\n", "TEKSLAD --detect", d / 1e9
  printf "utf8: iconv/ours %.2f (target >= 4), ours/cat %.2f (target <= 2)\n", i / u, u / c
  printf "iso2: ours/cat %.2f (target <= 1.2), ours/dd %.2f; detection %.1f ms (target < 50)\n", s / c, s / dd, d / 1e6
}'
