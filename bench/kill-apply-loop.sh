#!/bin/bash
# zul-config on a virtual mouse with a state file, killed (SIGKILL or SIGTERM,
# at random) at random moments around an APPLY, round after round on the same
# file. Each round's APPLY (zul-config --bench=apply-hold) switches to the next
# profile and moves its first CPI level; the save writes that profile's blocks
# early and the active profile late. After each kill the file must
#   - read (JSON of the virtual mouse, and zulctl takes it): else "corrupt";
#   - hold the APPLY if zul-config had said "applied": else "lost";
#   - hold the state before the APPLY, after it, or before it with only the
#     blocks written (the point where the mouse stored a name or macro):
#     anything else (the active profile without its blocks, another profile
#     changed) is "mixed".
# Run by hand, not in CI (it takes some minutes):
#   bench/kill-apply-loop.sh [build folder] [rounds, 200 unless given]
set -eu
build=$(cd "${1:-build}" && pwd)
rounds=${2:-200}
program=$build/src/app/zul-config
zulctl=$build/src/cli/zulctl
for f in "$program" "$zulctl"; do
    [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
done
command -v python3 >/dev/null || { echo "python3 is needed to read the state file" >&2; exit 1; }

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime"
chmod 700 "$private/runtime"
export HOME=$private XDG_RUNTIME_DIR=$private/runtime XDG_DATA_HOME=$private/data \
    XDG_CONFIG_HOME=$private/config TMPDIR=$private QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
state=$private/mouse.json
out=$private/out

# "ACTIVE CPI1 CPI2 CPI3 CPI4 CPI5" (1-based active profile, each profile's
# first CPI level) from the state file, or "corrupt".
read_state() {
    python3 - "$state" <<'PY'
import json, sys
try:
    with open(sys.argv[1]) as f:
        s = json.load(f)
    assert s["format"] == "zul-virtual-mouse"
    cpi = []
    for p in s["profiles"]:
        block = p["blocks"][1]
        cpi.append(int(block[2:4], 16) | int(block[4:6], 16) << 8)
    print(s["activeProfile"] + 1, *cpi)
except Exception:
    print("corrupt")
PY
}

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

run_app() {
    rm -f "$XDG_RUNTIME_DIR/QuorvaneZul_UI"
    "$program" --simulate="$state" --bench=apply-hold >"$out" 2>>"$private/stderr" &
    app=$!
}

# The file exists from the start (a fresh mouse): from then on every write
# replaces it whole, so a missing file is a fault too.
"$zulctl" --simulate="$state" info >/dev/null

# One calibration run, ended after its APPLY: when the APPLY starts and ends.
run_app
began=$(now_ms)
target_ms=
while kill -0 "$app" 2>/dev/null; do
    if [ -z "$target_ms" ] && grep -q '^apply_target' "$out"; then
        target_ms=$(($(now_ms) - began))
    fi
    if grep -q '^applied$' "$out"; then
        break
    fi
    sleep 0.02
done
applied_ms=$(($(now_ms) - began))
kill -KILL "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
[ -n "$target_ms" ] || { echo "the calibration run did not APPLY:" >&2; cat "$private/stderr" >&2; exit 1; }
# Kills fall from 500 ms before the APPLY starts to 500 ms after it has ended.
from=$((target_ms > 500 ? target_ms - 500 : 0))
to=$((applied_ms + 500))
echo "calibration: APPLY from $target_ms ms to $applied_ms ms after the start; kills from $from to $to ms"

lost=0 corrupt=0 mixed=0 completed=0 midway=0 before_apply=0 terms=0
i=0
while [ "$i" -lt "$rounds" ]; do
    i=$((i + 1))
    read -r -a old <<<"$(read_state)"
    [ "${old[0]}" != corrupt ] || { echo "round $i: the state before the run is corrupt" >&2; exit 1; }
    delay=$((from + (RANDOM * 32768 + RANDOM) % (to - from + 1)))
    signal=KILL
    if [ $((RANDOM % 2)) = 0 ]; then
        signal=TERM
        terms=$((terms + 1))
    fi
    run_app
    sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill "-$signal" "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true

    read -r -a new <<<"$(read_state)"
    verdict=ok
    if [ "${new[0]}" = corrupt ] || ! "$zulctl" --simulate="$state" info >/dev/null 2>&1; then
        verdict=corrupt
    else
        target=$(sed -n 's/^apply_target active=\([0-9]*\) cpi1=\([0-9]*\)$/\1 \2/p' "$out")
        if [ -z "$target" ]; then
            before_apply=$((before_apply + 1))
            [ "${new[*]}" = "${old[*]}" ] || verdict=mixed
        else
            read -r active cpi <<<"$target"
            # The state after the APPLY, and the one with only the blocks written.
            after=("${old[@]}")
            after[$active]=$cpi
            blocks=("${after[@]}")
            after[0]=$active
            if grep -q '^applied$' "$out"; then
                completed=$((completed + 1))
                [ "${new[*]}" = "${after[*]}" ] || verdict=lost
            else
                midway=$((midway + 1))
                case "${new[*]}" in
                    "${old[*]}" | "${blocks[*]}" | "${after[*]}") ;;
                    *) verdict=mixed ;;
                esac
            fi
        fi
    fi
    case $verdict in
        lost) lost=$((lost + 1)) ;;
        corrupt) corrupt=$((corrupt + 1)) ;;
        mixed) mixed=$((mixed + 1)) ;;
    esac
    if [ "$verdict" != ok ]; then
        echo "round $i ($signal after $delay ms): $verdict: before '${old[*]}', after '${new[*]}'"
        cat "$out"
    fi
    # A corrupt file would stop every later round: start again from a good one.
    if [ "$verdict" = corrupt ]; then
        rm -f "$state"
    fi
done
echo "rounds=$rounds (SIGTERM $terms, SIGKILL $((rounds - terms))): killed before the APPLY $before_apply," \
    "during it $midway, after it $completed; lost completed APPLYs $lost, corrupt $corrupt, mixed $mixed"
[ $((lost + corrupt + mixed)) = 0 ]
