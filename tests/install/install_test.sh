#!/bin/sh
# The installed copy as a user meets it: `cmake --install` into a scratch prefix, then
#  - the layout: commands, programs, data, menu entries, icons, AppStream file, manuals;
#  - tvtutor from another directory, headless, to its title screen and out (the same
#    picture as build/package gives), its working directory under ~/.local/share or
#    $XDG_DATA_HOME, kept up to date when the installed copy moves;
#  - as an ordinary user (nobody, when run as root) with the installed copy read-only:
#    the working directory is made and PATRUN's rename of PATTERN2.DLL works in it;
#  - tekslad from another directory, with the installed RASTROW.DCF along its path and
#    the user's own one before it;
#  - desktop-file-validate, appstreamcli validate and man --warnings on what was installed;
#    the manual pages' version is the programs', and tekslad's pages name every option
#    of its --help and every standard of its --list.
# $1 is the build directory, $2 the launch word of PATRUN.
BUILD=$(readlink -f "$1")
WORD=$2
. "$(dirname "$0")/common.sh"
unset XDG_DATA_HOME

P=$T/prefix
# The default component by name: build/install_manifest.txt stays the user's own install's.
cmake --install "$BUILD" --prefix "$P" --component Unspecified > "$T/install.log" 2>&1 || { cat "$T/install.log"; failed "cmake --install"; finish; }

# 1. The layout.
for f in bin/tvtutor bin/tekslad \
         libexec/tvtutor/TVTUTOR libexec/tvtutor/TEKSLAD libexec/tvtutor/PATRUN \
         libexec/tvtutor/PATTERN2.DLL libexec/tvtutor/PCXSHOW \
         share/tvtutor/TV.GRS share/tvtutor/EXTFONT1.BVF share/tvtutor/WSTEP.DAT \
         share/tvtutor/RASTROW.DCF share/tvtutor/PALETA.INF \
         share/applications/pl.ekranowid.tvtutor.desktop \
         share/applications/pl.ekranowid.tekslad.desktop \
         share/metainfo/pl.ekranowid.tvtutor.metainfo.xml \
         share/man/man1/tvtutor.1.gz share/man/man1/tekslad.1.gz \
         share/man/pl/man1/tvtutor.1.gz share/man/pl/man1/tekslad.1.gz \
         share/doc/tvtutor/copyright share/doc/tvtutor/changelog.gz; do
  [ -f "$P/$f" ] || failed "$f not installed"
done
for f in bin/tvtutor bin/tekslad libexec/tvtutor/TVTUTOR libexec/tvtutor/TEKSLAD; do
  [ -x "$P/$f" ] || failed "$f is not executable"
done
# Every file of build/package is installed: the programs under libexec, the rest in share.
for f in "$BUILD"/package/*; do
  n=${f##*/}
  [ -f "$P/share/tvtutor/$n" ] || [ -f "$P/libexec/tvtutor/$n" ] || failed "$n of build/package not installed"
done
for s in 16 22 24 32 48 64 128 256; do
  icon=$P/share/icons/hicolor/${s}x$s/apps/tvtutor.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "${s}x$s" ] || failed "$icon is $(png_size "$icon")"
  else
    failed "the ${s}x$s icon is missing"
  fi
done

# 2. tvtutor from elsewhere; the working directory in ~/.local/share/tvtutor.
make_reference
H=$T/home
mkdir -p "$H"
run_tvtutor "$P/bin/tvtutor" "$T/a.png" HOME="$H"
W=$H/.local/share/tvtutor
[ "$(readlink "$W/TVTUTOR")" = "$P/libexec/tvtutor/TVTUTOR" ] || failed "$W/TVTUTOR is no link to the installed program"
[ "$(readlink "$W/WSTEP.DAT")" = "$P/share/tvtutor/WSTEP.DAT" ] || failed "$W/WSTEP.DAT is no link to the installed lesson"
# ... and in $XDG_DATA_HOME/tvtutor when that is set.
run_tvtutor "$P/bin/tvtutor" "$T/b.png" HOME="$H" XDG_DATA_HOME="$T/xdg"
[ -L "$T/xdg/tvtutor/TV.GRS" ] || failed "no working directory under XDG_DATA_HOME"

# The installed copy moves (an update, another prefix): the links follow it, links to
# files that are gone go, the user's own files stay.
mv "$P" "$T/moved"
P=$T/moved
printf 'printed\r\n' > "$W/PRINTER.PRN"
ln -s "$T/nowhere/OLD.DAT" "$W/OLD.DAT"
run_tvtutor "$P/bin/tvtutor" "$T/c.png" HOME="$H"
[ "$(readlink "$W/TV.GRS")" = "$P/share/tvtutor/TV.GRS" ] || failed "$W/TV.GRS still points at the old place"
[ -L "$W/OLD.DAT" ] && failed "the dangling link OLD.DAT stayed"
[ "$(cat "$W/PRINTER.PRN")" = "$(printf 'printed\r\n')" ] || failed "the user's PRINTER.PRN was touched"

