// SPDX-License-Identifier: MIT
// Editing the plans table from the keyboard as in a spreadsheet: Escape
// cancels, Duplicate selects the copy, the forms a person types numbers
// in, Save As names the file as a plan file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"
#include "tests/compare/compare_fixture.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace {

using compare::testing::kTwoPlans;

class CompareEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString file = compare::testing::WrittenPlanFile(folder_, "plans.toml", kTwoPlans);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(window_.openFile(file));
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.table()->setFocus();
  }
  compare::ComparisonModel& Model() { return *window_.model(); }
  QString Cell(int row, int column) { return Model().index(row, column).data().toString(); }
  void GoTo(int row, int column) { window_.table()->setCurrentIndex(Model().index(row, column)); }
  // Keys go where the focus is, as a person's would.
  // The first key typed on a cell opens its editor, which takes the others.
  static void Keys(const QString& text) {
    for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Enter ends the edit once the event loop has run.
  void Enter() {
    Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == window_.table(); }));
  }
  QList<int> SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : window_.table()->selectionModel()->selectedIndexes()) {
      if (!rows.contains(index.row())) rows.append(index.row());
    }
    return rows;
  }
  QString SavedFile(const QString& name) {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
  compare::CompareWindow window_;
};

// F2 opens the cell with its text selected, a typed key opens it with that
// key: either way Escape leaves the old text and nothing to save or undo.
TEST_F(CompareEditingTest, EscapeCancelsTheEditInProgress) {
  for (const bool withF2 : {true, false}) {
    SCOPED_TRACE(withF2 ? "F2" : "typed");
    GoTo(0, compare::kFirstPriceColumn + 1);
    if (withF2) Key(Qt::Key_F2);
    Keys("45");
    EXPECT_EQ(window_.editor()->document().plans[0].prices[1], "45");
    EXPECT_TRUE(window_.isWindowModified());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Cell(0, compare::kFirstPriceColumn + 1), "0,14");
    EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_FALSE(window_.editor()->undoStack()->canUndo());
    EXPECT_EQ(QApplication::focusWidget(), window_.table());
  }
}

// An edit that was ended with Enter stays when a later one is cancelled.
TEST_F(CompareEditingTest, EscapeKeepsAnEarlierEditOfTheSameCell) {
  GoTo(1, compare::kFeeColumn);
  Keys("7");
  Enter();
  GoTo(1, compare::kFeeColumn);
  Key(Qt::Key_F2);
  Keys("5");
  Key(Qt::Key_Escape);
  EXPECT_EQ(window_.editor()->document().plans[1].fee, "7");
  EXPECT_TRUE(window_.isWindowModified());
  window_.editor()->undoStack()->undo();
  EXPECT_EQ(window_.editor()->document().plans[1].fee, "5");
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(CompareEditingTest, DuplicateSelectsOnlyTheCopySoDeleteRemovesIt) {
  GoTo(0, compare::kFeeColumn);
  Key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Model().rowCount(), 3);
  EXPECT_EQ(window_.table()->currentIndex(), Model().index(1, compare::kNameColumn));
  EXPECT_EQ(SelectedRows(), QList<int>{1});
  Key(Qt::Key_Delete);
  EXPECT_EQ(Cell(0, compare::kNameColumn), "Простой");
  EXPECT_EQ(Cell(1, compare::kNameColumn), "Безлимит");
  ASSERT_EQ(Model().rowCount(), 2);

  // Moved down, the copy is still the one selected.
  GoTo(0, compare::kFeeColumn);
  Key(Qt::Key_D, Qt::ControlModifier);
  const QString copy = Cell(1, compare::kNameColumn);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, compare::kNameColumn), copy);
  EXPECT_EQ(SelectedRows(), QList<int>{2});
  Key(Qt::Key_Delete);
  EXPECT_EQ(Cell(0, compare::kNameColumn), "Простой");
  EXPECT_EQ(Cell(1, compare::kNameColumn), "Безлимит");
  EXPECT_EQ(Model().rowCount(), 2);
}

// The table moves its current row off a removed one before the chart has
// the plans left: the chart must not draw from the plans it had.
TEST_F(CompareEditingTest, RemovingTheCurrentLastPlanAndUndoingItRedrawTheChart) {
  GoTo(1, compare::kNameColumn);
  Key(Qt::Key_Delete);
  ASSERT_EQ(Model().rowCount(), 1);
  EXPECT_EQ(window_.table()->currentIndex().row(), 0);
  EXPECT_EQ(window_.chart()->lines().size(), 1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Model().rowCount(), 2);
  EXPECT_EQ(window_.chart()->lines().size(), 2);
}

