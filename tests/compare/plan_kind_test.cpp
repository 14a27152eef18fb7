// SPDX-License-Identifier: MIT
// A plan turned billed and back keeps what still means something, the
// billing presets are recognised by their steps, and packages are added,
// removed and moved within their list.
#include "compare/editing/plan_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace compare {
namespace {

// Checks the functions that change the kind of a plan row, recognise and apply billing presets,
// and edit a row's list of packages, all on plain values without a window. F, Steps, OldRow and
// Package build the inputs from text as a user would type it, so figures that are not numbers can
// be tested too. The functions return a changed copy, and rows are compared whole with ==, which
// also catches a field that was not meant to change. Package edits return an optional that is
// empty when the edit does not apply.
plans::Figure F(const char* text) { return {text, {}}; }

// The texts are taken as they are, so "", "6O" or "x" make a billing whose steps are not numbers.
plans::Billing Steps(const char* first, const char* next, const char* freeUnder = "0") {
  plans::Billing billing;
  billing.first = F(first);
  billing.next = F(next);
  billing.freeUnder = F(freeUnder);
  return billing;
}

// Leaves billing unset, which is what makes billed() false. The six prices are one for each call
// direction.
PlanRow OldRow(bool perSecond) {
  PlanRow row;
  row.name = "Простой";
  row.fee = "1,5";
  row.perSecond = perSecond;
  row.prices = {"0,04", "0,14", "0,14", "0", "0", "0,14"};
  return row;
}

// covers lists the directions to switch on, by index: {0, 1} sets the first two. An index must be
// below calc::kCallDirections, as it is not checked.
plans::Package Package(const char* minutes, std::vector<std::size_t> covers, bool carryOver = false) {
  plans::Package package;
  package.minutes = F(minutes);
  for (const std::size_t d : covers) package.covers[d] = true;
  package.carryOver = carryOver;
  return package;
}

TEST(BillingPresets, AreKnownByTheirStepsAsWritten) {
  // Both steps must match, in order: 60 then 1 is a preset, 1 then 60 is not. Free calls do not
  // count, so 60/60 with 3 is still per minute. "6O" is written with a letter O and falls to
  // custom.
  const struct {
    plans::Billing billing;
    BillingPreset preset;
  } cases[] = {
      {Steps("60", "60"), BillingPreset::kPerMinute}, {Steps("60", "60", "3"), BillingPreset::kPerMinute},
      {Steps("1", "1"), BillingPreset::kPerSecond},   {Steps("60", "1"), BillingPreset::kFrom61stSecond},
      {Steps("60", "6"), BillingPreset::kCustom},     {Steps("1", "60"), BillingPreset::kCustom},
      {Steps("", "60"), BillingPreset::kCustom},      {Steps("6O", "60"), BillingPreset::kCustom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.billing.first.text + "/" + c.billing.next.text);
    EXPECT_EQ(PresetOf(c.billing), c.preset);
  }
}

TEST(BillingPresets, SetTheStepsAndKeepTheFreeCalls) {
  const struct {
    BillingPreset preset;
    const char* first;
    const char* next;
  } cases[] = {
      {BillingPreset::kPerMinute, "60", "60"},
      {BillingPreset::kPerSecond, "1", "1"},
      {BillingPreset::kFrom61stSecond, "60", "1"},
      {BillingPreset::kCustom, "30", "abc"},  // as typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    // The starting steps belong to no named preset, so each of those must set them itself, while
    // kCustom has to leave "30" and "abc" alone. The free calls start at "5", not the default, to
    // show that they survive.
    const plans::Billing billing = WithPreset(Steps("30", "abc", "5"), c.preset);
    EXPECT_EQ(billing.first.text, c.first);
    EXPECT_EQ(billing.next.text, c.next);
    EXPECT_EQ(billing.freeUnder.text, "5");
    EXPECT_EQ(PresetOf(billing), c.preset);
  }
}

TEST(PlanKind, AnOldPlanBecomesBilledWithItsFiguresAndBack) {
  for (const bool perSecond : {false, true}) {
    SCOPED_TRACE(perSecond);
    const PlanRow old = OldRow(perSecond);
    const PlanRow billed = ToBilled(old);
    ASSERT_TRUE(billed.billed());
    EXPECT_EQ(billed.name, old.name);
    EXPECT_EQ(billed.fee, old.fee);
    EXPECT_EQ(billed.prices, old.prices);
    EXPECT_FALSE(billed.perSecond) << "a billed plan bills by its steps";
    // The old flag becomes a pair of equal steps, 1/1 or 60/60, which is what lets the way back
    // recover it.
    EXPECT_EQ(billed.billing->first.text, perSecond ? "1" : "60");
    EXPECT_EQ(billed.billing->next.text, perSecond ? "1" : "60");
    EXPECT_EQ(billed.billing->freeUnder.text, "0");
    EXPECT_EQ(billed.feePeriod, plans::FeePeriod::kMonth);
    EXPECT_TRUE(billed.packages.empty());
    EXPECT_EQ(ToFixedFormula(billed), old) << "back as it was";
    // Turning a plan into the kind it already is changes nothing, so the steps a user has set are
    // not reset.
    EXPECT_EQ(ToBilled(billed), billed) << "billed already";
  }
}

TEST(PlanKind, APastedPerSecondWordGoesWithTheBox) {
  PlanRow old = OldRow(false);
  // The word stands in the row beside perSecond, which is false here. ToBilled clears the word and
  // takes the steps from the flag, hence 60/60.
  old.perSecondWord = "может быть";
  const PlanRow billed = ToBilled(old);
  EXPECT_TRUE(billed.perSecondWord.empty());
  EXPECT_EQ(PresetOf(*billed.billing), BillingPreset::kPerMinute);
}

TEST(PlanKind, ABilledPlanLosesItsTermsOnTheFixedFormula) {
  // The flag follows the second step: 60/1 gives true although its first minute is whole, while
  // 60/6 and steps that are not numbers give false.
  const struct {
    const char* name;
    plans::Billing billing;
    bool perSecond;
  } cases[] = {
      {"per minute", Steps("60", "60", "3"), false},           {"per second", Steps("1", "1"), true},
      {"by the second from the 61st", Steps("60", "1"), true}, {"in blocks of six seconds", Steps("60", "6"), false},
      {"steps not yet numbers", Steps("x", "y"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanRow billed = OldRow(false);
    billed.billing = c.billing;
    // A daily fee and a package are set so that their loss can be seen. The fee's text stays as it
    // was: "1,5" a day becomes "1,5" a month, with no conversion.
    billed.feePeriod = plans::FeePeriod::kDay;
    billed.packages = {Package("600", {0, 1}, true)};
    const PlanRow old = ToFixedFormula(billed);
    EXPECT_FALSE(old.billed());
    EXPECT_EQ(old.perSecond, c.perSecond);
    EXPECT_EQ(old.feePeriod, plans::FeePeriod::kMonth) << "a plan file holds no fee_period for it";
    EXPECT_TRUE(old.packages.empty()) << "nor packages";
    EXPECT_EQ(old.name, billed.name);
    EXPECT_EQ(old.fee, billed.fee);
    EXPECT_EQ(old.prices, billed.prices);
    EXPECT_EQ(ToFixedFormula(old), old) << "old already";
  }
}

TEST(Packages, ANewOneIsInRangeAndCoversOutgoingCalls) {
  const plans::Package package = NewPackage();
  EXPECT_EQ(package.minutes.text, "100");
  EXPECT_EQ(package.covers, (std::array<bool, calc::kCallDirections>{true, true, true, false, false, false}));
  EXPECT_FALSE(package.carryOver);
}

TEST(Packages, AreAddedRemovedAndMovedInTheirList) {
  PlanRow row = ToBilled(OldRow(false));
  // The two packages differ in minutes, directions and carry-over, so a swap or a mixed-up field
  // cannot pass unnoticed.
  row.packages = {Package("600", {0}), Package("50", {3}, true)};
  const plans::Package a = row.packages[0];
  const plans::Package b = row.packages[1];
  const plans::Package added = NewPackage();
  using List = std::vector<plans::Package>;
  // A refused edit turns into an empty list. The lists expected below all hold a package, so a
  // refusal cannot be taken for a match.
  const auto packages = [](const std::optional<PlanRow>& after) { return after ? after->packages : List{}; };

  EXPECT_EQ(packages(WithPackageAdded(row, 0)), (List{added, a, b}));
  EXPECT_EQ(packages(WithPackageAdded(row, 1)), (List{a, added, b}));
  EXPECT_EQ(packages(WithPackageAdded(row, 2)), (List{a, b, added}));
  // Adding accepts an index past the end and appends, whereas removing and moving refuse one.
  EXPECT_EQ(packages(WithPackageAdded(row, 99)), (List{a, b, added})) << "at the end";
  EXPECT_FALSE(WithPackageAdded(OldRow(false), 0)) << "an old plan has no packages";

  EXPECT_EQ(packages(WithPackageRemoved(row, 0)), (List{b}));
  EXPECT_EQ(packages(WithPackageRemoved(row, 1)), (List{a}));
  EXPECT_FALSE(WithPackageRemoved(row, 2));

  // The second argument is the package's index and the third its step, so moving 1 by -1 and 0 by
  // +1 give the same order.
  EXPECT_EQ(packages(WithPackageMoved(row, 1, -1)), (List{b, a}));
  EXPECT_EQ(packages(WithPackageMoved(row, 0, +1)), (List{b, a}));
  EXPECT_FALSE(WithPackageMoved(row, 0, -1)) << "first already";
  EXPECT_FALSE(WithPackageMoved(row, 1, +1)) << "last already";
  EXPECT_FALSE(WithPackageMoved(row, 2, -1)) << "no such package";
  EXPECT_FALSE(WithPackageMoved(row, 0, +2)) << "one place at a time";

  const std::optional<PlanRow> moved = WithPackageMoved(row, 0, +1);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->billing, row.billing) << "the rest of the row as it was";
  EXPECT_EQ(moved->name, row.name);
}

}  // namespace
}  // namespace compare