# 3. An ordinary user without write access to the installed copy.
chmod -R a-w "$P"
if [ "$(id -u)" = 0 ]; then
  as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; }
  U=$T/nobody
  mkdir -p "$U"
  chown nobody "$U"
else
  as_user() { "$@"; }
  U=$T/user
  mkdir -p "$U"
fi
title_script "$U/title.png" "$T/user.script"
chmod 644 "$T/user.script"
as_user env HOME="$U" TVT_VIDEO=headless TVT_INPUT="$T/user.script" \
  "$P/bin/tvtutor" /Q >/dev/null || failed "tvtutor as an ordinary user"
cmp -s "$U/title.png" "$T/reference.png" || failed "tvtutor as an ordinary user: another title screen"
printf 'wait 200\nkey Esc\n' > "$T/pattern.script"
chmod 644 "$T/pattern.script"
(cd "$U/.local/share/tvtutor" &&
 as_user env TVT_VIDEO=headless TVT_INPUT="$T/pattern.script" TVT_INPUT_PATTERN2="$T/pattern.script" \
   TVT_SHOT_PATTERN2="$U/pattern.png" ./PATRUN "$WORD")
[ -f "$U/pattern.png" ] || failed "PATRUN could not start PATTERN2 in the user's working directory"
[ -L "$U/.local/share/tvtutor/PATTERN2.DLL" ] || failed "PATTERN2.DLL did not get its name back"
chmod -R u+w "$P"

# 4. tekslad from elsewhere: the installed RASTROW.DCF (Mazovia) is found along its path;
# changed to Latin II (6) it shows that; one in the current directory comes first.
D=$T/docs
mkdir -p "$D"
mazovia_text "$D/LIST.TXT"
run_tekslad "$P/bin/tekslad" "$D" LIST.TXT Mazovia
printf '\006' > "$P/share/tvtutor/RASTROW.DCF"
run_tekslad "$P/bin/tekslad" "$D" LIST.TXT "Latin II"
printf '\002' > "$D/RASTROW.DCF"
run_tekslad "$P/bin/tekslad" "$D" LIST.TXT Mazovia
# A relative name and a file in another directory, started from the root.
run_tekslad "$P/bin/tekslad" / "${D#/}/LIST.TXT" "Latin II"

# 5. The validators on the installed files.
for f in "$P"/share/applications/*.desktop; do
  out=$(desktop-file-validate "$f" 2>&1) && [ -z "$out" ] || failed "desktop-file-validate $f: $out"
done
out=$(appstreamcli validate --pedantic --no-net "$P"/share/metainfo/*.xml 2>&1) ||
  failed "appstreamcli validate: $out"
echo "$out" | grep -q '^[EWIP]:' && failed "appstreamcli validate: $out"
# The pages carry the package's version in their headers, as tekslad --version says it.
version=$("$P/bin/tekslad" --version) || failed "tekslad --version"
version=${version#TEKSLAD }
# The options of tekslad --help and the names of tekslad --list, in both its pages.
options=$("$P/bin/tekslad" --help | grep -o -- '--[a-z-]*[a-z]' | sort -u)
names=$("$P/bin/tekslad" --list | cut -d' ' -f1)
for page in "$P"/share/man/man1/*.1.gz "$P"/share/man/pl/man1/*.1.gz; do
  zcat "$page" | grep -q "^\.TH [A-Z]* 1 \"[-0-9]*\" \"TVTUTOR $version\" " ||
    failed "$page: no \"TVTUTOR $version\" in its .TH line"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || failed "man --warnings $page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  case "$page" in
    */pl/*) heads="NAZWA SKŁADNIA OPCJE KLAWISZE ŚRODOWISKO PLIKI" ;;
    *) heads="NAME SYNOPSIS OPTIONS KEYS ENVIRONMENT FILES" ;;
  esac
  for h in $heads; do
    echo "$text" | grep -q "^$h" || failed "man -l $page shows no $h section"
  done
  case "$page" in
    */tekslad.1.gz)
      for o in $options -o -d -; do
        echo "$text" | grep -qw -- "$o" || failed "man -l $page does not mention $o"
      done
      for n in $names; do
        echo "$text" | grep -q "^  *$n  " || failed "man -l $page has no line for the standard $n"
      done ;;
  esac
done
finish
