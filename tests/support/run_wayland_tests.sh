#!/bin/sh
# Runs a program that needs a real Wayland display under a private headless
# weston (its own runtime folder, home and socket), then stops weston.
# Ends with 77 (a skip for CTest), saying why, when weston cannot start.
#   run_wayland_tests.sh <program> [arguments...]
# With ZUL_WESTON_DESKTOP=0xAARRGGBB set, weston draws its output (pixman),
# a plain desktop of that colour with no panel, and lets the program take
# its pictures (--debug: weston-screenshooter); the variable reaches the
# program, which so knows the desktop's colour.
set -eu
skip() {
    echo "SKIPPED: $1" >&2
    exit 77
}
command -v weston >/dev/null 2>&1 ||
    skip "weston is missing: install the weston and qt6-wayland packages (scripts/install-deps does)"
private=$(mktemp -d)
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$private"
}
trap cleanup EXIT
mkdir -p "$private/runtime"
chmod 700 "$private/runtime"
socket=wl-zul-test
drawn=
if [ -n "${ZUL_WESTON_DESKTOP:-}" ]; then
    printf '[shell]\nbackground-color=%s\npanel-position=none\nlocking=false\n' \
        "$ZUL_WESTON_DESKTOP" >"$private/weston.ini"
    drawn="--use-pixman --debug --config=$private/weston.ini"
fi
# shellcheck disable=SC2086 # $drawn is a list of options
XDG_RUNTIME_DIR="$private/runtime" weston --backend=headless-backend.so --socket=$socket \
    --idle-time=0 --width=1280 --height=1024 $drawn >"$private/weston.log" 2>&1 &
weston_pid=$!
# weston makes its socket once it is ready; it may also end at once (no
# backend, no permission), which is told with its log.
tries=0
while [ ! -S "$private/runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        weston_pid=
        skip "weston could not start (its last words: $(tail -n 3 "$private/weston.log" | tr '\n' ' '))"
    fi
    tries=$((tries + 1))
    [ $tries -le 200 ] || skip "weston made no socket within 20 seconds"
    sleep 0.1
done
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
# The socket by its full path: tests may give themselves another runtime folder.
status=0
env -u DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
    HOME="$private" XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private" \
    WAYLAND_DISPLAY="$private/runtime/$socket" QT_QPA_PLATFORM=wayland timeout 120 "$@" || status=$?
exit $status
