// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_KEYBOARD_LAYOUT_H
#define UI_PLATFORM_KEYBOARD_LAYOUT_H

#include <QObject>
#include <memory>
#include <optional>
#include <string_view>

// Typing goes into the Russian layout while a window of the program is
// active; the desktop's other programs keep the layout the user chose.
//
// On X11 the layouts a user can switch between are the groups of the XKB
// keymap, named in the root window's _XKB_RULES_NAMES property (rules, model,
// layouts, variants, options, each ended by a NUL byte; the layouts as a
// comma-separated list such as "us,ru"). The group in use is the server's,
// for every program alike, so the program locks the "ru" group when one of
// its windows becomes active and gives back the user's group when it loses
// the activation or ends. Elsewhere (Wayland, offscreen) and when the user
// has no Russian layout, nothing happens.

// The index of the "ru" group in the value of _XKB_RULES_NAMES, if any.
std::optional<int> RussianGroupIndex(std::string_view rulesNames);

// The keyboard's layout groups, as far as the program uses them.
class TKeyboardGroups {
 public:
  virtual ~TKeyboardGroups() = default;
  // The index of the Russian group; nothing when the user has none.
  virtual std::optional<int> RussianGroup() = 0;
  // The group typing goes into now.
  virtual int CurrentGroup() = 0;
  virtual void LockGroup(int group) = 0;
};

// X11's groups when Qt runs on X11; nothing elsewhere.
std::unique_ptr<TKeyboardGroups> MakeDesktopKeyboardGroups();

// Switches to the Russian group and back; never fails.
class TRussianLayout {
 public:
  // `groups` may be null: then nothing is switched.
  explicit TRussianLayout(std::unique_ptr<TKeyboardGroups> groups);
  ~TRussianLayout();  // gives back
  TRussianLayout(const TRussianLayout&) = delete;
  TRussianLayout& operator=(const TRussianLayout&) = delete;

  // Locks the Russian group, keeping the user's to give back. Again while
  // switched: the Russian group once more, the user's still kept.
  void Activate() noexcept;
  // Locks the user's group again, if the Russian one is still in use (a
  // layout the user chose meanwhile stays).
  void GiveBack() noexcept;

 private:
  std::unique_ptr<TKeyboardGroups> groups_;
  std::optional<int> russian_;
  std::optional<int> usersGroup_;  // set while switched
};

// Ties `layout` to the application: Activate when one of the program's
// windows becomes active, GiveBack when none is any more, when the session
// asks the program to save its work (it is about to end) and when the event
// loop is about to stop.
class TLayoutWhileActive : public QObject {
 public:
  TLayoutWhileActive(TRussianLayout& layout, QObject* parent = nullptr);
};

#endif  // UI_PLATFORM_KEYBOARD_LAYOUT_H
