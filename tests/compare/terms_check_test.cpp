// SPDX-License-Identifier: MIT
// A billed plan's terms checked as the table's cells are: each whole number
// against its range, a bad one keeping the plan from being priced, and an
// edit of some rows keeping the terms' problems as a check made anew.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "compare/document/document_check.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/test_seed.h"

namespace compare {
namespace {

// Keeps the text exactly as typed and checks nothing, so a bad term can be built as easily as a
// good one; the figure's second member stays empty.
plans::Figure Whole(std::string text) { return {std::move(text), {}}; }

// "Пакет": per minute with free calls under 3 s, two packages.
PlanRow BilledRow(std::string name) {
  // Starting from the default plan leaves every field not set below as it is there, so the terms
  // are what tells this row from an unbilled one.
  PlanRow row = DefaultPlan(std::move(name));
  row.perSecond = false;
  row.fee = "510";
  row.billing = plans::Billing{Whole("60"), Whole("60"), Whole("3"), {}};
  // The flags stand one for each direction: the first package covers the first two, the second
  // only the last. Each needs at least one set, as a package covering none is a problem of its
  // own.
  row.packages = {{Whole("600"), {true, true, false, false, false, false}, true, {}},
                  {Whole("100"), {false, false, false, false, false, true}, false, {}}};
  return row;
}

// Finds the range by a linear search of the table the plans library keeps. The loop takes each
// entry by reference because the result refers into that entry; a copy in the loop would leave it
// dangling.
const plans::FigureRange& RangeOf(std::string_view key) {
  for (const plans::BilledFigureInfo& info : plans::kBilledFigures) {
    if (info.key == key) return info.range;
  }
  // A mistyped key in a case ends the test here instead of checking the text against some other
  // term's range.
  throw std::logic_error("no such term");
}

TEST(TermsCheckTest, EachTermAgainstItsRange) {
  // The comma makes "1,5" and "60,0" numbers with a fraction, which is what their expected problem
  // rests on.
  const calc::testing::ScopedDecimalSeparator comma(',');
  // The cases sit on both sides of the ranges' ends, such as 3600 and 3601 for "first". How a text
  // is written counts before its value: "60,0" and "1e2" are whole in value yet refused as not
  // whole, while twenty nines, too many for 64 bits, are still a number outside the range.
  const struct {
    const char* key;
    const char* text;
    CellProblem problem;
    const char* figure;  // as the file writes it, for a good one
  } cases[] = {
      {"first", "60", CellProblem::kNone, "60"},
      {"first", "1", CellProblem::kNone, "1"},
      {"first", "3600", CellProblem::kNone, "3600"},
      {"first", " 060 ", CellProblem::kNone, "60"},
      {"first", "+6", CellProblem::kNone, "6"},
      {"first", "1 000", CellProblem::kNone, "1000"},
      {"first", "0", CellProblem::kOutsideItsRange, ""},
      {"first", "-1", CellProblem::kOutsideItsRange, ""},
      {"first", "3601", CellProblem::kOutsideItsRange, ""},
      {"first", "99999999999999999999", CellProblem::kOutsideItsRange, ""},
      {"first", "abc", CellProblem::kNotANumber, ""},
      {"first", "6o", CellProblem::kNotANumber, ""},
      {"first", "", CellProblem::kNotANumber, ""},
      {"first", "1,5", CellProblem::kNotAWholeNumber, ""},
      {"first", "60,0", CellProblem::kNotAWholeNumber, ""},
      {"first", "1e2", CellProblem::kNotAWholeNumber, ""},
      {"next", "1", CellProblem::kNone, "1"},
      {"next", "0", CellProblem::kOutsideItsRange, ""},
      {"free_under", "0", CellProblem::kNone, "0"},
      {"free_under", "-0", CellProblem::kNone, "0"},
      {"free_under", "60", CellProblem::kNone, "60"},
      {"free_under", "61", CellProblem::kOutsideItsRange, ""},
      {"free_under", "", CellProblem::kNotANumber, ""},
      {"minutes", "1", CellProblem::kNone, "1"},
      {"minutes", "100000", CellProblem::kNone, "100000"},
      {"minutes", "100 000", CellProblem::kNone, "100000"},
      {"minutes", "100001", CellProblem::kOutsideItsRange, ""},
      {"minutes", "0", CellProblem::kOutsideItsRange, ""},
      {"minutes", "мин", CellProblem::kNotANumber, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " \"" + c.text + "\"");
    const FigureCheck check = CheckWholeFigure(c.text, RangeOf(c.key));
    EXPECT_EQ(check.problem, c.problem);
    // A figure is there exactly when there is no problem, so a refused text never hands on a
    // value.
    ASSERT_EQ(check.figure.has_value(), c.problem == CellProblem::kNone);
    if (check.figure) {
      // The figure is the plain form and not the typed one: " 060 " becomes 60, "1 000" becomes
      // 1000 and "-0" becomes 0.
      EXPECT_EQ(check.figure->text, c.figure);
    }
  }
}

// Each case spoils one term in a copy of a good document, compares the result of a full check and
// of a recheck of that row alone, then mends the row by rechecking it against the untouched
// document.
TEST(TermsCheckTest, ABadTermKeepsItsPlanFromBeingPricedUntilFixed) {
  ComparisonDocument document = DefaultDocument("Простой");
  document.plans.push_back(BilledRow("Пакет"));
  DocumentCheck check = CheckDocument(document);
  // Each plan has an entry at its own row, billed or not, so index 1 below is the billed plan.
  ASSERT_EQ(check.terms.size(), 2u);
  EXPECT_EQ(check.terms[0], TermsProblems{}) << "an old plan has no terms";
  EXPECT_EQ(check.terms[1].packageMinutes, std::vector<CellProblem>(2, CellProblem::kNone));
  EXPECT_EQ(check.terms[1].packageCovers, std::vector<CellProblem>(2, CellProblem::kNone));
  // Lists the rows of the plans that get priced, in order; a row with a bad term drops out,
  // leaving {0} in the cases below.
  EXPECT_EQ(check.rowOfPlan, (std::vector<std::size_t>{0, 1}));
  ASSERT_TRUE(check.complete());

  const struct {
    const char* term;
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    void (*spoil)(PlanRow&);
    void (*expect)(TermsProblems&);  // the problems of the good plan, made what they become
  } cases[] = {
      {"first 0", [](PlanRow& row) { row.billing->first.text = "0"; },
       [](TermsProblems& p) { p.first = CellProblem::kOutsideItsRange; }},
      {"next letters", [](PlanRow& row) { row.billing->next.text = "x"; },
       [](TermsProblems& p) { p.next = CellProblem::kNotANumber; }},
      {"free_under too long", [](PlanRow& row) { row.billing->freeUnder.text = "61"; },
       [](TermsProblems& p) { p.freeUnder = CellProblem::kOutsideItsRange; }},
      {"second package empty", [](PlanRow& row) { row.packages[1].minutes.text = ""; },
       [](TermsProblems& p) { p.packageMinutes[1] = CellProblem::kNotANumber; }},
      {"first package of no direction", [](PlanRow& row) { row.packages[0].covers = {}; },
       [](TermsProblems& p) { p.packageCovers[0] = CellProblem::kNoDirections; }},
      {"pasted billing", [](PlanRow& row) { row.pastedBilling = "в месяц; ?"; },
       [](TermsProblems& p) { p.pastedBilling = true; }},
      {"pasted packages", [](PlanRow& row) { row.pastedPackages = "?"; },
       [](TermsProblems& p) { p.pastedPackages = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    ComparisonDocument spoilt = document;
    c.spoil(spoilt.plans[1]);
    for (const bool anew : {true, false}) {
      SCOPED_TRACE(anew ? "checked anew" : "rechecked");
      // The recheck updates an earlier result in place, so it has to start from the check of the
      // document as it was before the spoiling.
      DocumentCheck bad = check;
      if (anew) {
        bad = CheckDocument(spoilt);
      } else {
        RecheckRows(spoilt, 1, 1, bad);
      }
      // Starting from the good plan's problems and changing one field makes the comparison also
      // catch a problem that spills over to another term.
      TermsProblems expected = check.terms[1];
      c.expect(expected);
      EXPECT_EQ(bad.terms[1], expected);
      EXPECT_FALSE(bad.terms[1].good());
      EXPECT_EQ(bad.rows[1], RowProblems{}) << "the cells are good";
      EXPECT_EQ(bad.rowOfPlan, std::vector<std::size_t>{0}) << "not priced";
      EXPECT_FALSE(bad.complete());
      EXPECT_TRUE(bad.usageReady());

      // Runs after both routes, so a result made by a full check must be as fit for rechecking as
      // one already rechecked.
      RecheckRows(document, 1, 1, bad);
      EXPECT_EQ(bad.terms[1], check.terms[1]);
      EXPECT_EQ(bad.rowOfPlan, (std::vector<std::size_t>{0, 1})) << "priced again";
      EXPECT_TRUE(bad.complete());
    }
  }
}

TEST(TermsCheckTest, TheFileHoldsTheTermsAsItWritesThem) {
  ComparisonDocument document = DefaultDocument("Простой");
  PlanRow row = BilledRow("Пакет");
  row.billing->first.text = " 060";
  row.packages[1].minutes.text = "1 000";
  // The row is copied in, which leaves `row` to compare the covers with below.
  document.plans.push_back(row);
  const DocumentCheck check = CheckDocument(document);
  ASSERT_TRUE(check.complete());
  ASSERT_EQ(check.file.plans.size(), 2u);
  const plans::Plan& plan = check.file.plans[1];
  ASSERT_TRUE(plan.billing);
  EXPECT_EQ(plan.billing->first.text, "60");
  EXPECT_EQ(plan.billing->next.text, "60");
  EXPECT_EQ(plan.billing->freeUnder.text, "3");
  ASSERT_EQ(plan.packages.size(), 2u);
  EXPECT_EQ(plan.packages[1].minutes.text, "1000");
  EXPECT_EQ(plan.packages[1].covers, row.packages[1].covers);
  EXPECT_EQ(document.plans[1].billing->first.text, " 060") << "the typed text stays";
}

TEST(TermsCheckTest, RecheckedRowsKeepTheTermsOfACheckMadeAnew) {
  // Every draw comes from this one generator, so adding or moving a draw changes all the edits
  // after it.
  std::mt19937 random(TestSeed(20270104));
  const auto pick = [&random](const auto& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  // Most texts suit one term and not another: "0" is good for free_under but not for first, "61"
  // the other way round, and "100000" only for a package's minutes.
  const char* const terms[] = {"60", "1", "0", "x", "", "3600", "61", "100000"};
  ComparisonDocument document = DefaultDocument("a");
  for (int i = 0; i < 10; ++i) document.plans.push_back(i % 2 ? BilledRow("b" + std::to_string(i)) : DefaultPlan("o"));
  // Carried through all the edits and never made anew, so a slip in one recheck stays in it for
  // the comparison to find.
  DocumentCheck kept = CheckDocument(document);
  for (int edit = 0; edit < 300; ++edit) {
    SCOPED_TRACE("edit " + std::to_string(edit));
    const auto row = std::uniform_int_distribution<std::size_t>(0, document.plans.size() - 1)(random);
    PlanRow& plan = document.plans[row];
    switch (std::uniform_int_distribution(0, 4)(random)) {
      // Switching kind replaces the whole row but its name, so terms appear and vanish, and a row
      // spoilt earlier comes back with good ones.
      case 0: plan = plan.billed() ? DefaultPlan(plan.name) : BilledRow(plan.name); break;
      case 1:
        // An unbilled plan has no billing to write to, so the edit then changes nothing and the
        // recheck must leave the result as it was.
        if (plan.billed()) plan.billing->first.text = pick(terms);
        break;
      case 2:
        if (plan.billed()) plan.billing->freeUnder.text = pick(terms);
        break;
      case 3:
        if (plan.billed()) plan.packages[0].minutes.text = pick(terms);
        break;
      // The fee is a cell and not a term, so a row can have problems of both kinds at once.
      default: plan.fee = pick(terms); break;
    }
    RecheckRows(document, row, row, kept);
    const DocumentCheck anew = CheckDocument(document);
    // Stops at the first difference, since `kept` would carry it into the edits that follow.
    ASSERT_EQ(kept.terms, anew.terms);
    ASSERT_EQ(kept.rows, anew.rows);
    ASSERT_EQ(kept.rowOfPlan, anew.rowOfPlan);
    ASSERT_EQ(kept.complete(), anew.complete());
  }
}

}  // namespace
}  // namespace compare
