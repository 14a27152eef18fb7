// SPDX-License-Identifier: MIT
// The comparison window as a screen reader walks it, in Russian and in
// English: every object that takes the focus has a name, the per-second
// cells are boxes with a state, the plan's terms say their names, values
// and states, and a change of the cheapest plan is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "compare/document/plan_columns.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/cheapest_status.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/plan_terms_panel.h"
#include "tests/accessible_walk.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

// Checks what the window gives to assistive technology, once per row of expected strings in
// Language. SetUp installs the translations, builds a CompareWindow and opens a two-plan file in
// it; TearDown takes these away in the reverse order. The tests then reach the table's cells and
// the controls through QAccessible, either by a walk from the window's root or by the table's own
// interface, and compare names, values and states with GetParam(). Edits go in as key presses or
// through the model, and the interface is asked again afterwards.
struct Language {
  const char* name;
  QLocale locale;
  const char* perSecondNo;  // the per-second cells' names
  const char* perSecondYes;
  const char* billed;  // the name of a billed plan's, whose box is not its to set
  const char* billedTip;
  const char* cheapestAfterEdit;
  const char* coversOwn;  // a package's first direction box, its state spoken
  const char* ticked;
  const char* notTicked;
  const char* billedKind;  // the kind's value
};

// googletest finds this by the namespace of its argument and prints the language's name for a
// failed parameter; without it the struct would be shown as raw bytes.
void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

class CompareAccessibilityTest : public ::testing::TestWithParam<Language> {
 protected:
  // The translators come first, so that texts the window sets while it is built are already in the
  // language. A failed ASSERT here keeps the test body from running on a half-made window.
  void SetUp() override {
    InstallCompareTranslations(*qApp, GetParam().locale);
    window_ = std::make_unique<CompareWindow>();
    ASSERT_TRUE(folder_.isValid());
    const QString file = compare::testing::WrittenPlanFile(folder_, "plans.toml", testing::kTwoPlans);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(window_->openFile(file));
    // The tests below send keys and move the focus, which needs a window that is really on the
    // screen, so SetUp waits until it is exposed.
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // The window goes before the translations, so no living widget sees its language withdrawn.
  void TearDown() override {
    window_.reset();
    compare::testing::RemoveTranslations();
  }
  // Row and column count data cells, without the headers. The interface is looked up at each call,
  // so a test that asks again after an edit gets the present state; Qt's accessibility cache owns
  // it, and callers don't delete it.
  QAccessibleInterface* Cell(int row, int column) const {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->table());
    return table->tableInterface()->cellAt(row, column);
  }

  // Both languages expect a decimal comma, as in 8,5904, so the separator is set here and not left
  // to the language.
  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
  // A pointer, because a plain member would be built before SetUp had installed the translations.
  std::unique_ptr<CompareWindow> window_;
};

// Works in two directions: each focusable node of the walk must have a name, and then each widget
// that takes Tab must be among the nodes walked. The second half catches a control missing from
// the accessible tree, which the first could not notice.
TEST_P(CompareAccessibilityTest, EveryFocusableObjectHasAName) {
  QSet<const QObject*> reached;
  int focusable = 0;
  Walk(QAccessible::queryAccessibleInterface(window_.get()), "",
       [&](QAccessibleInterface* node, const std::string& path) {
         reached.insert(node->object());
         // A splitter handle is held to the same rule even when its state does not say focusable.
         const bool handle = qobject_cast<QSplitterHandle*>(node->object()) != nullptr;
         if (!node->state().focusable && !handle) return;
         ++focusable;
         EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << path;
       });
  // Two plans of kPlanColumns cells each are open, so a lower count means that the walk stopped
  // short of the table.
  EXPECT_GT(focusable, 2 * kPlanColumns) << "the cells were walked";
  for (const QWidget* widget : window_->findChildren<QWidget*>()) {
    // The bit test takes in StrongFocus and WheelFocus, which contain TabFocus, and leaves out
    // ClickFocus. Widgets within a hidden parent are passed over.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window_.get())) {
      // A spin box's field hands its focus to the spin box.
      const QWidget* focused = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
      EXPECT_TRUE(reached.contains(focused)) << "not reached: " << widget->metaObject()->className();
    }
  }
}

