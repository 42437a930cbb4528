#!/usr/bin/env bash
# The real window on a real X server, clicked from outside: for each window size, kitview is started
# under Xvfb, a button is clicked with xdotool, a screenshot is taken with xwd, and the program must say
# that the button was tapped, then quit cleanly on SIGTERM with nothing failed (no QML warning).
set -euo pipefail

bin="${LL_BIN_DIR:?LL_BIN_DIR is the folder of the built programs}"
screens="${LL_SCREENS_DIR:-$(pwd)/screens}"
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "xvfb_click: $tool is not installed (see packages.txt)"; exit 1; }
done
mkdir -p "$screens"
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number that no other server holds.
display=""
for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "xvfb_click: no free display"; exit 1; }
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "xvfb_click: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# Waits until the file has a line matching the pattern; fails after $3 tenths of a second.
wait_for() {
    for _ in $(seq "$3"); do grep -q "$2" "$1" && return 0; sleep 0.1; done
    echo "xvfb_click: no '$2' from kitview"; cat "$1" "$work/err"; return 1
}

for size in 540x960 720x960 540x1260; do
    : >"$work/out"
    "$bin/kitview" --size "$size" --print-taps --strict --where btnPlain --where btnCost >"$work/out" 2>"$work/err" &
    app_pid=$!
    wait_for "$work/out" '^ready' 200
    window_id="$(xdotool search --onlyvisible --name '浮生账' | head -n 1)"
    [ -n "$window_id" ] || { echo "xvfb_click: no window"; exit 1; }
    geometry="$(xdotool getwindowgeometry "$window_id" | grep -o '[0-9]*x[0-9]*$')"
    [ "$geometry" = "$size" ] || { echo "xvfb_click: window is $geometry, not $size"; exit 1; }

    for node in btnPlain btnCost; do
        read -r _ _ x y < <(grep "^at $node " "$work/out")
        xdotool mousemove --window "$window_id" "$x" "$y" click 1
        wait_for "$work/out" "^tap $node\$" 50
    done
    xwd -root -silent >"$screens/xvfb-$size.xwd"
    [ "$(stat -c %s "$screens/xvfb-$size.xwd")" -gt 100000 ] || { echo "xvfb_click: empty screenshot"; exit 1; }

    kill -TERM "$app_pid"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    if [ "$status" -ne 0 ]; then
        echo "xvfb_click: kitview at $size ended with status $status"; cat "$work/err"; exit 1
    fi
    echo "xvfb_click: $size clicked and quit cleanly"
done
