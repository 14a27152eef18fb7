#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Russian layout while the program's window is active, the user's layout
# for the desktop's other programs, and the user's again however the program
# ends; nothing changes for a user without a Russian layout. The keyboard has
# the layouts us (group 0) and ru (group 1).
# Keys are pressed with PRESS_KEYS, which leaves the locked group alone.
# Usage: keyboard_layout.sh PROGRAM XKB_GROUP_PROBE PRESS_KEYS
set -euo pipefail
usage="usage: $0 PROGRAM XKB_GROUP_PROBE PRESS_KEYS"
program=${1:?$usage}
probe=${2:?$usage}
press=${3:?$usage}
source "$(dirname "$0")/session.sh"
x11_need setxkbmap xmessage
x11_session

# Waits up to 5 s for the locked group to become WANT; fails saying WHEN.
expect_group() {  # WANT WHEN
  local i group
  for i in $(seq 50); do
    group=$("$probe")
    [ "$group" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: group $group, not $1, $2"
  exit 1
}

# Activates WINDOW through the window manager and waits until it is active.
activate() {  # WINDOW
  local i
  for i in $(seq 100); do
    [ $((i % 10)) -eq 1 ] && xdotool windowactivate "$1" 2>/dev/null
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: window $1 did not become active"
  exit 1
}

setxkbmap -layout us,ru
expect_group 0 "at the start"

x11_start "$program" '^Zolvex 1\.0a$'
zolvex=$x11_window
expect_group 1 "once the main window is shown"

xmessage -name other "another program" &
other=$(timeout 20 xdotool search --sync --onlyvisible --classname other | head -n 1)
activate "$other"
expect_group 0 "with another program's window active"
activate "$zolvex"
expect_group 1 "with the main window active again"

kill -TERM "$x11_pid"
x11_wait_end SIGTERM
[ "$x11_status" -eq 0 ] || { echo "FAIL: SIGTERM ended the program with status $x11_status"; exit 1; }
expect_group 0 "after SIGTERM"

x11_start "$program" '^Zolvex 1\.0a$'
expect_group 1 "at the second start"
activate "$x11_window"
"$press" Return  # the focus is on the exit button
x11_wait_end "Enter on the exit button"
expect_group 0 "after the exit button"

# Alt with the upper-case В ends the program from a field too.
x11_start "$program" '^Zolvex 1\.0a$'
activate "$x11_window"
expect_group 1 "at the third start"
"$press" Tab Tab Tab  # to the first share field
"$press" alt+shift+Cyrillic_ve
x11_wait_end Alt+Shift+В
expect_group 0 "after Alt+Shift+В"

setxkbmap -layout us
x11_start "$program" '^Zolvex 1\.0a$'
sleep 0.5
expect_group 0 "without a Russian layout"
kill -TERM "$x11_pid"
x11_wait_end "SIGTERM without a Russian layout"
echo "keyboard layout followed the activation"
