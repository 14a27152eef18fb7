// SPDX-License-Identifier: MIT
// Calls imported into the comparison window: the plans priced over them as
// zolvex-calc prices them, with and without calls, the line above the table
// that says what they are priced for, the cost by month, and the calls left
// by a usage edit, brought back by Undo and dropped by a new or opened file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <iostream>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/files/plan_document_file.h"
#include "compare/model/comparison_model.h"
#include "compare/model/priced_for_text.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/month_costs_dialog.h"
#include "tests/accessible_walk.h"
#include "tests/calls/call_generator.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/compare/installed_translations.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

// Runs zolvex-calc as a child process and checks that a CompareWindow given the same plans and
// call log shows the same figures. Calc collects the program's output, CalcRanking and CountsOf
// parse it, and the fixture's Shown reads the table model into the same Ranking shape, so the two
// sides compare with ==. The comparison is on displayed text, so both sides must write the decimal
// comma: the child gets it from its locale, the window from the fixture. Calls enter through
// Import, and the editor's undo stack takes them out and brings them back.
const QString kPlansToday = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/plans-today.toml");
const QString kExampleCalls = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/calls.csv");

// Both streams are kept because they carry different things: the tables and CSV come on standard
// output, the counts and months that CountsOf reads on standard error.
struct CalcRun {
  QString out;
  QString err;
};

