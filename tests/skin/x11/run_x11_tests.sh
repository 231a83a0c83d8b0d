#!/bin/sh
# Runs the skin tests that need a real X server on a private Xvfb display,
# with a private home and runtime folder.
#   run_x11_tests.sh <skin_x11_tests> [its arguments]
# ZUL_X11_SCREEN gives another screen than 1280x1024x24.
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2
    exit 1
fi
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime"
chmod 700 "$private/runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
env -u WAYLAND_DISPLAY HOME="$private" XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private" \
    "$(dirname "$0")/../../support/private_xvfb.sh" "${ZUL_X11_SCREEN:-1280x1024x24}" \
    timeout 120 env QT_QPA_PLATFORM=xcb "$@"
