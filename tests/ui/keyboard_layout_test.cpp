// SPDX-License-Identifier: MIT
// The Russian layout while the program is active, through a stand-in for the
// desktop's keyboard groups.
#include "ui/platform/keyboard_layout.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Unit1.h"

namespace {

using namespace std::string_literals;

// The answer is the zero-based position of "ru" in the third NUL-separated field, split at commas
// with blanks trimmed. For "evdev", "pc105", "us,de,fr,ru" that is 3. The name must match exactly
// and a position of 4 or more counts as not found.
TEST(RussianGroupIndex, FindsTheRuLayoutAmongTheKeymapGroups) {
  struct Case {
    const char* name;
    // A std::string built from s literals, because the value contains NULs that would cut a C
    // string after "evdev".
    std::string rulesNames;  // the property's bytes: rules, model, layouts, variants, options
    std::optional<int> want;
  };
  const Case cases[] = {
      {"second of two", "evdev\0pc105\0us,ru\0,\0grp:alt_shift_toggle\0"s, 1},
      {"only layout", "evdev\0pc105\0ru\0\0\0"s, 0},
      {"fourth group", "evdev\0pc105\0us,de,fr,ru\0\0\0"s, 3},
      {"blanks around the name", "evdev\0pc105\0us, ru \0\0\0"s, 1},
      {"none", "evdev\0pc105\0us,de\0\0\0"s, std::nullopt},
      {"beyond the four groups XKB has", "evdev\0pc105\0us,de,fr,gb,ru\0\0\0"s, std::nullopt},
      {"a longer name is another layout", "evdev\0pc105\0rus,us\0\0\0"s, std::nullopt},
      {"ru as the model is no layout", "evdev\0ru\0us\0\0\0"s, std::nullopt},
      {"ru as a variant is no layout", "evdev\0pc105\0us\0ru\0\0"s, std::nullopt},
      {"property missing", ""s, std::nullopt},
      {"cut short before the layouts", "evdev\0pc105"s, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RussianGroupIndex(c.rulesNames), c.want) << c.name;
}

// The desktop's keyboard: the group in use and every group locked.
struct TKeyboard {
  // Empty when the keymap has no Russian layout.
  std::optional<int> russian;
  int current = 0;
  // Kept in call order, so that a needless lock shows up even when it leaves the current group
  // unchanged.
  std::vector<int> locked;
};

class TFakeGroups : public TKeyboardGroups {
 public:
  // Keeps a reference, not a copy: the layout owns this object, and the tests must still be able
  // to read the keyboard after the layout has destroyed it.
  explicit TFakeGroups(TKeyboard& keyboard) : keyboard_(keyboard) {}
  std::optional<int> RussianGroup() override { return keyboard_.russian; }
  int CurrentGroup() override { return keyboard_.current; }
  // Also moves the current group, so that a later CurrentGroup() call sees the switch as it would
  // on a real desktop.
  void LockGroup(int group) override {
    keyboard_.current = group;
    keyboard_.locked.push_back(group);
  }

 private:
  TKeyboard& keyboard_;
};

// The user types in group 0 ("us"); the Russian layout is group 1.
class RussianLayoutTest : public ::testing::Test {
 protected:
  TKeyboard keyboard_{1, 0, {}};
  // Must be declared after keyboard_. Its destruction may lock a group through the fake, so the
  // keyboard has to be destroyed later. The optional lets a test end the layout early with
  // reset().
  std::optional<TRussianLayout> layout_{std::in_place, std::make_unique<TFakeGroups>(keyboard_)};
};

TEST_F(RussianLayoutTest, ActivationSwitchesToRussianAndGivingBackToTheUsersGroup) {
  layout_->Activate();
  EXPECT_EQ(keyboard_.current, 1);
  layout_->GiveBack();
  EXPECT_EQ(keyboard_.current, 0);
  EXPECT_EQ(keyboard_.locked, (std::vector<int>{1, 0}));
}

TEST_F(RussianLayoutTest, ASecondActivationKeepsTheUsersGroupToGiveBack) {
  keyboard_.current = 2;
  layout_->Activate();
  // The current group is already 1 here. Were it remembered as the user's group, GiveBack() would
  // return to 1 and 2 would be lost.
  layout_->Activate();
  layout_->GiveBack();
  EXPECT_EQ(keyboard_.current, 2);
  layout_->GiveBack();  // nothing more to give back
  EXPECT_EQ(keyboard_.locked, (std::vector<int>{1, 2}));
}

TEST_F(RussianLayoutTest, ALayoutTheUserChoseMeanwhileStays) {
  layout_->Activate();
  keyboard_.current = 2;  // the user switched while the program was active
  // The current group is 2, not the Russian 1, so nothing is locked and the record stays at {1}.
  layout_->GiveBack();
  EXPECT_EQ(keyboard_.current, 2);
  EXPECT_EQ(keyboard_.locked, (std::vector<int>{1}));
}

TEST_F(RussianLayoutTest, TheEndOfTheLayoutGivesBack) {
  layout_->Activate();
  layout_.reset();
  EXPECT_EQ(keyboard_.current, 0);
}

TEST(RussianLayout, NothingIsSwitchedWithoutARussianGroupOrAKeyboard) {
  TKeyboard keyboard{std::nullopt, 0, {}};
  {
    TRussianLayout layout(std::make_unique<TFakeGroups>(keyboard));
    layout.Activate();
    layout.GiveBack();
  }
  EXPECT_TRUE(keyboard.locked.empty());
  TRussianLayout none(nullptr);  // Wayland, offscreen
  none.Activate();
  none.GiveBack();
}

TEST_F(RussianLayoutTest, TheApplicationsActivationSwitchesAndItsEndGivesBack) {
  // A local, so it is gone before the fixture's layout_ that it refers to.
  const TLayoutWhileActive whileActive(*layout_);
  // The signal is emitted by hand, so the test does not depend on a window manager giving a window
  // the focus.
  emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(keyboard_.current, 1);
  emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(keyboard_.current, 0);
  emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(keyboard_.current, 1);
  // Queued before exec(), so the loop quits as soon as it starts. The last state sent was active,
  // so only the quitting can bring the group back to 0.
  QTimer::singleShot(0, qGuiApp, &QCoreApplication::quit);
  QCoreApplication::exec();  // stops at once, saying it is about to quit
  EXPECT_EQ(keyboard_.current, 0);
}

TEST_F(RussianLayoutTest, TheMainWindowsShowSwitchesTheLayout) {
  TForm1 form;
  form.SetLayoutActivation([this] { layout_->Activate(); });
  // Setting the callback must not call it; the switch comes with show().
  EXPECT_EQ(keyboard_.current, 0);
  form.show();
  EXPECT_EQ(keyboard_.current, 1);
}

}  // namespace