// What zolvex-calc prints for `arguments` under a Russian locale (the
// decimal comma) in UTC.
CalcRun Calc(const QStringList& arguments) {
  QProcess calc;
  // Starting from the system environment keeps what the child needs to run. LC_ALL overrides LANG
  // and the other LC_ variables, so the machine's own locale cannot change the decimal sign.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
  environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  calc.setProcessEnvironment(environment);
  calc.start(QStringLiteral(ZOLVEX_CALC), arguments);
  // Checked with EXPECT because ASSERT cannot be used in a function that returns a value. A run
  // that fails is recorded here and still returns what it printed.
  EXPECT_TRUE(calc.waitForFinished(60'000));
  // The message is built only when the check fails, so after a good run standard error is still
  // unread for the result below.
  EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
  return {QString::fromUtf8(calc.readAllStandardOutput()), QString::fromUtf8(calc.readAllStandardError())};
}

// Each plan of zolvex-calc's comparison table by name: rank, amount,
// roubles and difference.
using Ranking = std::map<QString, QStringList>;

// Rows are keyed by plan name, so their order is not compared as such; the rank kept in each value
// stands for it. Empty output gives an empty ranking, which is why tests check the size before
// relying on it.
Ranking CalcRanking(const QString& table) {
  Ranking ranking;
  const QStringList lines = table.split('\n', Qt::SkipEmptyParts);
  // The first line is the heading. On an empty list mid(1) is empty too, and the loop does not
  // run.
  for (const QString& line : lines.mid(1)) {
    // "   1  Простой         7,8026  223,1544              0"
    const QStringList fields = line.split(QStringLiteral("  "), Qt::SkipEmptyParts);
    // Splitting at two spaces keeps a plan name with single spaces in one field. An odd run of
    // spaces leaves one behind, so "   1" comes out as " 1" and each field is trimmed below.
    EXPECT_EQ(fields.size(), 5) << line.toStdString();
    // EXPECT lets the function go on, so a line of another shape must be skipped before its fields
    // are indexed.
    if (fields.size() != 5) continue;
    // The name is the key, and the other four fields follow in the order Shown puts them in;
    // change one and the other must change with it.
    ranking[fields[1].trimmed()] = {fields[0].trimmed(), fields[2].trimmed(), fields[3].trimmed(), fields[4].trimmed()};
  }
  return ranking;
}

// "for 78 calls in 2026-02 – 2026-04" from zolvex-calc's counts and months
// lines on standard error.
struct CalcCounts {
  // The bare digits as zolvex-calc prints them, without grouping; tests that expect a grouped
  // count add the separators themselves.
  QString counted;
  QString months;
};

// Reads the wording of zolvex-calc's messages, so a change to that wording fails here first. ", 78
// counted;" gives "78".
CalcCounts CountsOf(const QString& err) {
  const QRegularExpressionMatch counted = QRegularExpression(QStringLiteral(", (\\d+) counted;")).match(err);
  // Two wordings are matched: "usage from A to B," fills groups 1 and 2, and "usage of A," for a
  // single month fills group 3.
  const QRegularExpressionMatch span =
      QRegularExpression(QStringLiteral("usage (?:from (\\S+) to (\\S+)|of (\\S+)),")).match(err);
  EXPECT_TRUE(counted.hasMatch() && span.hasMatch()) << err.toStdString();
  // Only the wording that matched fills its groups, so an empty group 3 means a range and the two
  // ends are joined with the same spaced dash the window uses.
  return {counted.captured(1),
          span.captured(3).isEmpty() ? span.captured(1) + QStringLiteral(" – ") + span.captured(2) : span.captured(3)};
}

// Each test gets its own window with plans-today.toml open and no calls, so its undo steps and
// calls cannot reach the next test.
class ImportedCallsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so tests can take the model and
  // editor of an opened file for granted.
  void SetUp() override { ASSERT_TRUE(window_.openFile(kPlansToday)); }

  // Imports the calls of `logs`, closing the summary it shows.
  bool Import(const QStringList& logs) {
    // Call logs are the only part of the request filled in; the rest stays at its defaults.
    calls::UsageRequest request;
    for (const QString& log : logs) request.callLogs.push_back(log.toStdString());
    // Armed before the import because the summary is modal: importCalls does not return until it
    // is closed, so nothing placed after the call could close it. The empty callback means the
    // summary's content is not examined.
    WhenModal([](QWidget*) {});
    return window_.importCalls(request);
  }
  // Takes the display text of the cells, not the numbers behind them, so a difference in rounding
  // or decimal sign fails as well as a wrong price.
  Ranking Shown() const {
    Ranking ranking;
    const ComparisonModel& model = *window_.model();
    for (int row = 0; row < model.rowCount(); ++row) {
      // Reads from the current row, with data() in its default display role.
      const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
      ranking[cell(kNameColumn)] = {cell(kRankColumn), cell(kAmountColumn), cell(kRoublesColumn),
                                    cell(kDifferenceColumn)};
    }
    return ranking;
  }
  // Found by object name, so the label must go on being called "pricedFor"; otherwise this gives
  // null, and the tests call text() on the result straight away.
  QLabel* PricedFor() const { return window_.findChild<QLabel*>(QStringLiteral("pricedFor")); }
  // The document's calls pointer is the test for priced over calls: null means the plans are
  // priced for the typed figures.
  bool CallsKept() const { return window_.editor()->document().calls != nullptr; }
  QUndoStack& Undo() const { return *window_.editor()->undoStack(); }

  // Declared before the window so that it is set first and restored last: members are built in
  // order and destroyed in reverse, and the window lives wholly under the decimal comma.
  calc::testing::ScopedDecimalSeparator comma_{','};
  CompareWindow window_;
};

TEST_F(ImportedCallsTest, ThePlansArePricedAsZolvexCalcPricesThemWithAndWithoutCalls) {
  const Ranking typed = CalcRanking(Calc({QStringLiteral("compare"), kPlansToday}).out);
  // Two empty rankings would compare equal, so the number of plans is fixed before the comparison.
  ASSERT_EQ(typed.size(), 4U);
  EXPECT_EQ(Shown(), typed);

  ASSERT_TRUE(Import({kExampleCalls}));
  const Ranking overCalls =
      CalcRanking(Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), kExampleCalls}).out);
  ASSERT_EQ(overCalls.size(), 4U);
  // Without this difference the next check would pass even if the window ignored the calls it
  // imported.
  EXPECT_NE(overCalls, typed) << "the calls are meant to change the ranking";
  EXPECT_EQ(Shown(), overCalls);

  // A price edited and typed back prices that row over the calls again.
  const QModelIndex price = window_.model()->index(0, kFirstPriceColumn);
  // The edit text is kept as written, so that typing it back restores the very same price and the
  // ranking can be compared with the one from before the edit.
  const QString before = price.data(Qt::EditRole).toString();
  ASSERT_TRUE(window_.model()->setData(price, QStringLiteral("9")));
  ASSERT_TRUE(window_.model()->setData(price, before));
  EXPECT_EQ(Shown(), overCalls);
}