TEST_P(CompareAccessibilityTest, PerSecondCellsAreCheckableWithTheirState) {
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    QAccessibleInterface* cell = Cell(row, kPerSecondColumn);
    ASSERT_NE(cell, nullptr);
    // Qt 6.4 tells AT-SPI no "checkable" state: the name tells the two apart.
    EXPECT_EQ(cell->text(QAccessible::Name),
              QString::fromUtf8(row == 1 ? GetParam().perSecondYes : GetParam().perSecondNo));
    EXPECT_TRUE(cell->state().checkable);
    EXPECT_EQ(cell->state().checked, row == 1) << "Безлимит is billed per second";
  }
  window_->table()->setFocus();
  // The space key acts on the current cell, so the per-second cell of row 0 is made current first.
  // One press ticks it and the second returns it to its first state.
  window_->table()->setCurrentIndex(window_->model()->index(0, kPerSecondColumn));
  QTest::keyClick(window_->table(), Qt::Key_Space);
  EXPECT_TRUE(Cell(0, kPerSecondColumn)->state().checked);
  EXPECT_EQ(Cell(0, kPerSecondColumn)->text(QAccessible::Name), QString::fromUtf8(GetParam().perSecondYes));
  QTest::keyClick(window_->table(), Qt::Key_Space);
  EXPECT_EQ(Cell(0, kPerSecondColumn)->text(QAccessible::Name), QString::fromUtf8(GetParam().perSecondNo));
  // The display text stays empty although the accessible name has words, so a sighted user doesn't
  // read the state twice.
  EXPECT_EQ(window_->table()->model()->index(0, kPerSecondColumn).data().toString(), QString())
      << "the box alone is seen";
}

// A billed plan's cell is empty, and says why to the ear and the pointer.
TEST_P(CompareAccessibilityTest, ABilledPlansPerSecondCellSaysWhyItIsEmpty) {
  const QString file = compare::testing::WrittenPlanFile(folder_, "billed.toml", testing::kBilledPlans);
  ASSERT_FALSE(file.isEmpty());
  ASSERT_TRUE(window_->openFile(file));
  constexpr int kBilledRow = 2;  // "Пакет 600"
  QAccessibleInterface* cell = Cell(kBilledRow, kPerSecondColumn);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(GetParam().billed));
  EXPECT_FALSE(cell->state().checkable);
  EXPECT_FALSE(cell->state().checked);
  const QModelIndex index = window_->model()->index(kBilledRow, kPerSecondColumn);
  EXPECT_EQ(index.data().toString(), QString());
  // simplified() turns line breaks and runs of spaces into single spaces, so how the tip is
  // wrapped doesn't matter.
  EXPECT_EQ(index.data(Qt::ToolTipRole).toString().simplified(), QString::fromUtf8(GetParam().billedTip));
}

