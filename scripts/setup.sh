#!/bin/sh
# Installs the Debian packages the build and the tests need, if any is missing.
# Runs apt-get as root, or through sudo for an ordinary user.
set -e
PACKAGES="cmake make g++ clang libclang-rt-14-dev pkg-config
libsdl2-dev libncurses-dev libpng-dev zlib1g-dev
hershey-fonts-data console-setup-linux
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool x11-apps tmux imagemagick python3-pil
hunspell-pl libhunspell-dev
dpkg-dev file lintian desktop-file-utils appstream man-db groff-base
emscripten chromium python3-websocket"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
