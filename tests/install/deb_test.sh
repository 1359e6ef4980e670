#!/bin/sh
# The Debian package: CPack packs the build as it is (nothing is compiled again) into a
# scratch directory, then
#  - dpkg-deb: the control fields, and the contents are exactly what the install rules
#    put under /usr (an install with DESTDIR is the reference);
#  - dpkg-deb -x into a scratch root: both commands run from there, headless;
#  - lintian: no errors (warnings and notes are printed, not fatal).
# $1 is the build directory.
BUILD=$(readlink -f "$1")
. "$(dirname "$0")/common.sh"
unset XDG_DATA_HOME

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$T/out/tvtutor_${version}_$arch.deb
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$T/out" > "$T/cpack.log" 2>&1 ||
  { cat "$T/cpack.log"; failed "cpack"; finish; }
[ -f "$deb" ] || { ls "$T/out"; failed "cpack wrote no $deb"; finish; }

# 1. The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tvtutor ] || failed "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || failed "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || failed "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || failed "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || failed "no Maintainer"
[ -n "$(field Installed-Size)" ] || failed "no Installed-Size"
depends=$(field Depends)
# SDL2, opened at run time, and what dpkg-shlibdeps finds in the programs.
for lib in libsdl2-2.0-0 libc6 libpng16-16 libncursesw6; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$lib\b" || failed "Depends lacks $lib: $depends"
done

# 2. The contents: the files of an install under /usr, no more and no fewer, owned by root.
DESTDIR=$T/stage cmake --install "$BUILD" --prefix /usr --strip --component Unspecified > "$T/stage.log" 2>&1 ||
  { cat "$T/stage.log"; failed "cmake --install with DESTDIR"; }
(cd "$T/stage" && find . -type f | sort) > "$T/expected.txt"
dpkg-deb -c "$deb" > "$T/listing.txt"
awk '$1 ~ /^-/ {print $6}' "$T/listing.txt" | sort > "$T/packed.txt"
diff "$T/expected.txt" "$T/packed.txt" > "$T/contents.diff" || { cat "$T/contents.diff"; failed "the .deb's files differ from the install's"; }
awk '$2 != "root/root"' "$T/listing.txt" | grep . && failed "files not owned by root"
grep -q ' ./usr/libexec/tvtutor/TVTUTOR$' "$T/listing.txt" || failed "no usr/libexec/tvtutor/TVTUTOR"
grep -q ' ./usr/bin/tekslad$' "$T/listing.txt" || failed "no usr/bin/tekslad"

# 3. Unpacked into a scratch root, both commands run from there.
R=$T/root
dpkg-deb -x "$deb" "$R" || failed "dpkg-deb -x"
make_reference
mkdir -p "$T/home"
run_tvtutor "$R/usr/bin/tvtutor" "$T/unpacked.png" HOME="$T/home"
[ "$(readlink "$T/home/.local/share/tvtutor/TV.GRS")" = "$R/usr/share/tvtutor/TV.GRS" ] ||
  failed "the working directory does not link the unpacked files"
mkdir -p "$T/docs"
mazovia_text "$T/docs/LIST.TXT"
run_tekslad "$R/usr/bin/tekslad" "$T/docs" LIST.TXT Mazovia

# 4. lintian: errors fail the test; the rest is shown.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" > "$T/lintian.txt" 2>&1 || { failed "lintian found errors"; }
  grep -v '^running with root privileges' "$T/lintian.txt"
else
  failed "lintian is not installed (scripts/setup.sh installs it)"
fi
finish
