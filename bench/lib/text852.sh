# The 200 MB code page 852 source and the timer shared by the whole-process benchmarks;
# sourced with WORK, SRC, OUT and SIZE set.

# make_source: $SRC becomes $SIZE bytes of Polish prose in code page 852 (a paragraph
# repeated), read once so that it stands in the page cache.
make_source() {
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
}

now() { date +%s%N; }
# best_of COMMAND: runs the command five times ($OUT removed before each run) and prints
# the best wall time in nanoseconds.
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
