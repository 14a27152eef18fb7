/*
 * Feeds raw property bytes to RussianGroupIndex and compares the zero-based place of ru among the
 * comma-separated layouts, the third NUL-ended field, with the one expected, or with nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "ui/platform/keyboard_layout.h"

namespace {

using namespace std::string_literals;

TEST(RussianGroupIndex, FindsTheRuLayoutAmongTheKeymapGroups) {
  struct Case {
    const char* name;
    std::string rulesNames;  // the property's bytes: rules, model, layouts, variants, options
    std::optional<int> want;
  };
  // The s suffix keeps the NUL bytes: a string built from a plain literal would end at the first
  // one, after evdev. In us,de,fr,ru the name is at index 3, the last that counts.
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

}  // namespace
