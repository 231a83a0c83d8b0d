#!/bin/sh
# zul-config measured side by side with a bare Qt 6 window built the same way
# (bench/bare_window.cpp), on a virtual display (Xvfb), on the virtual mouse:
#   - start to the first mapped window, median of 7 runs, both programs;
#   - resident memory after 3 s idle, median of 7 runs, both programs;
#   - resident memory after every section was shown folded and open and the
#     Macro Manager opened, median of 7 runs;
#   - start to ready at 1 ms per HID call, and the connect tick it landed on;
#   - APPLY to the waiting window closed at 1 ms per HID call, against
#     2 s + 1 ms per HID call of the save.
#   bench/app-bench.sh [build folder]
set -eu
build=$(cd "${1:-build}" && pwd)
program=$build/src/app/zul-config
bare=$build/bench/bare_window
runs=7
memory_runs=7

if [ "${ZUL_BENCH_INSIDE:-}" != 1 ]; then
    for f in "$program" "$bare"; do
        [ -x "$f" ] || { echo "missing $f: build first (make build)" >&2; exit 1; }
    done
    private=$(mktemp -d)
    trap 'rm -rf "$private"' EXIT
    mkdir -p "$private/runtime"
    chmod 700 "$private/runtime"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    env -u WAYLAND_DISPLAY HOME="$private" XDG_RUNTIME_DIR="$private/runtime" \
        XDG_DATA_HOME="$private/data" XDG_CONFIG_HOME="$private/config" TMPDIR="$private" \
        QT_QPA_PLATFORM=xcb ZUL_BENCH_INSIDE=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$build"
    exit $?
fi

# A figure from a program's line "name=value".
figure() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# One run of zul-config, with a fresh single-instance socket.
app() {
    rm -f "$XDG_RUNTIME_DIR/QuorvaneZul_UI"
    timeout 60 "$program" --simulate "$@"
}

: >"$TMPDIR/mapped-app"
: >"$TMPDIR/mapped-bare"
i=0
while [ $i -lt $runs ]; do
    "$bare" --bench=mapped | figure mapped_ms >>"$TMPDIR/mapped-bare"
    app --bench=mapped | figure mapped_ms >>"$TMPDIR/mapped-app"
    i=$((i + 1))
done
app_mapped=$(median <"$TMPDIR/mapped-app")
bare_mapped=$(median <"$TMPDIR/mapped-bare")
echo "start to first mapped window (median of $runs): zul-config $app_mapped ms," \
    "bare window $bare_mapped ms, ratio $(echo "$app_mapped $bare_mapped" | awk '{printf "%.2f", $1 / $2}')" \
    "(goal at most 1.3)"

: >"$TMPDIR/rss-app"
: >"$TMPDIR/rss-bare"
i=0
while [ $i -lt $memory_runs ]; do
    "$bare" --bench=idle | figure rss_kb >>"$TMPDIR/rss-bare"
    app --bench=idle | figure rss_kb >>"$TMPDIR/rss-app"
    i=$((i + 1))
done
app_rss=$(median <"$TMPDIR/rss-app")
bare_rss=$(median <"$TMPDIR/rss-bare")
echo "resident memory after 3 s idle (median of $memory_runs): zul-config $app_rss kB," \
    "bare window $bare_rss kB, ratio $(echo "$app_rss $bare_rss" | awk '{printf "%.2f", $1 / $2}')" \
    "(goal at most 1.2)"

: >"$TMPDIR/visit"
i=0
while [ $i -lt $memory_runs ]; do
    app --bench=visit | figure visited_rss_kb >>"$TMPDIR/visit"
    i=$((i + 1))
done
visit_rss=$(median <"$TMPDIR/visit")
echo "resident memory after every section folded and open and the Macro Manager (median of" \
    "$memory_runs): zul-config $visit_rss kB, ratio to the idle bare window" \
    "$(echo "$visit_rss $bare_rss" | awk '{printf "%.2f", $1 / $2}') (goal at most 1.3)"

: >"$TMPDIR/ready"
i=0
while [ $i -lt $runs ]; do
    app --simulate-latency=1 --bench=ready >>"$TMPDIR/ready"
    i=$((i + 1))
done
ready=$(figure ready_ms <"$TMPDIR/ready" | median)
loaded=$(figure loaded_ms <"$TMPDIR/ready" | median)
late=$(awk '{t = ""; f = ""; for (i = 1; i <= NF; i++) { split($i, kv, "=");
        if (kv[1] == "tick") t = kv[2]; if (kv[1] == "first_tick_after_load") f = kv[2] }
        if (t != f) n++ } END {print n + 0}' "$TMPDIR/ready")
ticks=$(figure "tick" <"$TMPDIR/ready" | tr '\n' ' ')
echo "start to ready at 1 ms per HID call (median of $runs): $ready ms; profiles handed over" \
    "at $loaded ms; ready on connect tick(s) $ticks; runs ready later than the first tick" \
    "after the load: $late (goal 0)"

: >"$TMPDIR/apply"
i=0
while [ $i -lt $runs ]; do
    app --simulate-latency=1 --bench=apply >>"$TMPDIR/apply"
    i=$((i + 1))
done
apply=$(figure apply_ms <"$TMPDIR/apply" | median)
calls=$(figure save_calls <"$TMPDIR/apply" | median)
echo "APPLY to the waiting window closed at 1 ms per HID call (median of $runs): $apply ms" \
    "for $calls HID calls; floor 2000 + $calls = $((2000 + calls)) ms, ratio" \
    "$(echo "$apply $calls" | awk '{printf "%.2f", $1 / (2000 + $2)}') (goal at most 1.1)"

: >"$TMPDIR/stall"
i=0
while [ $i -lt 3 ]; do
    app --simulate-latency=1 --bench=stall >>"$TMPDIR/stall"
    i=$((i + 1))
done
for path in connect load apply presence; do
    printf '%s ' "$path $(figure "stall_${path}_ms" <"$TMPDIR/stall" | median) ms;"
done >"$TMPDIR/stall-paths"
echo "longest GUI-thread stall at 1 ms per HID call, a greeting silent and a block write silent for 50 reads" \
    "(median of 3): $(cat "$TMPDIR/stall-paths") longest" \
    "$(figure longest_stall_ms <"$TMPDIR/stall" | median) ms (goal under 100)"
