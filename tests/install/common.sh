# Helpers of the install tests, sourced by install_test.sh and deb_test.sh. Set BUILD
# (the build directory) before sourcing; T is a scratch directory, removed at the end.
set -u
T=$(mktemp -d /tmp/tvt_install_XXXXXX)
chmod 755 "$T"               # other users (the run as nobody) reach the copy inside
trap 'rm -rf "$T"' EXIT
fail=0
failed() { echo "FAIL: $*"; fail=1; }
finish() { [ $fail -eq 0 ] && echo "PASS" || echo "FAILED"; exit $fail; }

# The width and height of a PNG, from its IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

# The title screen of TVTUTOR as `make run` shows it (build/package), the reference for
# the installed copies: reference.png.
TITLE_SCRIPT=$T/title.script
printf 'wait 500\nshot %s\nkey Esc\n' '$SHOT' > "$TITLE_SCRIPT"
title_script() { sed "s|\\\$SHOT|$1|" "$TITLE_SCRIPT" > "$2"; }
make_reference() {
  title_script "$T/reference.png" "$T/reference.script"
  (cd "$BUILD/package" && TVT_VIDEO=headless TVT_INPUT="$T/reference.script" ./TVTUTOR /Q >/dev/null) ||
    failed "build/package/TVTUTOR did not end cleanly"
}

# run_tvtutor COMMAND SHOT [ENV=VALUE...]: the command headless from a directory of no
# importance, the title screen written to SHOT, Esc; the title must equal the reference.
run_tvtutor() {
  cmd=$1 shot=$2
  shift 2
  title_script "$shot" "$shot.script"
  mkdir -p "$T/elsewhere"
  (cd "$T/elsewhere" && env TVT_VIDEO=headless TVT_INPUT="$shot.script" "$@" "$cmd" /Q >/dev/null)
  rc=$?
  [ $rc -eq 0 ] || failed "$cmd /Q ended with $rc"
  cmp -s "$shot" "$T/reference.png" || failed "$cmd: its title screen $shot differs from build/package's"
}

# A Mazovia text file of the line "Zaźń gęślą" (TEKSLAD's default file standard), shown
# as that on a screen of any standard.
mazovia_text() { printf 'Za\246\244 g\221\236l\206\r\n' > "$1"; }

# run_tekslad COMMAND DIR FILE STANDARD [ENV=VALUE...]: TEKSLAD headless in DIR with FILE
# opened (its name in the frame, its line in the window); Alt+2 shows the screen
# standard it settled on, which must be STANDARD; Esc, Alt+Z.
run_tekslad() {
  cmd=$1 dir=$2 file=$3 standard=$4
  shift 4
  printf 'key Alt+2\nshot %s/screen.txt\nkey Esc\nkey Alt+Z\n' "$T" > "$T/tekslad.script"
  rm -f "$T/screen.txt"
  (cd "$dir" && env TVT_VIDEO=headless TVT_INPUT="$T/tekslad.script" "$@" "$cmd" "$file")
  rc=$?
  [ $rc -eq 0 ] || failed "$cmd $file in $dir ended with $rc"
  title=$(printf '%s' "$file" | tr a-z A-Z)
  grep -qF " $title " "$T/screen.txt" 2>/dev/null && grep -qF "│Zaźń gęślą " "$T/screen.txt" ||
    failed "$cmd did not open $file in $dir"
  grep -qF "(•) $standard " "$T/screen.txt" 2>/dev/null ||
    { failed "$cmd in $dir: the screen standard is not $standard"; cat "$T/screen.txt"; }
}