// Typed with blanks, grouped thousands or the keypad's point, a figure
// ranks and is saved in the file's one form.
TEST_F(CompareEditingTest, TypedFormsRankAndAreSavedCanonically) {
  GoTo(0, compare::kFirstPriceColumn + 1);
  Keys(" 0,15 ");
  Enter();
  GoTo(1, compare::kFeeColumn);
  Keys(QStringLiteral("1\u00a0000,5"));
  Enter();
  GoTo(1, compare::kFirstPriceColumn + 1);
  Key(Qt::Key_F2);
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("0");
  Key(Qt::Key_Period, Qt::KeypadModifier);
  Keys("12");
  Enter();
  EXPECT_EQ(Cell(0, compare::kFirstPriceColumn + 1), " 0,15 ") << "the cell keeps what was typed";
  EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "2");
  EXPECT_EQ(Model().index(0, compare::kFirstPriceColumn + 1).data(Qt::ToolTipRole).toString(), "");
  ASSERT_TRUE(window_.saveFile(folder_.filePath("saved.toml")));
  const QString saved = SavedFile("saved.toml");
  EXPECT_TRUE(saved.contains("out_other = 0.15\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("fee = 1000.5\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("out_other = 0.12\n")) << saved.toStdString();
}

// Shift and the arrows select a rectangle; Ctrl+C copies it as a
// spreadsheet would, and Ctrl+V pastes it back from its top left cell.
TEST_F(CompareEditingTest, CopyAndPasteARectangleOfCells) {
  GoTo(0, compare::kFeeColumn);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "0\tno\t0,04\n5\tyes\t0\n");

  Key(Qt::Key_Insert);
  GoTo(2, compare::kFeeColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Model().rowCount(), 4);
  const std::vector<compare::PlanRow>& plans = window_.editor()->document().plans;
  EXPECT_EQ(plans[2].fee, "0");
  EXPECT_FALSE(plans[2].perSecond);
  EXPECT_EQ(plans[2].prices[0], "0,04");
  EXPECT_EQ(plans[3].fee, "5");
  EXPECT_TRUE(plans[3].perSecond);
  EXPECT_EQ(plans[3].prices[0], "0");
  EXPECT_EQ(window_.editor()->undoStack()->undoText(), "paste");
}

// Ctrl+X copies and empties the cells in one step; what was cut pastes
// back where it was.
TEST_F(CompareEditingTest, CutEmptiesTheCellsInOneStep) {
  const compare::ComparisonDocument before = window_.editor()->document();
  GoTo(1, compare::kNameColumn);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Безлимит\t5\tyes\n");
  const compare::PlanRow& cut = window_.editor()->document().plans[1];
  EXPECT_EQ(cut.name, "");
  EXPECT_EQ(cut.fee, "");
  EXPECT_FALSE(cut.perSecond);
  EXPECT_EQ(cut.prices[0], "0") << "outside the selection";
  EXPECT_EQ(Cell(1, compare::kRankColumn), "—");
  EXPECT_EQ(window_.editor()->undoStack()->undoText(), "cut");
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window_.editor()->document(), before);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.editor()->document(), before);
  EXPECT_FALSE(window_.isWindowModified());
}

// In a field, the Edit menu's items work on the field's own text.
TEST_F(CompareEditingTest, TheEditMenuCopiesAFieldsText) {
  QApplication::clipboard()->clear();
  QLineEdit* minutes = window_.findChild<QLineEdit*>(QStringLiteral("usageField0"));
  ASSERT_NE(minutes, nullptr);
  minutes->setFocus();
  minutes->selectAll();
  const QList<QAction*> actions = window_.findChildren<QAction*>();
  const auto copy = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "&Copy"; });
  ASSERT_NE(copy, actions.end());
  (*copy)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "100");
  Key(Qt::Key_End);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(minutes->text(), "100100");
  EXPECT_EQ(window_.editor()->document().Usage(compare::UsageField::kMinutes), "100100");
}

TEST_F(CompareEditingTest, SaveAsAddsTheSuffixOfPlanFiles) {
  const QString typed = folder_.filePath(QStringLiteral("сохранено"));
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(typed);
    static_cast<QDialog*>(dialog)->accept();
  });
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window_.filePath(), typed + ".toml");
  EXPECT_EQ(SavedFile(QStringLiteral("сохранено.toml")).toUtf8(), kTwoPlans);
}

}  // namespace

