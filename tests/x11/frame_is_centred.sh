#!/usr/bin/env bash
# The main window's frame, not only its inside, is centred on the screen
# once the window manager has framed it.
# Usage: frame_is_centred.sh PROGRAM
set -euo pipefail
program=${1:?usage: $0 PROGRAM}
source "$(dirname "$0")/session.sh"
x11_need xwininfo
x11_session

x11_start "$program" '^Zolvex 1\.0a$'
width=1280
height=1024
for i in $(seq 50); do
  info=$(xwininfo -id "$x11_window")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$x11_window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  if [ -n "$extents" ]; then
    IFS=, read -r left right top bottom <<<"$extents"
    frame_x=$((x - left))
    frame_y=$((y - top))
    want_x=$(((width - (w + left + right)) / 2))
    want_y=$(((height - (h + top + bottom)) / 2))
    if [ "$frame_x" -eq "$want_x" ] && [ "$frame_y" -eq "$want_y" ]; then
      echo "frame at $frame_x,$frame_y: centred"
      exit 0
    fi
  fi
  sleep 0.1
done
echo "FAIL: frame at ${frame_x:-?},${frame_y:-?} (extents ${extents:-none}), centred would be ${want_x:-?},${want_y:-?}"
exit 1
