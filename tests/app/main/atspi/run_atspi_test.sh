#!/bin/sh
# zul-config as a screen reader meets it: a private session bus with the
# accessibility bus on it (at-spi-bus-launcher, whose bus starts the
# registry), the program on a virtual mouse in Xvfb, and an AT-SPI client
# (pyatspi) that walks the window and drives it through AT-SPI alone.
# Ends with 77 (a skip for CTest), saying why, only when the bus cannot start.
#   run_atspi_test.sh <zul-config> <zulctl> <client.py> [--inner]
set -eu
skip() {
    echo "SKIPPED: $1" >&2
    exit 77
}
program=$1
zulctl=$2
client=$3
# Debian's Python, which has pyatspi (a Python of one's own may lack it).
python=${ZUL_PYTHON:-/usr/bin/python3}
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done

if [ "${4:-}" = "--inner" ]; then
    # On the private session bus, under Xvfb.
    "$launcher" --launch-immediately >"$TMPDIR/bus.log" 2>&1 &
    launcher_pid=$!
    trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
    tries=0
    until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        if ! kill -0 "$launcher_pid" 2>/dev/null; then
            skip "the accessibility bus could not start: $(tail -n 3 "$TMPDIR/bus.log" | tr '\n' ' ')"
        fi
        tries=$((tries + 1))
        [ $tries -le 100 ] || skip "the accessibility bus gave no address within 10 seconds"
        sleep 0.1
    done
    status=0
    timeout 150 "$python" "$client" "$program" "$zulctl" || status=$?
    exit $status
fi

command -v Xvfb >/dev/null 2>&1 ||
    { echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2; exit 1; }
command -v dbus-run-session >/dev/null 2>&1 ||
    skip "dbus-run-session is missing: no session bus can start (the dbus package)"
[ -n "$launcher" ] ||
    skip "at-spi-bus-launcher is missing: no accessibility bus can start (the at-spi2-core package)"
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime"
chmod 700 "$private/runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    HOME="$private" XDG_RUNTIME_DIR="$private/runtime" XDG_DATA_HOME="$private/data" \
    XDG_CONFIG_HOME="$private/config" TMPDIR="$private" \
    "$(dirname "$0")/../../../support/private_xvfb.sh" "1280x1024x24" \
    dbus-run-session -- sh "$0" "$program" "$zulctl" "$client" --inner
