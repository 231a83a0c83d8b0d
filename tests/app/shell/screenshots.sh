#!/bin/sh
# zul-config on the virtual mouse in a real X window (Xvfb): pictures of the
# start (the waiting window over the main window, kept up by a virtual mouse
# that answers each call after 5 ms) and of the ready window in each of its
# four sections.
#   screenshots.sh <zul-config> <output folder>
set -eu
program=$1
out=$2
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2
    exit 1
fi
mkdir -p "$out"
rm -f "$out"/*.png
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime"
chmod 700 "$private/runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$private" XDG_RUNTIME_DIR="$private/runtime" \
    XDG_DATA_HOME="$private/data" XDG_CONFIG_HOME="$private/config" TMPDIR="$private" \
    "$(dirname "$0")/../../support/private_xvfb.sh" "1280x1024x24" \
    timeout 60 env QT_QPA_PLATFORM=xcb "$program" --simulate --simulate-latency=5 \
    --screenshots="$out" \
    --screenshot="$out/main-window.png"

status=0
for name in start section-buttons section-hardware section-windows section-options main-window; do
    if ! file "$out/$name.png" | grep -q "PNG image data"; then
        echo "missing picture: $out/$name.png" >&2
        status=1
    fi
done
# The ready window, folded, with the open strip standing out of its edge: 664 x 512.
if ! file "$out/main-window.png" | grep -q "664 x 512"; then
    echo "the main window's picture is not 664 x 512: $(file "$out/main-window.png")" >&2
    status=1
fi
[ $status -eq 0 ] && echo "pictures in $out"
exit $status
