#!/bin/sh
# Runs the Button assignments tests that need a real X server on a private
# Xvfb display, with a private home; pictures go to the folder given.
#   run_x11_tests.sh <buttons_x11_tests> <picture folder>
set -eu
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime" "$2"
chmod 700 "$private/runtime"
env -u WAYLAND_DISPLAY HOME="$private" XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private" \
    ZUL_SCREENSHOTS="$2" \
    "$(dirname "$0")/../../../support/private_xvfb.sh" "1280x1024x24" \
    timeout 120 env QT_QPA_PLATFORM=xcb "$1"
