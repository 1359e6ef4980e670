#!/bin/sh
# Runs one test of the sanitizer build: run.sh COMMAND [ARGS...]
#
# The sanitizers of the test and of every program it starts (and those start) write their
# reports into a scratch folder instead of stderr, one file a process (ASan's log_path), so
# that a report is seen wherever the program's own output goes: a pipe the test reads, a
# log file, a terminal in tmux. After the command every report is printed; any one of them
# fails the test (status 1), whatever the command's own status.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/tvt-sanitize-XXXXXX") || exit 1
chmod 1777 "$dir"   # also for a program a test runs as another user
log="log_path=$dir/report:log_exe_name=1"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$log"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}$log"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}$log"

"$@"
status=$?

found=0
for report in "$dir"/report.*; do
  [ -e "$report" ] || continue
  echo "---- sanitizer report ${report##*/report.} ----------------------------------------"
  cat "$report"
  grep -q '^SUMMARY: ' "$report" && found=1
done
rm -rf "$dir"
if [ $found = 1 ]; then
  echo "FAIL: a sanitizer reported an error (above)"
  exit 1
fi
exit $status