namespace compare {
namespace {

// The document of plans named `names`, each with the default figures.
ComparisonDocument Named(const std::vector<std::string>& names) {
  ComparisonDocument document = DefaultDocument("unused");
  document.plans.clear();
  for (const std::string& name : names) document.plans.push_back(DefaultPlan(name));
  return document;
}

std::vector<std::string> NamesOf(const DocumentEditor& editor) {
  std::vector<std::string> names;
  for (const PlanRow& plan : editor.document().plans) names.push_back(plan.name);
  return names;
}

// Every way a plan is added names it: the names each gets, undone and
// redone.
TEST(PlanNamesTest, EveryWayOfAddingPlansNamesThem) {
  using Names = std::vector<std::string>;
  const struct {
    const char* name;
    Names before;
    std::function<void(DocumentEditor&)> add;
    Names after;
  } cases[] = {
      {"insert into an empty file", {}, [](DocumentEditor& e) { e.addPlan(0); }, {"Plan 1"}},
      {"insert after the names",
       {"Plan 1", "Plan 2"},
       [](DocumentEditor& e) { e.addPlan(2); },
       {"Plan 1", "Plan 2", "Plan 3"}},
      {"insert between two", {"A", "B"}, [](DocumentEditor& e) { e.addPlan(1); }, {"A", "Plan 3", "B"}},
      {"insert onto a name taken",
       {"Plan 3", "B"},
       [](DocumentEditor& e) { e.addPlan(2); },
       {"Plan 3", "B", "Plan 3 (2)"}},
      {"insert onto two names taken",
       {"Plan 3", "Plan 3 (2)"},
       [](DocumentEditor& e) { e.addPlan(0); },
       {"Plan 3 (3)", "Plan 3", "Plan 3 (2)"}},
      {"duplicate", {"Простой", "B"}, [](DocumentEditor& e) { e.duplicatePlan(0); }, {"Простой", "Простой (2)", "B"}},
      {"duplicate onto a copy's name",
       {"A", "A (2)"},
       [](DocumentEditor& e) { e.duplicatePlan(0); },
       {"A", "A (3)", "A (2)"}},
      {"duplicate a copy", {"A", "A (2)"}, [](DocumentEditor& e) { e.duplicatePlan(1); }, {"A", "A (2)", "A (2) (2)"}},
      {"paste fees into an empty file",
       {},
       [](DocumentEditor& e) { e.pasteCells(0, kFeeColumn, "1\n2\n"); },
       {"Plan 1", "Plan 2"}},
      {"paste fees after the names",
       {"A", "B"},
       [](DocumentEditor& e) { e.pasteCells(2, kFeeColumn, "1\n2"); },
       {"A", "B", "Plan 3", "Plan 4"}},
      {"paste fees over a row and past it",
       {"A", "B"},
       [](DocumentEditor& e) { e.pasteCells(1, kFeeColumn, "1\n2"); },
       {"A", "B", "Plan 3"}},
      {"paste fees past names taken",
       {"Plan 2", "Plan 3"},
       [](DocumentEditor& e) { e.pasteCells(2, kFeeColumn, "1\n2"); },
       {"Plan 2", "Plan 3", "Plan 3 (2)", "Plan 4"}},
      {"paste names into an empty file",
       {},
       [](DocumentEditor& e) { e.pasteCells(0, kNameColumn, "X\t1\nY\t2"); },
       {"X", "Y"}},
      // Kept as pasted, for the table to mark as repeated.
      {"paste a name taken", {"X"}, [](DocumentEditor& e) { e.pasteCells(1, kNameColumn, "X"); }, {"X", "X"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentEditor editor;
    editor.reset(Named(c.before));
    c.add(editor);
    EXPECT_EQ(NamesOf(editor), c.after);
    editor.undoStack()->undo();
    EXPECT_EQ(NamesOf(editor), c.before);
    editor.undoStack()->redo();
    EXPECT_EQ(NamesOf(editor), c.after);
  }
}

// Paste in the window, from the current cell down past the last plan: the
// new rows get the names of their places.
TEST(PlanNamesTest, PasteInTheWindowNamesTheNewRows) {
  CompareWindow window;
  window.editor()->reset(Named({"A"}));
  window.table()->setCurrentIndex(window.model()->index(0, kFeeColumn));
  QApplication::clipboard()->setText(QStringLiteral("5\n6\n7\n"));
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence::Paste) action->trigger();
  }
  EXPECT_EQ(NamesOf(*window.editor()), (std::vector<std::string>{"A", "Plan 2", "Plan 3"}));
  EXPECT_EQ(window.editor()->document().plans[2].fee, "7");
}

}  // namespace
}  // namespace compare
