#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# zolvex-compare's window, frame and all, fits a small screen when it first
# opens: 1366 x 768, or 1600 x 1000 at scale factor 2. With PLAN_FILE, the
# window opens it with the plan's terms panel shown.
# Usage: compare_frame_fits.sh PROGRAM WIDTHxHEIGHT SCALE [PLAN_FILE]
set -euo pipefail
usage="usage: $0 PROGRAM WIDTHxHEIGHT SCALE [PLAN_FILE]"
program=${1:?$usage}
x11_screen=${2:?$usage}
scale=${3:?$usage}
plan_file=${4:-}
source "$(dirname "$0")/session.sh"
x11_need xwininfo
x11_session
export LC_ALL=C QT_SCALE_FACTOR=$scale
screen_width=${x11_screen%x*}
screen_height=${x11_screen#*x}

if [ -n "$plan_file" ]; then
  mkdir -p "$XDG_CONFIG_HOME/zolvex"
  printf '[window]\ntermsPanel=true\n' >"$XDG_CONFIG_HOME/zolvex/zolvex-compare.conf"
  x11_start "$program" 'Zolvex: plan comparison$' "$plan_file"
else
  x11_start "$program" 'Zolvex: plan comparison$'
fi
for i in $(seq 50); do
  if x11_frame && [ "$frame_left" -ge 0 ] && [ "$frame_top" -ge 0 ] &&
    [ "$frame_right" -le "$screen_width" ] && [ "$frame_bottom" -le "$screen_height" ]; then
    echo "frame $frame_left,$frame_top to $frame_right,$frame_bottom: inside $x11_screen"
    exit 0
  fi
  sleep 0.1
done
echo "FAIL: frame ${frame_left:-?},${frame_top:-?} to ${frame_right:-?},${frame_bottom:-?} (extents ${frame_extents:-none}) leaves $x11_screen"
exit 1
