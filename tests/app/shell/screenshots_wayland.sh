#!/bin/sh
# zul-config on the virtual mouse on Wayland (a private headless weston): the
# start (the waiting window over the main window, made of the two windows' own
# pictures, as Wayland gives no picture of the screen) and the ready window in
# each of its four sections.
#   screenshots_wayland.sh <zul-config> <output folder>
set -eu
here=$(dirname "$0")
program=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
status=0
sh "$here/../../support/run_wayland_tests.sh" "$program" --simulate --simulate-latency=5 \
    --screenshots="$out" --screenshot="$out/main-window.png" || status=$?
[ $status -eq 0 ] || exit $status
for name in start section-buttons section-hardware section-windows section-options main-window; do
    if ! file "$out/$name.png" | grep -q "PNG image data"; then
        echo "missing picture: $out/$name.png" >&2
        status=1
    fi
done
for name in start main-window; do
    if ! file "$out/$name.png" | grep -q "664 x 512"; then
        echo "$name.png is not 664 x 512: $(file "$out/$name.png")" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "pictures in $out"
exit $status
