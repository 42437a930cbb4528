#!/usr/bin/env bash
# Runs bench once, quickly, and checks that it prints every figure as a number. No figure is judged.
set -euo pipefail
bench="$1"
out="$(QT_QPA_PLATFORM=offscreen "$bench" --quick)"
echo "$out"
status=0
for name in bare_window_ms first_frame_ms menu_ready_ms tap_p99_ms year_turn_p99_us life_ms idle_cpu_percent \
    rss_mb rss_growth_mb; do
    if ! grep -Eq "^$name -?[0-9]+(\.[0-9]+)?$" <<<"$out"; then
        echo "bench printed no number for $name"
        status=1
    fi
done
exit $status
