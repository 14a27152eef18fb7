#ifndef UI_PLATFORM_KEYBOARD_LAYOUT_H
#define UI_PLATFORM_KEYBOARD_LAYOUT_H

#include <optional>
#include <string_view>

// Switching the keyboard to the Russian layout when the main window is shown.
//
// On X11 the layouts a user can switch between are the groups of the XKB
// keymap, named in the root window's _XKB_RULES_NAMES property (rules, model,
// layouts, variants, options, each ended by a NUL byte; the layouts as a
// comma-separated list such as "us,ru"). When one of them is "ru", that group
// is locked, as the layout switcher would. Elsewhere (Wayland, offscreen) and
// when the user has no Russian layout, nothing happens.

// The index of the "ru" group in the value of _XKB_RULES_NAMES, if any.
std::optional<int> RussianGroupIndex(std::string_view rulesNames);

// Activates the Russian layout where the platform allows; never fails.
void ActivateRussianLayout() noexcept;

#endif  // UI_PLATFORM_KEYBOARD_LAYOUT_H
