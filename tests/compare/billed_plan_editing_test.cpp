// SPDX-License-Identifier: MIT
// Editing billed plans in the window's editor and table: a bad term marked
// and explained in its cell, typing into one term as one undo step, new and
// duplicated rows, and copy and paste of rows with their terms in either
// language.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <ostream>
#include <string>
#include <vector>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/editing/terms_cells.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/table_clipboard.h"
#include "compare/widgets/undo_actions.h"
#include "plans/plan_reader.h"
#include "tests/compare/installed_translations.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"

namespace compare {

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the namespace of
// PlanRow and not in the unnamed one below. A failed comparison of rows then shows their name, fee
// and terms as text. Prices are not printed, so two rows that differ in a price alone look the
// same in the message.
void PrintTo(const PlanRow& row, std::ostream* out) {
  *out << '"' << row.name << "\" fee " << row.fee << (row.perSecond ? " per second" : "");
  // The fee period is printed as part of the billing, so a row without a billing does not show its
  // period.
  if (row.billing) {
    *out << " billing " << row.billing->first.text << '/' << row.billing->next.text << " free "
         << row.billing->freeUnder.text << (row.feePeriod == plans::FeePeriod::kDay ? " a day" : " a month");
  }
  for (const plans::Package& package : row.packages) {
    *out << " package " << package.minutes.text << (package.carryOver ? " carried" : "") << " covers";
    // One digit for each direction, in the order of the array: a package for the first two
    // directions prints as 110000.
    for (const bool covers : package.covers) *out << (covers ? '1' : '0');
  }
  if (!row.pastedBilling.empty()) *out << " pasted billing \"" << row.pastedBilling << '"';
  if (!row.pastedPackages.empty()) *out << " pasted packages \"" << row.pastedPackages << '"';
}

namespace {

// A term as typed, with the second member of the figure left empty. The text is kept as text, so
// tests can hold terms that are no numbers.
plans::Figure Whole(std::string text) { return {std::move(text), {}}; }

using Covers = std::array<bool, calc::kCallDirections>;

// The Russian catalogue for the test's span.
class ScopedRussian {
 public:
  // The translators are installed on the one application object, so from here on all texts made in
  // this process are affected, until the destructor removes them.
  ScopedRussian() { InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)); }
  ~ScopedRussian() { compare::testing::RemoveTranslations(); }
  // A copy would remove the translations when it is destroyed, while the first object still counts
  // on them.
  ScopedRussian(const ScopedRussian&) = delete;
  ScopedRussian& operator=(const ScopedRussian&) = delete;
};

// Two old plans, then billed ones: per minute with free calls and two
// packages; by the day, from the 61st second, without packages; 30/10
// with three packages.
ComparisonDocument Plans() {
  // The default document brings row 0; the four plans pushed below become rows 1 to 4. Tests
  // address them by these numbers, so a plan added in between would shift them.
  ComparisonDocument document = DefaultDocument("Простой");
  PlanRow second = DefaultPlan("Посекундный");
  second.perSecond = true;
  document.plans.push_back(second);

  // The two plans after this one start as copies of it and keep its prices and whatever else they
  // do not set themselves.
  PlanRow package = DefaultPlan("Пакет 600");
  package.perSecond = false;
  package.fee = "510";
  package.prices = {"0", "1.8", "3", "0", "0", "0"};
  package.billing = plans::Billing{Whole("60"), Whole("60"), Whole("3"), {}};
  package.packages = {{Whole("600"), Covers{true, true, false, false, false, false}, true, {}},
                      {Whole("100"), Covers{false, false, false, false, false, true}, false, {}}};
  document.plans.push_back(package);

  // Copied from the monthly plan, so the packages have to be cleared to get a billed plan without
  // any.
  PlanRow daily = package;
  daily.name = "Посуточный";
  daily.fee = "9";
  daily.feePeriod = plans::FeePeriod::kDay;
  daily.billing = plans::Billing{Whole("60"), Whole("1"), Whole("0"), {}};
  daily.packages.clear();
  document.plans.push_back(daily);

  // Copied from the monthly plan and not from the daily one, so the fee stays 510 and is charged
  // by the month.
  PlanRow steps = package;
  steps.name = "Шаги";
  steps.billing = plans::Billing{Whole("30"), Whole("10"), Whole("60"), {}};
  steps.packages = {{Whole("1"), Covers{true, false, false, false, false, false}, false, {}},
                    {Whole("100000"), Covers{true, true, true, true, true, true}, true, {}},
                    {Whole("50"), Covers{false, false, false, true, true, false}, false, {}}};
  document.plans.push_back(steps);
  return document;
}

