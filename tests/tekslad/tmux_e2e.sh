#!/bin/sh
# TEKSLAD in a real terminal: started in tmux, keys sent with send-keys, the screen read
# with capture-pane. $1 is the program.
set -u
BIN=$(readlink -f "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux missing: skipped"; exit 0; }
WORK=$(mktemp -d /tmp/tekslad_tmux_XXXXXX)
SOCK="$WORK/sock"
S=tekslad
fail=0
cleanup() { tmux -S "$SOCK" kill-server 2>/dev/null; rm -rf "$WORK"; }
trap cleanup EXIT

# A Mazovia text: "Zażółć gęślą jaźń".
printf 'Za\247\242\222\215 g\221\236l\206 ja\246\244\r\n' > "$WORK/TEKST.TXT"
printf 'drugi plik\r\n' > "$WORK/INNY.TXT"

tm() { tmux -S "$SOCK" "$@"; }
screen() { tm capture-pane -p -t $S; }
# Waits until the screen shows the text (up to 15 s: a loaded machine is slow).
wait_for() {
  i=0
  while [ $i -lt 150 ]; do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: screen never showed: $1"
  screen
  fail=1
  return 1
}
# Waits until the screen no longer shows the text (up to 15 s).
absent() {
  i=0
  while [ $i -lt 150 ]; do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: screen still shows: $1"
  screen
  fail=1
}
# Waits until a file exists (up to 15 s).
wait_file() {
  i=0
  while [ $i -lt 150 ]; do
    [ -f "$1" ] && return 0
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: $1 not written"
  fail=1
}

# The shell's own prompt marks the terminal before and after the program.
tm -f /dev/null new-session -d -s $S -x 90 -y 30 "cd $WORK && PS1='READY$ ' TERM=tmux-256color sh -i"
tm set-option -t $S status off
wait_for 'READY$'
tm send-keys -t $S "stty -g > before.txt; $BIN TEKST.TXT; echo EXIT=\$?; stty -g > after.txt" Enter
wait_for 'Zażółć gęślą jaźń'
wait_for 'Alt+Z Zakończenie'

# 1. F2 and the file dialog: the list shows the files; typing a name opens it.
tm send-keys -t $S F2
wait_for 'Odczyt pliku'
wait_for 'INNY.TXT'
tm send-keys -t $S 'INNY.TXT' Enter
wait_for 'drugi plik'
wait_for 'INNY.TXT ═'

# Back to the Polish text for the rest.
tm send-keys -t $S F2
wait_for 'Odczyt pliku'
tm send-keys -t $S 'TEKST.TXT' Enter
wait_for 'Zażółć gęślą jaźń'

# 2. Alt+2, Latin II: the letters change, the menus do not.
tm send-keys -t $S M-2
wait_for 'Standard na ekranie'
tm send-keys -t $S l Enter
wait_for 'Za╛óêą g⌐ŚlŃ ja½Σ'
absent 'Zażółć'
wait_for 'Zakończenie'

# 3. F4 converts into TEKST.LAT; the second F4 finds the target.
tm send-keys -t $S F4
wait_for 'Plik po konwersji:'
wait_for '/TEKST.LAT'
tm send-keys -t $S Enter
wait_file "$WORK/TEKST.LAT"
tm send-keys -t $S F4
wait_for 'Plik wynikowy TEKST.LAT istnieje.'
wait_for 'Operacja przerwana.'
tm send-keys -t $S Enter
absent 'Operacja przerwana.'

# 4. Alt+Z ends with the terminal as it was.
tm send-keys -t $S M-z
wait_for 'EXIT=0'
absent 'Alt+Z Zakończenie'
sleep 0.3
if ! cmp -s "$WORK/before.txt" "$WORK/after.txt"; then
  echo "FAIL: terminal modes differ after the end"; fail=1
fi

# 5. SIGTERM also restores the terminal: the program in the foreground, the signal sent
# to its own process id.
tm send-keys -t $S "clear; sh -c 'echo \$\$ > pid.txt; exec $BIN TEKST.TXT'; stty -g > term.txt; echo DONE" Enter
wait_for 'Alt+Z Zakończenie'
kill -TERM "$(cat "$WORK/pid.txt")"
wait_for 'DONE'
absent 'Alt+Z Zakończenie'
cmp -s "$WORK/before.txt" "$WORK/term.txt" || { echo "FAIL: modes differ after SIGTERM"; fail=1; }