TEST_F(ImportedCallsTest, AUsageEditPricesForTheFiguresTypedUntilUndone) {
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_FALSE(window_.byMonthAction()->isEnabled());
  // One run serves both halves of the test: its standard error gives the expected line, its
  // standard output the expected prices.
  const CalcRun calc = Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), kExampleCalls});
  const CalcCounts counts = CountsOf(calc.err);
  const QString overCallsLine = QStringLiteral("for %1 calls in %2").arg(counts.counted, counts.months);
  // The expected line is built from zolvex-calc's messages, then pinned to a literal, so a misread
  // message or a changed example shows up here and not as a fault of the window.
  ASSERT_EQ(overCallsLine, QStringLiteral("for 78 calls in 2026-02 – 2026-04")) << "examples/calls.csv changed";

  ASSERT_TRUE(Import({kExampleCalls}));
  const Ranking overCalls = CalcRanking(calc.out);
  EXPECT_EQ(PricedFor()->text(), overCallsLine);
  EXPECT_EQ(PricedFor()->accessibleName(), "Plans priced " + overCallsLine);
  EXPECT_TRUE(window_.byMonthAction()->isEnabled());

  // Two fields typed, two steps: each undone in turn.
  const QString minutes = QString::fromStdString(window_.editor()->document().Usage(UsageField::kMinutes));
  // Typing the text already there returns false and adds no step. That matters because a usage
  // edit drops the calls, and a field left unchanged must not.
  ASSERT_FALSE(window_.editor()->setUsageText(UsageField::kMinutes, minutes)) << "no change, no step";
  EXPECT_TRUE(CallsKept());
  // The first real change to the usage: the calls no longer explain the figures, so the line, the
  // menu action and the prices all leave them in one step.
  ASSERT_TRUE(window_.editor()->setUsageText(UsageField::kMinutes, QStringLiteral("150")));
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_EQ(PricedFor()->accessibleName(), "Plans priced for the figures typed");
  EXPECT_FALSE(window_.byMonthAction()->isEnabled());
  EXPECT_FALSE(CallsKept());
  EXPECT_NE(Shown(), overCalls);
  // A second edit, made when the calls are already gone. The stack now holds the import, the
  // minutes and the short seconds, in that order.
  ASSERT_TRUE(window_.editor()->setUsageText(UsageField::kShortSeconds, QStringLiteral("5")));
  EXPECT_EQ(Undo().undoText(), "usage change");

  Undo().undo();
  EXPECT_EQ(PricedFor()->text(), "for the figures typed") << "the step before left the calls too";
  // Undoing the minutes brings back the calls together with the usage they gave, so the line, the
  // action and the prices return at once.
  Undo().undo();
  EXPECT_EQ(PricedFor()->text(), overCallsLine);
  EXPECT_TRUE(window_.byMonthAction()->isEnabled());
  EXPECT_EQ(Shown(), overCalls);
  // undoText names the step that would be undone next; with both usage edits undone, that is the
  // import.
  EXPECT_EQ(Undo().undoText(), "call import");

  // Redo must drop the calls again, and the undo after it must bring them back once more: the step
  // has to work repeatedly in both directions.
  Undo().redo();
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_NE(Shown(), overCalls);
  Undo().undo();
  EXPECT_EQ(PricedFor()->text(), overCallsLine);
  EXPECT_EQ(Shown(), overCalls);

  // Undo of the import itself goes back to the file's figures.
  Undo().undo();
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_EQ(Shown(), CalcRanking(Calc({QStringLiteral("compare"), kPlansToday}).out));
  // Redoing the import prices over the calls again without another Import, so the undo step itself
  // must hold what it needs.
  Undo().redo();
  EXPECT_EQ(Shown(), overCalls);
}

// The calls give the usage but not the rate: a new rate keeps them, and the
// plans are priced as zolvex-calc prices the file with that rate.
TEST_F(ImportedCallsTest, ANewRateKeepsTheCalls) {
  QFile today(kPlansToday);
  ASSERT_TRUE(today.open(QIODevice::ReadOnly));
  QByteArray text = today.readAll();
  // The space after the number makes sure the rate is exactly 28.6; the replacement then covers
  // the 11 characters of "rate = 28.6" and leaves that space and the rest of the line.
  ASSERT_TRUE(text.startsWith("rate = 28.6 "));
  text.replace(0, 11, "rate = 31.5");
  QTemporaryDir folder;
  QFile dearer(folder.filePath(QStringLiteral("dearer.toml")));
  ASSERT_TRUE(dearer.open(QIODevice::WriteOnly));
  dearer.write(text);
  // Closing flushes the buffered text to disk before zolvex-calc, another process, reads the file.
  dearer.close();

  ASSERT_TRUE(Import({kExampleCalls}));
  const QString line = PricedFor()->text();
  // The same rate in two spellings: a comma as typed in the window, a dot in the plan file.
  ASSERT_TRUE(window_.editor()->setUsageText(UsageField::kRate, QStringLiteral("31,5")));
  EXPECT_TRUE(CallsKept());
  EXPECT_EQ(PricedFor()->text(), line);
  EXPECT_EQ(
      Shown(),
      CalcRanking(Calc({QStringLiteral("compare"), dearer.fileName(), QStringLiteral("--calls"), kExampleCalls}).out));
  Undo().undo();
  EXPECT_EQ(Shown(),
            CalcRanking(Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), kExampleCalls}).out));
}

