// SPDX-License-Identifier: MIT
// The decimal separator: its source in the numeric locale, and its start.
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "calc/locale_decimal_separator.h"
#include "calc/money.h"
#include "tests/scoped_decimal_separator.h"

namespace calc {
namespace {

// Read before main, before any test can change it.
const char separatorAtStart = DecimalSeparator();

// The environment has no effect by itself: even when started under a comma locale, the program has
// a point until the separator is read.
TEST(DecimalSeparator, IsPointUntilRead) { EXPECT_EQ(separatorAtStart, '.'); }

// Tries to load the numeric part of the locale and frees it again; newlocale builds a separate
// object, so the locale of the process stays as it was.
bool LocaleInstalled(const char* name) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

struct LocaleCase {
  const char* name;
  const char* locale;
  char separator;
};

TEST(LocaleDecimalSeparator, OneByteDecimalPointOrElsePoint) {
  const LocaleCase cases[] = {
      {"C locale", "C", '.'},
      {"POSIX locale", "POSIX", '.'},
      {"C.UTF-8", "C.UTF-8", '.'},
      {"English (US)", "en_US.UTF-8", '.'},
      {"Russian", "ru_RU.UTF-8", ','},
      {"German", "de_DE.UTF-8", ','},
      // Its decimal point is U+066B ARABIC DECIMAL SEPARATOR, two bytes.
      {"Pashto, two-byte decimal point", "ps_AF.UTF-8", '.'},
  };
  // Collects the absent locales instead of skipping at the first one, so that the installed ones
  // are still checked before the test reports itself as skipped.
  std::string missing;
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!LocaleInstalled(c.locale)) {
      missing += std::string(" ") + c.locale;
      continue;
    }
    EXPECT_EQ(LocaleDecimalSeparator(c.locale), c.separator);
  }
  // scripts/install-deps.sh generates them.
  if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

TEST(LocaleDecimalSeparator, UnknownLocaleGivesPoint) {
  EXPECT_EQ(LocaleDecimalSeparator("xx_NOWHERE.UTF-8"), '.');
  // Where ru_RU.UTF-8 is installed, a lookup that dropped the unknown modifier would give a comma
  // here.
  EXPECT_EQ(LocaleDecimalSeparator("ru_RU.UTF-8@no-such-modifier-at-all"), '.');
}

// Sets locale variables for one test and restores them, with the separator.
class EnvironmentLocale : public ::testing::Test {
 protected:
  // Clears all three variables, so that a test sees only those it sets itself, whatever the
  // environment of the run.
  void SetUp() override {
    for (Saved& s : saved_) {
      // The value is copied into a string before unsetenv, as the pointer from getenv need not
      // stay valid once the environment changes.
      if (const char* value = std::getenv(s.name)) s.value = value;
      unsetenv(s.name);
    }
  }
  void TearDown() override {
    for (const Saved& s : saved_) {
      if (s.value) {
        setenv(s.name, s.value->c_str(), 1);
      } else {
        unsetenv(s.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    // Empty when the variable was not set, which TearDown must tell apart from a variable set to
    // an empty text: the first is unset again, the second set.
    std::optional<std::string> value;
  };
  Saved saved_[3] = {{"LC_ALL", {}}, {"LC_NUMERIC", {}}, {"LANG", {}}};
  // A start value that no test here expects, so a test for the point passes only if
  // ReadDecimalSeparator has really stored one.
  testing::ScopedDecimalSeparator separator_{'?'};
};

TEST_F(EnvironmentLocale, ReadTakesLcAll) {
  if (!LocaleInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), ',');
  // Money counts ten-thousandths: 32500 is 3.25, and 0.04 is 400.
  EXPECT_EQ(MoneyToText(32500), "3,25");
  EXPECT_EQ(ParseMoney("0,04"), 400);
}

TEST_F(EnvironmentLocale, ReadTakesLcNumericWithoutLcAll) {
  if (!LocaleInstalled("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  // LANG alone would give a point, so the comma below shows that LC_NUMERIC goes before it.
  setenv("LANG", "C", 1);
  setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(EnvironmentLocale, LcAllOverridesLcNumeric) {
  if (!LocaleInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
  setenv("LC_ALL", "C", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(EnvironmentLocale, NoVariablesGivePoint) {
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(EnvironmentLocale, UnknownLocaleGivesPoint) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(EnvironmentLocale, ReadLeavesTheProcessLocaleAlone) {
  if (!LocaleInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  // With a null locale setlocale only asks for the current name. The copy is needed because a
  // later call may overwrite the returned text.
  const std::string before = setlocale(LC_ALL, nullptr);
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(setlocale(LC_ALL, nullptr), before);
}

// Any separator, not only the two of the locales; the others then are
// not separators.
TEST(DecimalSeparator, SetIsSeenByBothConversions) {
  const char separators[] = {',', '.', '/'};
  for (const char separator : separators) {
    SCOPED_TRACE(separator);
    // Lives for one pass of the loop, so each separator is set afresh.
    const testing::ScopedDecimalSeparator scoped(separator);
    EXPECT_EQ(DecimalSeparator(), separator);
    const std::string text = std::string("28") + separator + "6";
    EXPECT_EQ(ParseMoney(text), 286000);
    EXPECT_EQ(MoneyToText(286000), text);
    // With '/' set, 28/6 is 286000 while both 28,6 and 28.6 must throw.
    for (const char other : separators) {
      if (other == separator) continue;
      EXPECT_THROW(ParseMoney(std::string("28") + other + "6"), EConvertError);
    }
  }
}

}  // namespace
}  // namespace calc