# 6. Standard input not a terminal: the keys come from the terminal all the same.
tm send-keys -t $S "clear; $BIN TEKST.TXT </dev/null; echo PIPE=\$?" Enter
wait_for 'Alt+Z Zakończenie'
tm send-keys -t $S M-z
wait_for 'PIPE=0'

# 7. No terminal at all, and a terminal that cannot place the cursor: one line, exit 1.
tm send-keys -t $S "clear; setsid -w $BIN TEKST.TXT </dev/null >/dev/null 2>notty.txt; echo NOTTY=\$?" Enter
wait_for 'NOTTY=1'
grep -q 'no terminal' "$WORK/notty.txt" || { echo "FAIL: no message without a terminal"; fail=1; }
tm send-keys -t $S "clear; TERM=dumb $BIN TEKST.TXT; echo DUMB=\$?" Enter
wait_for 'DUMB=1'
wait_for 'the terminal cannot be used (TERM=dumb)'

# 8. Ctrl+Z suspends it and "fg" brings it back; the first key after that is not lost.
tm send-keys -t $S "clear; $BIN TEKST.TXT" Enter
wait_for 'Alt+Z Zakończenie'
tm send-keys -t $S C-z
wait_for 'Stopped'
absent 'Alt+Z Zakończenie'
tm send-keys -t $S 'clear; fg' Enter
wait_for 'Alt+Z Zakończenie'
tm send-keys -t $S F2
wait_for 'Odczyt pliku'
tm send-keys -t $S Escape
absent 'Odczyt pliku'
tm send-keys -t $S M-z
absent 'Alt+Z Zakończenie'

# 9. Too small a terminal: only the message; F4 converts nothing, the screen comes back.
rm -f "$WORK/TEKST.LAT"
tm send-keys -t $S "clear; $BIN TEKST.TXT; echo EXIT=\$?" Enter
wait_for 'Alt+Z Zakończenie'
tm resize-window -t $S -x 70 -y 20
wait_for 'Okno terminala jest za małe.'
tm send-keys -t $S F4
sleep 0.3
tm send-keys -t $S Enter
sleep 0.5
[ -f "$WORK/TEKST.LAT" ] && { echo "FAIL: F4 acted while the terminal was too small"; fail=1; }
tm resize-window -t $S -x 90 -y 30
wait_for 'Alt+Z Zakończenie'
tm send-keys -t $S M-z
wait_for 'EXIT=0'

# 10. LANG=C: the scroll bar's thumb stands out from its track.
i=0
while [ $i -lt 200 ]; do printf 'linia %s\r\n' $i; i=$((i + 1)); done > "$WORK/DLUGI.TXT"
tm send-keys -t $S "clear; LANG=C LC_ALL=C $BIN DLUGI.TXT; echo EXIT=\$?" Enter
wait_for 'linia 1'
bar=$(screen | cut -c80 | tr -d '\n')
case $bar in
  *'#'*':'*) ;;
  *) echo "FAIL: scroll bar without a distinct thumb: $bar"; fail=1 ;;
esac
tm send-keys -t $S M-z
wait_for 'EXIT=0'

# 11. Alt+R recognises the file's standard (code page 852) and takes it on "Tak".
printf 'Za\276\242\210\206 g\251\230l\245 ja\253\344\r\n' > "$WORK/LATIN.TXT"
tm send-keys -t $S "clear; $BIN LATIN.TXT; echo EXIT=\$?" Enter
wait_for 'Alt+Z Zakończenie'
tm send-keys -t $S M-r
wait_for 'Standard w pliku: Latin II'
wait_for 'Przyjąć go jako standard w pliku?'
tm send-keys -t $S Enter
wait_for 'Zażółć gęślą jaźń'
tm send-keys -t $S M-z
wait_for 'EXIT=0'

[ $fail -eq 0 ] && echo "tmux end-to-end: all passed"
exit $fail