// Calls of one month, more than a thousand of them: the count as each
// locale writes it, the Russian noun in the case its number takes.
TEST_F(ImportedCallsTest, TheLineWritesTheCountAsTheLocaleDoes) {
  // Calc runs its child in UTC. This process is put in the same zone, so that a time zone cannot
  // set the two sides apart.
  const calls::testing::ScopedTimeZone zone("UTC");
  constexpr std::uint32_t kSeed = 20260204;
  // Printed so that a failing run shows which seed made its calls.
  std::cout << "seed " << kSeed << '\n';
  calls::testing::UsageProfile profile;
  profile.firstMonth = 1;
  profile.months = 3;  // the first and last left out: one month used
  profile.minutes = 4000;
  profile.shares = {40, 15, 5, 25, 10, 5};
  const calls::testing::GeneratedCalls generated = calls::testing::GenerateCalls(profile, kSeed);
  QTemporaryDir folder;
  QFile log(folder.filePath(QStringLiteral("calls.csv")));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.write(QByteArray::fromStdString(generated.csv));
  log.close();
  const CalcCounts counts = CountsOf(Calc({QStringLiteral("usage"), log.fileName()}).err);
  const Ranking overCalls =
      CalcRanking(Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), log.fileName()}).out);
  // Three months from January leave only the middle one, February, which also exercises CountsOf's
  // wording for a single month.
  ASSERT_EQ(counts.months, "2024-02");
  ASSERT_GE(counts.counted.size(), 4) << "a count of four digits or more is grouped";
  // "12480" grouped by threes with `separator`.
  const auto grouped = [&](QChar separator) {
    QString text = counts.counted;
    // Goes from the right, so an insertion never shifts the places still to come. "12480" takes a
    // separator at 2 and becomes "12,480"; a length divisible by three stops at 0 and gets none in
    // front.
    for (qsizetype at = text.size() - 3; at > 0; at -= 3) text.insert(at, separator);
    return text;
  };
  const int lastTwo = counts.counted.right(2).toInt();
  // Russian takes the singular after a number ending in 1 but not in 11: 21 and 101 have the first
  // form, 11 and 111 the second. The last two digits are enough to tell.
  const char* noun = lastTwo % 10 == 1 && lastTwo != 11 ? " звонку" : " звонкам";

  const struct {
    const char* name;
    QLocale locale;
    QString line;
    QString spoken;
  } cases[] = {
      {"English", QLocale(QLocale::English, QLocale::UnitedStates), "for " + grouped(u',') + " calls in 2024-02",
       "Plans priced for " + grouped(u',') + " calls in 2024-02"},
      {"Russian", QLocale(QLocale::Russian, QLocale::Russia),
       "по " + grouped(QChar(0x00A0)) + QString::fromUtf8(noun) + " за 2024-02",
       "Тарифы посчитаны по " + grouped(QChar(0x00A0)) + QString::fromUtf8(noun) + " за 2024-02"},
  };
  // A default-constructed QLocale is a copy of the current default, kept here to be put back after
  // the loop.
  const QLocale saved;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLocale::setDefault(c.locale);
    InstallCompareTranslations(*qApp, c.locale);
    // Opening the file again clears the calls and the minutes typed in the previous pass, so each
    // language starts from the same state.
    ASSERT_TRUE(window_.openFile(kPlansToday));
    ASSERT_TRUE(Import({log.fileName()}));
    EXPECT_EQ(PricedFor()->text(), c.line);
    // One ranking serves both languages: the fixture's decimal comma governs the cells, whatever
    // the default locale is.
    EXPECT_EQ(Shown(), overCalls);
    EXPECT_EQ(PricedFor()->accessibleName(), c.spoken);
    ASSERT_TRUE(window_.editor()->setUsageText(UsageField::kMinutes, QStringLiteral("150")));
    EXPECT_EQ(PricedFor()->text(),
              QString(c.locale.language() == QLocale::Russian ? "по введённым цифрам" : "for the figures typed"));
    compare::testing::RemoveTranslations();
  }
  QLocale::setDefault(saved);
}

