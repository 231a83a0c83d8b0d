#!/bin/sh
# Photographs the settings sections and the advice panel in a real X window
# under Xvfb.
#   screenshots.sh <settings_screenshots> <output folder>
set -eu
program=$1
out=$2
mkdir -p "$out"
rm -f "$out"/settings-*.png
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2
    exit 1
fi
# A private home: nothing of the user's settings is read or written.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" \
    "$(dirname "$0")/../../support/private_xvfb.sh" "1280x1024x24" \
    timeout 60 env QT_QPA_PLATFORM=xcb "$program" "$out"
