#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command on a private Xvfb whose display number Xvfb chose itself
# (-displayfd), then stops it. Tests started at the same moment never race
# for a display, as two `xvfb-run -a` can (both pick the first free number
# and one of them fails). Ends with the command's status.
#   private_xvfb.sh <screen WxHxD> <command> [arguments...]
set -eu
screen=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the xvfb package (scripts/install-deps does)" >&2
    exit 1
fi
place=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$place"
}
trap cleanup EXIT
: >"$place/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$place/display" 2>"$place/xvfb.log" &
xvfb_pid=$!
# Xvfb writes its number and a newline once it takes clients.
tries=0
while [ "$(wc -l <"$place/display")" -lt 1 ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        xvfb_pid=
        echo "Xvfb could not start: $(tail -n 3 "$place/xvfb.log" | tr '\n' ' ')" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ $tries -gt 300 ]; then
        echo "Xvfb gave no display within 30 seconds" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
DISPLAY=":$(head -n 1 "$place/display")" "$@" || status=$?
exit $status