// The noun takes the case of its number, and one month has no range.
TEST(PricedForText, TheCountTakesItsFormInEachLanguage) {
  // 21 takes the singular noun in Russian but the plural in English, and 11 the plural in both.
  // The last case skips months between its ends: only the first and last are written.
  const struct {
    std::uint64_t calls;
    std::vector<std::string> months;
    const char* english;
    const char* russian;
  } cases[] = {
      {1, {"2026-02"}, "for one call in 2026-02", "по 1 звонку за 2026-02"},
      {2, {"2026-02", "2026-03"}, "for 2 calls in 2026-02 – 2026-03", "по 2 звонкам за 2026-02 – 2026-03"},
      {5, {"2026-02"}, "for 5 calls in 2026-02", "по 5 звонкам за 2026-02"},
      {11, {"2026-02"}, "for 11 calls in 2026-02", "по 11 звонкам за 2026-02"},
      {21, {"2026-02"}, "for 21 calls in 2026-02", "по 21 звонку за 2026-02"},
      {12480,
       {"2026-02", "2026-06", "2026-11"},
       "for 12,480 calls in 2026-02 – 2026-11",
       "по 12\u00A0480 звонкам за 2026-02 – 2026-11"},
  };
  const QLocale saved;
  for (const bool russian : {false, true}) {
    const QLocale locale =
        russian ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    InstallCompareTranslations(*qApp, locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.calls) + (russian ? " ru" : " en"));
      // Only the count and the months are filled in, as the text depends on nothing else these
      // cases vary.
      ImportedCalls calls;
      calls.counted = c.calls;
      calls.months = c.months;
      EXPECT_EQ(PricedForText(&calls), QString::fromUtf8(russian ? c.russian : c.english));
    }
    // A null pointer stands for no calls, the state after a usage edit or a newly opened file.
    EXPECT_EQ(PricedForText(nullptr), QString::fromUtf8(russian ? "по введённым цифрам" : "for the figures typed"));
    compare::testing::RemoveTranslations();
  }
  QLocale::setDefault(saved);
}

// View > By Month shows what `zolvex-calc compare --by-month --format csv`
// writes, plan after plan in the order of the ranking.
TEST_F(ImportedCallsTest, ByMonthShowsZolvexCalcsCostOfEachMonth) {
  ASSERT_TRUE(Import({kExampleCalls}));
  const QString csv = Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), kExampleCalls,
                            QStringLiteral("--by-month"), QStringLiteral("--format"), QStringLiteral("csv")})
                          .out;
  // The months table follows the comparison after a blank line. Adding 2 below steps over both
  // line breaks to its heading, which is then removed.
  const qsizetype monthsAt = csv.indexOf(QStringLiteral("\n\nname,month,roubles\n"));
  ASSERT_GE(monthsAt, 0) << csv.toStdString();
  QStringList expected = csv.mid(monthsAt + 2).split('\n', Qt::SkipEmptyParts);
  expected.removeFirst();
  ASSERT_EQ(expected.size(), 12) << "four plans, three months";

  // The CSV has a dot in its roubles, since a comma there would split the field. This overrides
  // the fixture's comma until the end of the test.
  const calc::testing::ScopedDecimalSeparator dot{'.'};
  QStringList shown;
  bool byMenu = false;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<MonthCostsDialog*>(modal);
    // ASSERT inside the lambda leaves only the lambda, so byMenu stays false and the check after
    // the trigger reports it.
    ASSERT_NE(dialog, nullptr);
    byMenu = true;
    const QAbstractItemModel& table = *dialog->table()->model();
    EXPECT_FALSE(dialog->table()->accessibleName().isEmpty());
    const auto cell = [&](int row, int column) { return table.index(row, column).data().toString(); };
    for (int row = 0; row < table.rowCount(); ++row) {
      // Column 0 is the plan's name and each later column a month, so a cell is written as name,
      // month and roubles, like a line of the CSV.
      for (int column = 1; column < table.columnCount(); ++column) {
        shown << cell(row, 0) + ',' + table.headerData(column, Qt::Horizontal).toString() + ',' + cell(row, column);
      }
    }
  });
  // The dialog is modal and the callback runs while it is open, so the rows have been collected by
  // the time trigger returns.
  window_.byMonthAction()->trigger();
  EXPECT_TRUE(byMenu);
  EXPECT_EQ(shown, expected);
}

