# SPDX-License-Identifier: MIT
# Sourced by the checks in this folder: a virtual X server (1280 x 1024,
# or x11_screen's WIDTHxHEIGHT when set before x11_session) with
# a window manager that frames windows (openbox), and helpers to start the
# program and find its window. openbox places new windows at the top left
# rather than in the middle of an empty screen, so that a window is centred
# only where the program centres it. A check whose tools are missing is skipped
# with status 77.

x11_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# Starts a virtual X server on a display number of its own choosing (so that
# checks running at once never share one) and the window manager, and points
# DISPLAY at it. Both end with the script.
x11_session() {
  x11_need Xvfb openbox xdotool xprop
  unset QT_QPA_PLATFORM  # the tests' offscreen platform: here the program meets X
  x11_scratch=$(mktemp -d)
  # The X server is waited for: until it has gone, its socket may still be
  # removed from under the next check's server of the same number.
  trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$x11_scratch"' EXIT
  mkdir -m 700 "$x11_scratch/runtime"
  export XDG_RUNTIME_DIR=$x11_scratch/runtime
  # The programs' settings, such as a remembered window size, start empty.
  export XDG_CONFIG_HOME=$x11_scratch/config
  mkfifo "$x11_scratch/display"
  Xvfb -displayfd 3 -screen 0 "${x11_screen:-1280x1024}x24" -nolisten tcp 3>"$x11_scratch/display" \
    >"$x11_scratch/xvfb.log" 2>&1 &
  local number
  read -r -t 20 number <"$x11_scratch/display" || x11_session_failed "the virtual X server did not start"
  export DISPLAY=:$number
  unset XAUTHORITY
  cat >"$x11_scratch/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>no</center></placement>
</openbox_config>
EOF
  # The server has said its number; it answers once a client gets through.
  local i
  for i in $(seq 300); do
    xprop -root -len 0 >/dev/null 2>&1 && break
    sleep 0.1
  done
  # On a busy machine openbox can fail to reach a server that has just
  # started ("Failed to open the display"): it is started again.
  local wm starts=0
  for i in $(seq 600); do
    if [ -z "${wm:-}" ] || ! kill -0 "$wm" 2>/dev/null; then
      [ "$starts" -lt 5 ] || x11_session_failed "the window manager ended at each of $starts starts"
      starts=$((starts + 1))
      echo "start $starts:" >>"$x11_scratch/openbox.log"
      openbox --config-file "$x11_scratch/openbox.xml" >>"$x11_scratch/openbox.log" 2>&1 &
      wm=$!
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  x11_session_failed "the window manager did not start"
}

# Ends the check with MESSAGE and what the X server and the window manager
# wrote.
x11_session_failed() {  # MESSAGE
  echo "FAIL: $1"
  local log
  for log in xvfb openbox; do
    [ -s "$x11_scratch/$log.log" ] && { echo "--- $log:"; cat "$x11_scratch/$log.log"; }
  done
  exit 1
}

# Starts PROGRAM with ARGUMENTS in the background (its pid in x11_pid) and
# waits for the window titled TITLE (its id in x11_window).
x11_start() {  # PROGRAM TITLE [ARGUMENTS...]
  "$1" "${@:3}" &
  x11_pid=$!
  x11_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$x11_pid" --name "$2" | head -n 1)
  [ -n "$x11_window" ] || { echo "FAIL: no window \"$2\" appeared"; exit 1; }
}

# Waits up to 20 s for the background program to end after WHAT; its status
# in x11_status.
x11_wait_end() {  # WHAT
  local i
  for i in $(seq 200); do
    if ! kill -0 "$x11_pid" 2>/dev/null; then
      x11_status=0
      wait "$x11_pid" || x11_status=$?
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: the program did not end after $1"
  exit 1
}

# The frame of x11_window as the window manager draws it, in frame_left,
# frame_top, frame_right and frame_bottom (the outer edges) and
# frame_width, frame_height; fails while the frame has no extents yet.
x11_frame() {
  local info x y w h left right top bottom
  info=$(xwininfo -id "$x11_window")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  frame_extents=$(xprop -id "$x11_window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$frame_extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$frame_extents"
  frame_left=$((x - left))
  frame_top=$((y - top))
  frame_right=$((x + w + right))
  frame_bottom=$((y + h + bottom))
  frame_width=$((w + left + right))
  frame_height=$((h + top + bottom))
}
