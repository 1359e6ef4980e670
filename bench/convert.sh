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

# A paragraph of Polish prose in code page 852, repeated up to 200 MB.
cat > "$WORK/para.txt" <<'TEXT'
Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig. Źródło sygnału
telewizyjnego doprowadzone jest do głowicy w.cz., gdzie następuje wzmocnienie
i przemiana częstotliwości; dalej sygnał pośredniej częstotliwości trafia do
wzmacniacza p.cz. i detektora wizji. ŻÓŁW, ĄĘ, ŚĆ, ŃŹ: wielkie litery też są.
Odbiornik zawiera układy odchylania poziomego i pionowego, separator impulsów
synchronizacji oraz tor fonii z detektorem FM (6,5 MHz) i wzmacniaczem m.cz.
TEXT
sed 's/$/\r/' "$WORK/para.txt" | iconv -f UTF-8 -t CP852 > "$WORK/block"
while [ "$(stat -c %s "$WORK/block")" -lt "$SIZE" ]; do
  cat "$WORK/block" "$WORK/block" > "$WORK/block2" && mv "$WORK/block2" "$WORK/block"
done
head -c "$SIZE" "$WORK/block" > "$SRC"
rm -f "$WORK/block" "$WORK/para.txt"
cat "$SRC" > /dev/null

now() { date +%s%N; }
# best_of NAME COMMAND...: runs the command five times (target removed before each run)
# and prints the best wall time in seconds.
best_of() {
  best=""
  for i in 1 2 3 4 5; do
    rm -f "$OUT"
    t0=$(now)
    sh -c "$1"
    t1=$(now)
    t=$((t1 - t0))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}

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