// Rows count from 0, while messages to the user count plans from 1: this row is “Plan 3” there.
constexpr int kPackageRow = 2;

// A billing cell is a fee period, a semicolon, the steps and, if wanted, the free seconds. Per
// minute reads as 60/60, per second as 1/1, from the 61st second as 60/1, and a missing free part
// as 0. Case, extra spaces and a mix of both languages do not matter. Only the shape decides
// whether a cell reads: x/y with z free seconds does, and its terms are kept as text, but three
// steps or a missing period or step do not.
TEST(TermsCellsTest, BillingsAsPeopleMightPasteThem) {
  const struct {
    const char* cell;
    bool reads;
    plans::FeePeriod period;
    const char *first, *next, *freeUnder;
  } cases[] = {
      {"per month; per minute", true, plans::FeePeriod::kMonth, "60", "60", "0"},
      {"  Per Day ;PER SECOND ", true, plans::FeePeriod::kDay, "1", "1", "0"},
      {"в месяц; с 61-й секунды, до 5 с бесплатно", true, plans::FeePeriod::kMonth, "60", "1", "5"},
      {"в день; поминутно, free under 3 s", true, plans::FeePeriod::kDay, "60", "60", "3"},
      {"per month; 30 / 10", true, plans::FeePeriod::kMonth, "30", "10", "0"},
      {"per month; x/y, free under z s", true, plans::FeePeriod::kMonth, "x", "y", "z"},
      {"per month", false, {}, "", "", ""},
      {"per week; per minute", false, {}, "", "", ""},
      {"per month; every minute", false, {}, "", "", ""},
      {"per month; 60/60/60", false, {}, "", "", ""},
      {"per month;", false, {}, "", "", ""},
      {"", false, {}, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::optional<BillingCell> read = ReadBillingCell(QString::fromUtf8(c.cell));
    ASSERT_EQ(read.has_value(), c.reads);
    // The assertion above has already settled that nothing was expected here, and an empty
    // optional must not be dereferenced.
    if (!read) continue;
    EXPECT_EQ(read->feePeriod, c.period);
    EXPECT_EQ(read->billing.first.text, c.first);
    EXPECT_EQ(read->billing.next.text, c.next);
    EXPECT_EQ(read->billing.freeUnder.text, c.freeUnder);
  }
}

// An empty cell reads as no packages, which differs from a cell that does not read at all. A
// package without directions reads too, since judging the terms is left to the editor's check. An
// unknown word, a direction named twice or a plus with nothing after it makes the whole cell fail,
// so no part of a list is taken.
TEST(TermsCellsTest, PackagesAsPeopleMightPasteThem) {
  const struct {
    const char* cell;
    std::vector<plans::Package> packages;  // none when it does not read
    bool reads;
  } cases[] = {
      {"", {}, true},
      {"600 min: out own, out other; carry-over",
       {{Whole("600"), Covers{true, true, false, false, false, false}, true, {}}},
       true},
      {"1 мин: вх. городские + 50 MIN:IN OWN,in other ;  ПЕРЕНОС",
       {{Whole("1"), Covers{false, false, false, false, false, true}, false, {}},
        {Whole("50"), Covers{false, false, false, true, true, false}, true, {}}},
       true},
      {"600 min:", {{Whole("600"), Covers{}, false, {}}}, true},
      {"600 min: out own; rolled over", {}, false},
      {"600 minutes: out own", {}, false},
      {"600 min: out own, out own", {}, false},
      {"600 min: out own +", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::optional<std::vector<plans::Package>> read = ReadPackagesCell(QString::fromUtf8(c.cell));
    ASSERT_EQ(read.has_value(), c.reads);
    if (read) {
      EXPECT_EQ(*read, c.packages);
    }
  }
}

// Each test gets a fresh editor with the five plans and a table model over it. Tests change the
// plans through the editor and then look at the cells through the model, so what they check is
// what the table would show.
class BilledPlanEditingTest : public ::testing::Test {
 protected:
  // The tests count undo steps from here: the first edit after the reset is step one.
  void SetUp() override { editor_.reset(Plans()); }
  QVariant Data(int row, int column, int role = Qt::DisplayRole) const { return model_.index(row, column).data(role); }
  // The reference points into the editor's document, so a test that needs the row as it was before
  // an edit has to copy it into a PlanRow.
  const PlanRow& Row(int row) const { return editor_.document().plans[static_cast<std::size_t>(row)]; }
  // The whole rows `first`..`last` as Copy puts them on the clipboard.
  QString Copy(int first, int last) const { return CopyCells(model_, {first, 0, last, kPlanColumns - 1}); }
  // What a screen reader hears of a cell's problem; its tooltip says it too,
  // broken into lines.
  QString Problem(int row, int column) const {
    // The tooltip's line breaks become single spaces through simplified(), which lets both texts
    // be compared as one. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    const QString problem = Data(row, column, Qt::AccessibleDescriptionRole).toString();
    EXPECT_EQ(Data(row, column, Qt::ToolTipRole).toString().simplified(), problem);
    return problem;
  }
  // A marked cell has both a background and a decoration, so the mark does not rest on colour
  // alone.
  bool Marked(int row, int column) const {
    return Data(row, column, Qt::BackgroundRole).isValid() && Data(row, column, Qt::DecorationRole).isValid();
  }

  // The editor is declared before the model that holds a pointer to it: members are built in this
  // order and destroyed in reverse, so the editor outlives the model.
  DocumentEditor editor_;
  ComparisonModel model_{&editor_};
};

TEST_F(BilledPlanEditingTest, ABadTermIsMarkedAndNotPricedUntilFixed) {
  // The rank is kept to show later that undo brings back the same place and not just some rank. A
  // dash stands for a plan without one, so the plan must be priced at the start.
  const QString rank = Data(kPackageRow, kRankColumn).toString();
  ASSERT_NE(rank, "—");
  const struct {
    // Lambdas without captures convert to this plain function pointer; each spoils one term of the
    // row it is given.
    void (*spoil)(PlanRow&);
    int column;
    const char* problem;
  } cases[] = {
      {[](PlanRow& row) { row.billing->first.text = "0"; }, kBillingColumn,
       "Billing: first step — “0” must be from 1 to 3600."},
      {[](PlanRow& row) { row.billing->next.text = "6x"; }, kBillingColumn,
       "Billing: next steps — “6x” is not a number: write digits, with “.” before any decimals."},
      {[](PlanRow& row) { row.billing->freeUnder.text = "2.5"; }, kBillingColumn,
       "Billing: free calls under — “2.5” is not a whole number: write digits only."},
      {[](PlanRow& row) { row.packages[1].minutes.text = "100001"; }, kPackagesColumn,
       "Package 2: minutes — “100001” must be from 1 to 100000."},
      {[](PlanRow& row) { row.packages[0].covers = {}; }, kPackagesColumn,
       "Package 1: directions — it covers no direction: tick one at least."},
  };
  // A copy, from which each case starts, so the bad term of one case never reaches the next.
  const PlanRow good = Row(kPackageRow);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    PlanRow bad = good;
    c.spoil(bad);
    ASSERT_TRUE(editor_.editPlan(kPackageRow, bad, QStringLiteral("billing change")));
    EXPECT_TRUE(Marked(kPackageRow, c.column));
    // The mark belongs to the column of the bad term; the other column of terms must stay clean.
    const int other = c.column == kBillingColumn ? kPackagesColumn : kBillingColumn;
    EXPECT_FALSE(Marked(kPackageRow, other));
    EXPECT_EQ(Problem(kPackageRow, c.column), c.problem);
    EXPECT_FALSE(Data(kPackageRow, c.column, Qt::AccessibleTextRole).toString().isEmpty());
    EXPECT_EQ(Data(kPackageRow, kRankColumn).toString(), "—");
    EXPECT_EQ(Data(kPackageRow, kRankColumn, Qt::ToolTipRole).toString(),
              "Not priced: a figure of this plan is marked.");
    EXPECT_FALSE(editor_.check().complete());

    // Undo has to bring back the check and the prices along with the text of the term.
    editor_.undoStack()->undo();
    EXPECT_FALSE(Marked(kPackageRow, c.column));
    EXPECT_EQ(Data(kPackageRow, kRankColumn).toString(), rank) << "priced again";
    EXPECT_TRUE(editor_.check().complete());
  }
  // Each bad term in a sentence of its own.
  PlanRow bad = good;
  // Two bad terms in one cell give two sentences, first step before next steps, joined by a space
  // once the line breaks are simplified.
  bad.billing->first.text = "0";
  bad.billing->next.text = "x";
  ASSERT_TRUE(editor_.editPlan(kPackageRow, bad, QStringLiteral("billing change")));
  EXPECT_EQ(Problem(kPackageRow, kBillingColumn),
            "Billing: first step — “0” must be from 1 to 3600. "
            "Billing: next steps — “x” is not a number: write digits, with “.” before any decimals.");
}

TEST_F(BilledPlanEditingTest, TheProblemIsNamedInRussian) {
  PlanRow bad = Row(kPackageRow);
  bad.packages[1].minutes.text = "0";
  ASSERT_TRUE(editor_.editPlan(kPackageRow, bad, QStringLiteral("изменение пакета")));
  // Russian is installed after the edit, so the problem has to be worded in the language in use
  // when the cell is read, not in the one in use at the edit.
  const ScopedRussian russian;
  EXPECT_EQ(Problem(kPackageRow, kPackagesColumn), "Пакет 2: минуты — «0»: значение должно быть от 1 до 100000.");
}

TEST_F(BilledPlanEditingTest, TypingIntoOneTermIsOneStep) {
  QUndoStack& stack = *editor_.undoStack();
  QAction* undo = UndoActions::MakeUndo(&stack, &editor_);
  QAction* redo = UndoActions::MakeRedo(&stack, &editor_);
  const PlanRow before = Row(kPackageRow);
  // The key says which field is being typed into. Edits in a row with the same key on the same
  // plan join into one undo step, and those without a key stay apart.
  constexpr int kMinutesOfFirst = 7;
  PlanRow typed = before;
  // The plan starts at 600 minutes, so the third text puts it back to where it began and the
  // fourth moves it away again. Each call still changes the row, so each returns true, and one
  // step remains at the end.
  for (const char* text : {"6", "60", "600", "6000"}) {
    typed.packages[0].minutes.text = text;
    ASSERT_TRUE(editor_.editPlan(kPackageRow, typed, QStringLiteral("package change"), kMinutesOfFirst));
  }
  EXPECT_EQ(stack.count(), 1);
  EXPECT_EQ(undo->text(), "&Undo: package change");
  EXPECT_EQ(Row(kPackageRow).packages[0].minutes.text, "6000");

  // One undo goes back to the row before any typing, not to the text one keystroke earlier.
  stack.undo();
  EXPECT_EQ(Row(kPackageRow), before);
  EXPECT_EQ(redo->text(), "&Redo: package change");
  stack.redo();
  EXPECT_EQ(Row(kPackageRow), typed);

  // Another field, another row or no key at all: steps of their own.
  PlanRow next = typed;
  next.packages[0].carryOver = false;
  // Same row, but another key, so this does not join the typing before it.
  ASSERT_TRUE(editor_.editPlan(kPackageRow, next, QStringLiteral("package change"), kMinutesOfFirst + 1));
  PlanRow daily = Row(kPackageRow + 1);
  daily.feePeriod = plans::FeePeriod::kMonth;
  // The key is the same as in the edit just before, but the row is another, and that alone keeps
  // the steps apart.
  ASSERT_TRUE(editor_.editPlan(kPackageRow + 1, daily, QStringLiteral("fee period change"), kMinutesOfFirst + 1));
  daily.billing->first.text = "1";
  ASSERT_TRUE(editor_.editPlan(kPackageRow + 1, daily, QStringLiteral("billing change")));
  daily.billing->first.text = "10";
  ASSERT_TRUE(editor_.editPlan(kPackageRow + 1, daily, QStringLiteral("billing change")));
  // One step for the typing, one for the carry-over, one for the fee period and two for the
  // billing edits, which have no key and so do not join even on the same field.
  EXPECT_EQ(stack.count(), 5);
  EXPECT_EQ(undo->text(), "&Undo: billing change");
  EXPECT_FALSE(editor_.editPlan(kPackageRow + 1, daily, QStringLiteral("billing change"))) << "no change, no step";

  // Typed back to what it was: no step left.
  const int steps = stack.count();
  // Another row and key, so these two edits join each other and nothing before them. Together they
  // change nothing, so the joined step goes away: the count is as before, and nothing is left to
  // redo.
  PlanRow back = Row(0);
  back.fee = "12";
  ASSERT_TRUE(editor_.editPlan(0, back, QStringLiteral("fee change"), 1));
  ASSERT_TRUE(editor_.editPlan(0, Plans().plans[0], QStringLiteral("fee change"), 1));
  EXPECT_FALSE(stack.canRedo());
  EXPECT_EQ(stack.count(), steps);
  EXPECT_EQ(Row(0), Plans().plans[0]);
}

TEST_F(BilledPlanEditingTest, DuplicateAndInsertKeepTheTermsOfEveryRow) {
  const ComparisonDocument before = editor_.document();
  editor_.duplicatePlan(kPackageRow);
  ASSERT_EQ(editor_.planCount(), 6);
  // The copy goes right below its source and gets a number in its name. With the name set back,
  // the rest of the row must be equal, terms included.
  PlanRow copy = Row(kPackageRow + 1);
  EXPECT_EQ(copy.name, "Пакет 600 (2)");
  copy.name = Row(kPackageRow).name;
  EXPECT_EQ(copy, Row(kPackageRow));
  EXPECT_EQ(Data(kPackageRow + 1, kPackagesColumn), Data(kPackageRow, kPackagesColumn));
  EXPECT_EQ(editor_.results()[kPackageRow + 1].roubles, editor_.results()[kPackageRow].roubles)
      << "priced as the plan it copies";
  EXPECT_EQ(editor_.undoStack()->undoText(), "plan copy");

  // A bad term of a row below a new one stays that row's.
  PlanRow bad = Row(kPackageRow + 1);
  bad.billing->first.text = "0";
  ASSERT_TRUE(editor_.editPlan(kPackageRow + 1, bad, QStringLiteral("billing change")));
  // The new plan goes in above the copy, so the bad row moves from 3 to 4 and the check's entry
  // has to move with it. Row 3 now holds the plan that was copied, whose terms are good.
  editor_.addPlan(0);
  ASSERT_EQ(editor_.planCount(), 7);
  EXPECT_EQ(editor_.check().terms.size(), 7u);
  EXPECT_EQ(editor_.check().terms[kPackageRow + 2].first, CellProblem::kOutsideItsRange);
  EXPECT_TRUE(Marked(kPackageRow + 2, kBillingColumn));
  EXPECT_FALSE(Marked(kPackageRow + 1, kBillingColumn));

  // Three steps to take back: the new plan, the bad billing and the copy. The single redo further
  // down brings back the copy alone, hence six plans and good terms.
  editor_.undoStack()->undo();
  editor_.undoStack()->undo();
  editor_.undoStack()->undo();
  EXPECT_EQ(editor_.document(), before);
  EXPECT_TRUE(editor_.check().complete());
  editor_.undoStack()->redo();
  EXPECT_EQ(editor_.planCount(), 6);
  EXPECT_EQ(Row(kPackageRow + 1).billing, Row(kPackageRow).billing);
}

TEST_F(BilledPlanEditingTest, CopiedRowsPasteBackInEitherLanguage) {
  const ComparisonDocument source = editor_.document();
  for (const bool copiedInRussian : {false, true}) {
    for (const bool pastedInRussian : {false, true}) {
      // An old plan's per-second word is read in the window's language only.
      const int first = copiedInRussian == pastedInRussian ? 0 : kPackageRow;
      SCOPED_TRACE(::testing::Message() << "copied in Russian " << copiedInRussian << ", pasted in Russian "
                                        << pastedInRussian);
      QString block;
      {
        // The inner scope ends the copying language before the pasting one is set up, so the paste
        // cannot lean on translations left from the copy.
        std::optional<ScopedRussian> russian;
        if (copiedInRussian) russian.emplace();
        block = Copy(first, editor_.planCount() - 1);
      }
      std::optional<ScopedRussian> russian;
      if (pastedInRussian) russian.emplace();
      // Another window's editor, below its one plan.
      DocumentEditor other;
      other.reset(DefaultDocument("Мой"));
      // Row 1 is just past the only plan of the other editor, so the paste has to add rows: 1 + 5
      // - 0 = 6 plans in one language, 1 + 5 - 2 = 4 across languages.
      ASSERT_TRUE(other.pasteCells(1, kNameColumn, block));
      ASSERT_EQ(other.planCount(), 1 + editor_.planCount() - first);
      for (int row = first; row < editor_.planCount(); ++row) {
        SCOPED_TRACE(row);
        // Pasted rows start below the plan already there: with copying from row 2, source row 2
        // lands at 1 and source row 4 at 3.
        const auto pasted = static_cast<std::size_t>(row - first + 1);
        EXPECT_EQ(other.document().plans[pasted], Row(row));
        EXPECT_EQ(other.check().terms[pasted], editor_.check().terms[static_cast<std::size_t>(row)]);
      }
      EXPECT_TRUE(other.check().complete());
    }
  }
  EXPECT_EQ(editor_.document(), source);
}

TEST_F(BilledPlanEditingTest, PastedTermsMakeAPlanBilledOrOld) {
  // The billed plan's terms onto the per-second old plan, from its billing on.
  const QString terms = CopyCells(model_, {kPackageRow, kBillingColumn, kPackageRow, kPackagesColumn});
  EXPECT_EQ(terms,
            "per month; per minute, free under 3 s\t600 min: out own, out other; carry-over + 100 min: in landline\n");
  // Row 1 is the per-second plan of the fixed formula. The pasted billing turns that flag off, and
  // its cell no longer offers a check box, so the check state is an invalid QVariant.
  ASSERT_TRUE(editor_.pasteCells(1, kBillingColumn, terms));
  PlanRow billed = Row(1);
  EXPECT_TRUE(billed.billed());
  EXPECT_FALSE(billed.perSecond) << "a billed plan bills by its billing";
  EXPECT_EQ(billed.billing, Row(kPackageRow).billing);
  EXPECT_EQ(billed.packages, Row(kPackageRow).packages);
  EXPECT_EQ(billed.prices, Plans().plans[1].prices) << "its figures stay";
  EXPECT_EQ(Data(1, kPerSecondColumn, Qt::CheckStateRole), QVariant());
  editor_.undoStack()->undo();
  EXPECT_EQ(Row(1), Plans().plans[1]);

  // A billing without packages: the packages cell left as it was.
  ASSERT_TRUE(editor_.pasteCells(0, kBillingColumn, QStringLiteral("В ДЕНЬ;  60/6")));
  EXPECT_EQ(Row(0).feePeriod, plans::FeePeriod::kDay);
  EXPECT_EQ(Row(0).billing->first.text, "60");
  EXPECT_EQ(Row(0).billing->next.text, "6");
  EXPECT_EQ(Row(0).billing->freeUnder.text, "0");
  EXPECT_TRUE(Row(0).packages.empty());
  EXPECT_EQ(Data(0, kRankColumn).toString().isEmpty(), false);
  EXPECT_NE(Data(0, kRankColumn).toString(), "—");

  // An empty billing cell: a plan on the fixed formula, packages gone.
  ASSERT_TRUE(editor_.pasteCells(kPackageRow, kBillingColumn, QStringLiteral("\t\n")));
  EXPECT_FALSE(Row(kPackageRow).billed());
  EXPECT_TRUE(Row(kPackageRow).packages.empty());
  EXPECT_EQ(Row(kPackageRow).feePeriod, plans::FeePeriod::kMonth);
  EXPECT_TRUE(editor_.check().complete());
}

TEST_F(BilledPlanEditingTest, ATermsTextThatDoesNotReadIsKeptAndMarked) {
  // The first four texts do not read in their column. The last one reads as a package, but row 0
  // has no billing, so it gets a reason of its own.
  const struct {
    int row;
    int column;
    const char* text;
    const char* problem;
  } cases[] = {
      {0, kBillingColumn, "в месяц; как придётся",
       "“в месяц; как придётся” is not a billing as this column shows one, such as “per month; from the 61st "
       "second, free under 3 s”."},
      {kPackageRow, kBillingColumn, "per day; 60/6/1",
       "“per day; 60/6/1” is not a billing as this column shows one, such as “per month; from the 61st second, "
       "free under 3 s”."},
      {kPackageRow, kPackagesColumn, "600 min: out own, sideways",
       "“600 min: out own, sideways” is not a list of packages as this column shows one, such as “600 min: out "
       "own, out other; carry-over”."},
      {kPackageRow, kPackagesColumn, "600 min: out own, out own",
       "“600 min: out own, out own” is not a list of packages as this column shows one, such as “600 min: out "
       "own, out other; carry-over”."},
      {0, kPackagesColumn, "600 min: out own",
       "“600 min: out own”: only a billed plan has packages; paste its billing with them."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PlanRow before = Row(c.row);
    ASSERT_TRUE(editor_.pasteCells(c.row, c.column, QString::fromUtf8(c.text)));
    EXPECT_EQ(Data(c.row, c.column).toString(), QString::fromUtf8(c.text)) << "shown as pasted";
    EXPECT_TRUE(Marked(c.row, c.column));
    EXPECT_EQ(Problem(c.row, c.column), QString::fromUtf8(c.problem));
    EXPECT_EQ(Data(c.row, kRankColumn).toString(), "—");
    // The pasted text is held beside the terms and does not replace them; the cell shows the text,
    // and the plan is not priced while it is there.
    EXPECT_EQ(Row(c.row).billing, before.billing) << "the terms stay as they were";
    EXPECT_EQ(Row(c.row).packages, before.packages);
    EXPECT_FALSE(editor_.check().complete());
    // Copied, it pastes as it was; good terms pasted over it replace it.
    const QString copied = CopyCells(model_, {c.row, c.column, c.row, c.column});
    EXPECT_EQ(copied, QString::fromUtf8(c.text) + u'\n');
    // Row 4 gives good terms for both columns. They are pasted from the billing column on, so they
    // cover the bad cell in either column, and they make row 0 billed before its packages count.
    const QString good = CopyCells(model_, {4, kBillingColumn, 4, kPackagesColumn});
    ASSERT_TRUE(editor_.pasteCells(c.row, kBillingColumn, good));
    EXPECT_FALSE(Marked(c.row, c.column));
    // Two steps, the good paste and the bad one; the next case needs the row as it was.
    editor_.undoStack()->undo();
    editor_.undoStack()->undo();
    EXPECT_EQ(Row(c.row), before);
  }

  // A row's bad terms, empty ones too, copy and paste as they were.
  PlanRow empty = Row(kPackageRow);
  // Empty terms are bad but still have to survive as text: the copied cells must read back as a
  // billing and packages with empty figures, not as plain text that does not read.
  empty.billing->first.text.clear();
  empty.billing->freeUnder.text.clear();
  empty.packages[1].minutes.text.clear();
  ASSERT_TRUE(editor_.editPlan(kPackageRow, empty, QStringLiteral("billing change")));
  ASSERT_TRUE(editor_.pasteCells(0, kNameColumn, Copy(kPackageRow, kPackageRow)));
  PlanRow pasted = Row(0);
  // The name is left out of the comparison, as the source row is still in the table under it.
  pasted.name = empty.name;
  EXPECT_EQ(pasted, empty);
  EXPECT_TRUE(Marked(0, kBillingColumn));
  EXPECT_TRUE(Marked(0, kPackagesColumn));
  // Takes back the paste into row 0 and the emptied terms, so the next part starts from good terms
  // in both rows.
  editor_.undoStack()->undo();
  editor_.undoStack()->undo();

  // A text that reads, its figures bad: the figures kept, marked as typed.
  ASSERT_TRUE(editor_.pasteCells(kPackageRow, kBillingColumn, QStringLiteral("per month; 0/60, free under x s")));
  EXPECT_EQ(Row(kPackageRow).billing->first.text, "0");
  EXPECT_EQ(Row(kPackageRow).billing->freeUnder.text, "x");
  EXPECT_EQ(Data(kPackageRow, kBillingColumn).toString(), "per month; 0/60, free under x s");
  EXPECT_TRUE(Marked(kPackageRow, kBillingColumn));

  // The panel's edit of the terms sets them anew.
  ASSERT_TRUE(editor_.pasteCells(kPackageRow, kPackagesColumn, QStringLiteral("?")));
  PlanRow edited = Row(kPackageRow);
  edited.packages.pop_back();
  ASSERT_TRUE(editor_.editPlan(kPackageRow, edited, QStringLiteral("package removal")));
  EXPECT_TRUE(Row(kPackageRow).pastedPackages.empty());
  EXPECT_EQ(Data(kPackageRow, kPackagesColumn).toString(), "600 min: out own, out other; carry-over");
}

TEST(BilledPlanSaveTest, ABadTermIsNotSavedAndSaysWhy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  CompareWindow window;
  DocumentEditor& editor = *window.editor();
  editor.reset(Plans());
  PlanRow bad = editor.document().plans[kPackageRow];
  bad.packages[0].minutes.text = "шестьсот";
  ASSERT_TRUE(editor.editPlan(kPackageRow, bad, QStringLiteral("package change")));
  const QString path = folder.filePath("plans.toml");
  QString message;
  // This has to be set up before saveFile is called: the message box holds that call until its
  // button is pressed, so nothing after it would run. The failed assertion on a null box leaves
  // only this lambda, not the test.
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    message = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(window.saveFile(path));
  EXPECT_EQ(message,
            "The plans are not saved. Plan 3: Package 1: minutes — “шестьсот” is not a number: write digits, with "
            "“.” before any decimals.");
  // The refusal comes before the file is made, so no empty or partial file is left at the path.
  EXPECT_FALSE(QFile::exists(path));

  // The same row with its one bad term put right, which shows that this term alone held up the
  // save.
  bad.packages[0].minutes.text = "600";
  ASSERT_TRUE(editor.editPlan(kPackageRow, bad, QStringLiteral("package change")));
  ASSERT_TRUE(window.saveFile(path));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file is read back by the plan reader and not by the editor, so the term is shown to be in
  // the file itself.
  const plans::ReadResult read = plans::ReadPlanText(saved.readAll().toStdString());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.file.plans[kPackageRow].packages[0].minutes.text, "600");
}

TEST_F(BilledPlanEditingTest, CutTermsPasteBack) {
  const ComparisonDocument before = editor_.document();
  // Rows 2 to 4, of which the daily plan in the middle has no packages: its empty cell has to keep
  // its line in the copied text, or the packages of row 4 would land one row too high.
  const CellRange packages{kPackageRow, kPackagesColumn, kPackageRow + 2, kPackagesColumn};
  const QString cut = CopyCells(model_, packages);
  // The arguments go top, bottom, left, right, unlike the order within CellRange, so they are
  // passed by name.
  ASSERT_TRUE(editor_.clearCells(packages.top, packages.bottom, packages.left, packages.right));
  for (int row = kPackageRow; row <= kPackageRow + 2; ++row) {
    // Clearing the packages alone leaves the billing, so the plans stay billed.
    EXPECT_TRUE(Row(row).billed());
    EXPECT_TRUE(Row(row).packages.empty());
  }
  ASSERT_TRUE(editor_.pasteCells(kPackageRow, kPackagesColumn, cut));
  EXPECT_EQ(editor_.document(), before);

  // Whole rows, results and all: old plans, pasted back as they were.
  const QString rows = Copy(0, editor_.planCount() - 1);
  // Clearing empties the cells but keeps the rows, which is why the paste can start at row 0 and
  // fill the same five plans. With its billing cell cleared, a plan is no longer billed.
  ASSERT_TRUE(editor_.clearCells(0, editor_.planCount() - 1, 0, kPlanColumns - 1));
  EXPECT_FALSE(Row(kPackageRow).billed());
  EXPECT_EQ(editor_.undoStack()->undoText(), "cut");
  ASSERT_TRUE(editor_.pasteCells(0, kNameColumn, rows));
  EXPECT_EQ(editor_.document(), before);
}

TEST_F(BilledPlanEditingTest, OldPlansCopyAndPasteAsBefore) {
  const QString block = Copy(0, 1);
  // Each of the two lines has one tab fewer than there are columns. Old plans leave the cells of
  // terms empty but keep their tabs, so every other cell stays in its column.
  EXPECT_EQ(block.count(u'\t'), 2 * (kPlanColumns - 1));
  const QStringList lines = block.split(u'\n');
  for (int row = 0; row < 2; ++row) {
    const QStringList cells = lines[row].split(u'\t');
    EXPECT_EQ(cells[kBillingColumn], "");
    EXPECT_EQ(cells[kPackagesColumn], "");
  }
  DocumentEditor other;
  other.reset(DefaultDocument("Мой"));
  // The paste starts on the only plan there, so the first line replaces it and the second adds a
  // row.
  ASSERT_TRUE(other.pasteCells(0, kNameColumn, block));
  EXPECT_EQ(other.document().plans[0], Row(0));
  EXPECT_EQ(other.document().plans[1], Row(1));
}

}  // namespace
}  // namespace compare
