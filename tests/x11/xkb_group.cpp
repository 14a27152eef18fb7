// SPDX-License-Identifier: MIT
// Prints the keyboard group locked on the X server of $DISPLAY (0 for the
// first layout of "setxkbmap -layout us,ru", 1 for the second), for the
// checks in this folder.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("xkb_group: cannot open the display\n", stderr);
    return 1;
  }
  XkbStateRec state{};
  const bool read = XkbGetState(display, XkbUseCoreKbd, &state) == Success;
  XCloseDisplay(display);
  if (!read) {
    std::fputs("xkb_group: cannot read the keyboard's state\n", stderr);
    return 1;
  }
  std::printf("%d\n", state.locked_group);
  return 0;
}
