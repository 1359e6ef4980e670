#!/bin/sh
# The page (make web) in headless Chromium: start time, file sizes, idle CPU.
# Usage: bench/web_page.sh BUILD_DIR
set -e
BUILD=$(cd "${1:-build}" && pwd)
command -v chromium >/dev/null || { echo "chromium missing: skipped"; exit 0; }
/usr/bin/python3 "$(dirname "$0")/web_page.py" "${TVT_WEB_OUT:-$(dirname "$0")/../build-web}" "$BUILD/package"