// A screen reader hears the line with what it is about, and every control
// and cell of By Month by name; the keys reach the table from its caption.
TEST_F(ImportedCallsTest, TheLineAndByMonthAreNamedForAScreenReader) {
  ASSERT_TRUE(Import({kExampleCalls}));
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QString lineHeard;
  // The label is recognised by its object and its name is taken from the accessibility tree, which
  // is what a screen reader is given.
  Walk(QAccessible::queryAccessibleInterface(&window_), "", [&](QAccessibleInterface* node, const std::string&) {
    if (node->object() == PricedFor()) lineHeard = node->text(QAccessible::Name);
  });
  EXPECT_EQ(lineHeard, "Plans priced for 78 calls in 2026-02 – 2026-04");

  // Built directly and shown with show(), which returns at once, so the test can walk the dialog
  // without a modal callback.
  MonthCostsDialog dialog(*window_.editor(), &window_);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  int cells = 0;
  Walk(QAccessible::queryAccessibleInterface(&dialog), "", [&](QAccessibleInterface* node, const std::string& path) {
    if (node->role() == QAccessible::Cell) ++cells;
    if (node->state().focusable || node->role() == QAccessible::Cell) {
      EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << path;
    }
  });
  EXPECT_EQ(cells, 4 * 4) << "each plan's name and three months";
  bool captioned = false;
  // A label passes focus to its buddy when the key marked by & in its text is pressed, so both the
  // buddy and the mark are needed.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    captioned = captioned || (label->buddy() == dialog.table() && label->text().contains('&'));
  }
  EXPECT_TRUE(captioned) << "the table is reached by the caption's key";
  EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

// File > Export CSV writes what the table shows; Save writes the usage the
// calls gave, never a call.
TEST_F(ImportedCallsTest, ExportsTheCallsPricingAndSavesNoCall) {
  ASSERT_TRUE(Import({kExampleCalls}));
  // The log goes in beside the checked plans, so the export is priced over the calls and can match
  // zolvex-calc's output to the character.
  const QByteArray exported =
      PlanDocumentFile::ComparisonCsv(window_.editor()->check(), window_.editor()->document().callLog());
  const QString calc = Calc({QStringLiteral("compare"), kPlansToday, QStringLiteral("--calls"), kExampleCalls,
                             QStringLiteral("--format"), QStringLiteral("csv")})
                           .out;
  EXPECT_EQ(QString::fromUtf8(exported), calc);

  QTemporaryDir folder;
  const QString saved = folder.filePath(QStringLiteral("saved.toml"));
  ASSERT_TRUE(window_.saveFile(saved));
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // These mean something only while they occur in examples/calls.csv and nowhere in the plans
  // file; a change to either example needs a look here.
  for (const char* ofACall : {"9160000002", "4950000007", "2026-02", "17:20:32"}) {
    EXPECT_FALSE(text.contains(ofACall)) << ofACall;
  }
  EXPECT_TRUE(CallsKept()) << "saving keeps the calls in the window";
}

TEST_F(ImportedCallsTest, ANewOrOpenedFileDropsTheCalls) {
  ASSERT_TRUE(Import({kExampleCalls}));
  ASSERT_TRUE(CallsKept());
  ASSERT_TRUE(window_.openFile(kPlansToday));
  EXPECT_FALSE(CallsKept());
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_FALSE(window_.byMonthAction()->isEnabled());
  EXPECT_EQ(Shown(), CalcRanking(Calc({QStringLiteral("compare"), kPlansToday}).out));

  ASSERT_TRUE(Import({kExampleCalls}));
  // Marking the stack clean makes the imported calls count as saved, so New goes ahead without a
  // dialog that nothing here would answer.
  Undo().setClean();  // no question about saving
  // The action is found by the platform's standard shortcut for New. If none had it, the calls
  // would stay and the next check would fail.
  for (QAction* action : window_.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(QKeySequence::New)) action->trigger();
  }
  EXPECT_FALSE(CallsKept());
  EXPECT_EQ(PricedFor()->text(), "for the figures typed");
  EXPECT_FALSE(Undo().canUndo());
}

}  // namespace
}  // namespace compare
