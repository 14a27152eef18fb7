// SPDX-License-Identifier: MIT
#include "ui/platform/menu_letters.h"

#include <gtest/gtest.h>

namespace {

// Checks both parts of the answer, the index and whether the item is carried out. A letter that
// begins a single caption gives its index and true, wherever the highlight is. With several
// matches it only moves on, to the next one after the current item, and gives false; with none the
// index is -1.
TEST(ChooseByLetter, ChoosesByFirstLetterWithoutRegardToCase) {
  const QStringList bar = {QStringLiteral("Расчет"), QStringLiteral("Справка"), QStringLiteral("ВЫХОД")};
  const QStringList clash = {QStringLiteral("Сложный тариф"), QStringLiteral("Простой тариф"),
                             QStringLiteral("справка")};
  struct Case {
    const char* name;
    const QStringList& captions;
    int current;
    const char* letter;
    TLetterChoice want;
  };
  // In clash, с begins items 0 and 2: from 0 or 1 the answer is 2, and from 2 it goes round to 0.
  const Case cases[] = {
      {"lower-case letter, one match", bar, -1, "р", {0, true}},
      {"upper-case letter, one match", bar, -1, "С", {1, true}},
      {"lower case against an upper-case caption", bar, -1, "в", {2, true}},
      {"one match, whatever is highlighted", bar, 2, "р", {0, true}},
      {"no match", bar, -1, "x", {-1, false}},
      {"a letter inside a caption is no match", bar, -1, "ч", {-1, false}},
      {"clash, nothing highlighted: the first", clash, -1, "с", {0, false}},
      {"clash after the first: the next", clash, 0, "с", {2, false}},
      {"clash between matches: the next", clash, 1, "С", {2, false}},
      {"clash after the last: back to the first", clash, 2, "с", {0, false}},
  };
  for (const Case& c : cases) {
    const TLetterChoice got = ChooseByLetter(c.captions, c.current, QString::fromUtf8(c.letter));
    EXPECT_EQ(got.Index, c.want.Index) << c.name;
    EXPECT_EQ(got.CarryOut, c.want.CarryOut) << c.name;
  }
}

}  // namespace
