#!/usr/bin/env bash
# A careful player's whole life through the offscreen window, each tap a real click on the item that shows
# its node, as bench plays it: every tap that the rules let the player make must reach its node through the
# window. A tap that no click could give (nothing draws the node, it lies off the screen, or something
# drawn over it takes the click) fails the test, with what it was.
set -euo pipefail

bin="${LL_BIN_DIR:?LL_BIN_DIR is the folder of the built programs}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$bin/bench" --window-lives 1 >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
    echo "played_life_taps: the life in the window failed ($status)"
    tail -n 60 "$work/err"
    exit 1
fi
grep -q '^tap_p99_ms ' "$work/out" || { echo "played_life_taps: no figures from the window's life"; cat "$work/err"; exit 1; }
if grep -q '^bench: unreached tap' "$work/err"; then
    echo "played_life_taps: taps that no click could give:"
    grep '^bench: unreached tap' "$work/err"
    exit 1
fi
if grep -q 'QQuickItem::stackAfter' "$work/err"; then
    echo "played_life_taps: items stacked out of their place:"
    grep -m 5 'QQuickItem::stackAfter' "$work/err"
    exit 1
fi
echo "played_life_taps: every tap of the life reached its node"
