// SPDX-License-Identifier: MIT
// Presses keys on the X server of $DISPLAY through XTest, each argument a
// chord such as "Return" or "alt+shift+Cyrillic_ve": its keys go down in
// order and up in reverse. Each key is the keycode of its keysym, pressed in
// whatever keyboard group is locked. xdotool instead locks the group it finds
// a keysym in and locks the old one again afterwards, which races a program
// that gives the user's group back as it ends.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// "alt" and "shift" as xdotool spells them, else the keysym's own name.
KeySym ChordKeySym(const std::string& name) {
  if (name == "alt") return XK_Alt_L;
  if (name == "shift") return XK_Shift_L;
  if (name == "ctrl") return XK_Control_L;
  return XStringToKeysym(name.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("press_keys: cannot open the display\n", stderr);
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    std::vector<KeyCode> keys;
    const std::string chord = argv[i];
    for (std::size_t start = 0; start <= chord.size();) {
      const std::size_t plus = chord.find('+', start);
      const std::string name = chord.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      const KeyCode key = XKeysymToKeycode(display, ChordKeySym(name));
      if (key == 0) {
        std::fprintf(stderr, "press_keys: no key gives \"%s\"\n", name.c_str());
        XCloseDisplay(display);
        return 1;
      }
      keys.push_back(key);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    for (const KeyCode key : keys) XTestFakeKeyEvent(display, key, True, CurrentTime);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) XTestFakeKeyEvent(display, *key, False, CurrentTime);
    XSync(display, False);
  }
  XCloseDisplay(display);
  return 0;
}
