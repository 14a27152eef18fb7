#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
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
  if x11_frame; then
    want_x=$(((width - frame_width) / 2))
    want_y=$(((height - frame_height) / 2))
    if [ "$frame_left" -eq "$want_x" ] && [ "$frame_top" -eq "$want_y" ]; then
      echo "frame at $frame_left,$frame_top: centred"
      exit 0
    fi
  fi
  sleep 0.1
done
echo "FAIL: frame at ${frame_left:-?},${frame_top:-?} (extents ${frame_extents:-none}), centred would be ${want_x:-?},${want_y:-?}"
exit 1
