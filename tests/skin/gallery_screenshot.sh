#!/bin/sh
# Paints the skin gallery off screen, photographs it in a real X window under
# Xvfb, and compares the two pictures.
#   gallery_screenshot.sh <zul-skin-gallery> <output folder>
set -eu
gallery=$1
out=$2
mkdir -p "$out"
rm -f "$out/gallery-offscreen.png" "$out/gallery-xvfb.png" "$out/gallery-diff.png"

# Nothing of the desktop's settings may change one picture and not the other.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2
    exit 1
fi

QT_QPA_PLATFORM=offscreen timeout 60 "$gallery" --render "$out/gallery-offscreen.png"

# The gallery bounds its own waits; timeout is the last guard.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    "$(dirname "$0")/../support/private_xvfb.sh" "1280x1024x24" \
    timeout 60 env QT_QPA_PLATFORM=xcb "$gallery" --screenshot "$out/gallery-xvfb.png"

QT_QPA_PLATFORM=offscreen timeout 60 "$gallery" --compare \
    "$out/gallery-offscreen.png" "$out/gallery-xvfb.png" "$out/gallery-diff.png"