// A billed plan's terms in the panel: each control reached with a name and
// its value, each box saying whether it is ticked.
TEST_P(CompareAccessibilityTest, TheTermsPanelSaysEveryControlsNameValueAndState) {
  const QString file = compare::testing::WrittenPlanFile(folder_, "billed.toml", testing::kBilledPlans);
  ASSERT_FALSE(file.isEmpty());
  ASSERT_TRUE(window_->openFile(file));
  // Making row 2 current brings that plan's terms into the panel; the 60 and the 600 below are its
  // figures.
  window_->table()->selectionModel()->setCurrentIndex(window_->model()->index(2, kNameColumn),
                                                      QItemSelectionModel::ClearAndSelect);
  PlanTermsPanel& panel = *window_->termsPanel();
  // Keyed by object, so that a panel's widget finds its node. A widget the walk missed gives null,
  // hence the ASSERT before the node is used.
  QHash<const QObject*, QAccessibleInterface*> reached;
  Walk(QAccessible::queryAccessibleInterface(window_.get()), "",
       [&](QAccessibleInterface* node, const std::string&) { reached.insert(node->object(), node); });
  for (QWidget* control : panel.tabOrder()) {
    SCOPED_TRACE(control->objectName().toStdString());
    QAccessibleInterface* node = reached.value(control);
    ASSERT_NE(node, nullptr) << "not reached";
    EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty());
    EXPECT_TRUE(node->state().focusable);
  }
  EXPECT_EQ(reached.value(panel.kind())->text(QAccessible::Value), QString::fromUtf8(GetParam().billedKind));
  EXPECT_EQ(reached.value(panel.first())->text(QAccessible::Value), "60");
  EXPECT_EQ(reached.value(panel.minutes())->text(QAccessible::Value), "600");
  // The name is the label with the state added, as "The package covers calls to mobiles of one's
  // own company" and ": ticked". Only the ending is compared for covers(2), whose label is not in
  // Language.
  const QString own = QString::fromUtf8(GetParam().coversOwn);
  EXPECT_EQ(reached.value(panel.covers(0))->text(QAccessible::Name), own + QString::fromUtf8(GetParam().ticked));
  EXPECT_TRUE(reached.value(panel.covers(2))->text(QAccessible::Name).endsWith(QString::fromUtf8(GetParam().notTicked)))
      << "unticked is said too";
  panel.covers(0)->setFocus();
  QTest::keyClick(panel.covers(0), Qt::Key_Space);
  // Unticking must change the name itself, since the state is spoken as part of it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(panel.covers(0))->text(QAccessible::Name),
            own + QString::fromUtf8(GetParam().notTicked));
}

// Told once when the cheapest plan changes, not at every new figure.
TEST_P(CompareAccessibilityTest, AChangeOfTheCheapestPlanIsAnnounced) {
  auto* status = window_->findChild<CheapestStatus*>();
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->accessibleName().isEmpty());
  // The spy starts after the file is open, so nothing told during opening is counted.
  QSignalSpy told(status, &CheapestStatus::announced);
  ComparisonModel& model = *window_->model();
  // With a fee of 1 the plan of row 0 still leads, so nothing may be told. With 3 it costs more
  // than the other plan's 8,5904 $, the lead changes hands and one announcement follows.
  model.setData(model.index(0, kFeeColumn), QStringLiteral("1"));
  EXPECT_EQ(told.count(), 0) << "still the cheapest";
  model.setData(model.index(0, kFeeColumn), QStringLiteral("3"));
  // An ASSERT, as at(0) below needs a recorded signal.
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.at(0).at(0).toString(), QString::fromUtf8(GetParam().cheapestAfterEdit));
  EXPECT_EQ(status->text(), told.at(0).at(0).toString());
}

// The strings fill Language by position, so a new field needs its value at the same place in both
// rows. The last argument makes the test's suffix from the name, which may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, CompareAccessibilityTest,
    ::testing::Values(
        Language{"Russian", QLocale(QLocale::Russian, QLocale::Russia), "Посекундно: нет", "Посекундно: да",
                 "Посекундно: не задаётся. Тариф с тарификацией считает звонки по своим шагам: см. «Тарификация».",
                 "Тариф с тарификацией считает звонки по своим шагам: см. «Тарификация».",
                 "Дешевле всех: Безлимит, 8,5904 $ в месяц.", "Пакет на звонки на мобильные своей компании",
                 ": отмечено", ": не отмечено", "С тарификацией"},
        Language{"C", QLocale::c(), "Per second: no", "Per second: yes",
                 "Per second: none. A billed plan bills its calls by its own steps: see Billing.",
                 "A billed plan bills its calls by its own steps: see Billing.",
                 "Cheapest: Безлимит, 8,5904 $ a month.", "The package covers calls to mobiles of one's own company",
                 ": ticked", ": not ticked", "Billed"}),
    [](const ::testing::TestParamInfo<Language>& language) { return std::string(language.param.name); });

}  // namespace
}  // namespace compare
