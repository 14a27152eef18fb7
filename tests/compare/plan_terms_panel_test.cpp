// SPDX-License-Identifier: MIT
// The current plan's terms beside the chart: each change one undo step
// with its name in English and Russian, a plan turned billed and back,
// the panel following the current row, undo and other edits, and the
// keyboard through its controls.
#include "compare/widgets/plan_terms_panel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_settings.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/figure_edit.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/compare/tab_walk.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

// These numbers index both the document's plans and the table's rows, so the tests count on the
// table showing the plans in file order. Reordering the plans in testing::kBilledPlans means
// changing these too.
constexpr int kOldRow = 0;        // "Простой", per minute
constexpr int kPerSecondRow = 1;  // "Безлимит", per second
constexpr int kBilledRow = 2;     // "Пакет 600": 60/60, 3 s free, two packages
constexpr int kDailyRow = 3;      // "Посуточный": by the day, from the 61st second

// Each test drives a real window over a plan file in its own temporary folder, starting on the
// billed plan. The helpers go through window_ at each call, so they stay right after Open()
// replaces the window; a reference to the old panel, editor or stack kept across Open() would
// dangle.
class PlanTermsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // Translators are installed on the application, which outlives the fixture, so a test that
  // turned to Russian must not leave its language to the next one.
  void TearDown() override { compare::testing::RemoveTranslations(); }
  // Tests call this again in mid-course for a window built afresh, for instance under another
  // language or with remembered settings. The file is written anew each time, so edits made in the
  // former window do not carry over.
  void Open() {
    window_ = std::make_unique<CompareWindow>();
    ASSERT_TRUE(folder_.isValid());
    const QString file = compare::testing::WrittenPlanFile(folder_, "plans.toml", testing::kBilledPlans);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(window_->openFile(file));
    window_->show();
    // Focus, visibility and mouse positions are tested below, and they mean little until the
    // window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    Choose(kBilledRow);
  }
  void Choose(int row) {
    // Moving the current index is what the panel follows. Setting the index that is already
    // current signals no change, so a test that wants the panel to load a row again has to pass
    // through another row first.
    window_->table()->selectionModel()->setCurrentIndex(window_->model()->index(row, kNameColumn),
                                                        QItemSelectionModel::ClearAndSelect);
  }
  PlanTermsPanel& Panel() { return *window_->termsPanel(); }
  DocumentEditor& Editor() { return *window_->editor(); }
  // Reads the document itself, not the table or the panel, so an expectation sees what was stored.
  // It is a reference into the plans: copy the row, as the tests do, to compare it with its state
  // after an edit.
  const PlanRow& Row(int row) { return Editor().document().plans[static_cast<std::size_t>(row)]; }
  QUndoStack& Stack() { return *Editor().undoStack(); }
  // Finds the entry by its place, the first action of the second menu, so a change in the order of
  // the menus has to be followed here.
  QString UndoText() { return window_->menuBar()->actions().at(1)->menu()->actions().at(0)->text(); }
  // Replaces a field's text with `text` as typed, key by key.
  static void Retype(FigureEdit* field, const QString& text) {
    field->setFocus();
    // With everything selected the first key replaces the old text; otherwise the new characters
    // would be mixed into it. Each key then arrives alone: "12x" passes through "1" and "12" on
    // the way.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  static void Press(QWidget* widget, Qt::Key key) {
    // A key takes the path of a user's choice. Calling setCurrentIndex on a combo box would change
    // the entry without the activated signal that a user's choice gives.
    widget->setFocus();
    QTest::keyClick(widget, key);
  }

  // Members are destroyed in reverse order, so the separator and the folder are declared before
  // the window in order to outlast it.
  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
  std::unique_ptr<CompareWindow> window_;
};

// Each a single key or click, so a single step however keystrokes merge.
TEST_F(PlanTermsPanelTest, EachChangeIsOneStepNamedInBothLanguages) {
  // One change made through the panel, a test of the stored row after it, and the undo step's name
  // in both languages.
  struct Case {
    const char* name;
    std::function<void(PlanTermsPanel&)> change;
    std::function<bool(const PlanRow&)> changed;
    const char* english;
    const char* russian;
  };
  // Every case starts from 60/60 with 3 s free and the packages 600 and 100, the first of them
  // current. The expectations depend on that start: Up on the kind gives an old plan without
  // packages, and removing the current package leaves the 100.
  const Case cases[] = {
      {"the kind", [](PlanTermsPanel& p) { Press(p.kind(), Qt::Key_Up); },
       [](const PlanRow& r) { return !r.billed() && !r.perSecond && r.packages.empty(); }, "kind change",
       "изменение вида тарифа"},
      {"the fee period", [](PlanTermsPanel& p) { Press(p.feePeriod(), Qt::Key_Down); },
       [](const PlanRow& r) { return r.feePeriod == plans::FeePeriod::kDay; }, "fee period change",
       "изменение периода платы"},
      {"a preset", [](PlanTermsPanel& p) { Press(p.billing(), Qt::Key_Down); },
       [](const PlanRow& r) {
         // Down goes from the per minute entry to per second: 60/60 becomes 1/1, while the 3 free
         // seconds stay, as a preset sets the steps and not the free limit.
         return r.billing->first.text == "1" && r.billing->next.text == "1" && r.billing->freeUnder.text == "3";
       },
       "billing change", "изменение тарификации"},
      {"the first step", [](PlanTermsPanel& p) { Retype(p.first(), "5"); },
       [](const PlanRow& r) { return r.billing->first.text == "5" && r.billing->next.text == "60"; }, "billing change",
       "изменение тарификации"},
      {"the next steps", [](PlanTermsPanel& p) { Retype(p.next(), "6"); },
       [](const PlanRow& r) { return r.billing->next.text == "6"; }, "billing change", "изменение тарификации"},
      {"the free calls", [](PlanTermsPanel& p) { Retype(p.freeUnder(), "0"); },
       [](const PlanRow& r) { return r.billing->freeUnder.text == "0"; }, "billing change", "изменение тарификации"},
      {"a new package after the current one", [](PlanTermsPanel& p) { p.addPackage()->click(); },
       [](const PlanRow& r) {
         // The new package goes in at index 1, between the two. It has 100 minutes like the old
         // second package, so the minutes cannot tell them apart: covering direction 0 marks the
         // new one, and covering direction 5 at index 2 marks the old one pushed down.
         return r.packages.size() == 3 && r.packages[0].minutes.text == "600" && r.packages[1].minutes.text == "100" &&
                r.packages[1].covers[0] && !r.packages[1].covers[3] && r.packages[2].covers[5];
       },
       "new package", "добавление пакета"},
      {"a package removed", [](PlanTermsPanel& p) { p.removePackage()->click(); },
       [](const PlanRow& r) { return r.packages.size() == 1 && r.packages[0].minutes.text == "100"; },
       "package removal", "удаление пакета"},
      {"a package moved", [](PlanTermsPanel& p) { p.packageDown()->click(); },
       [](const PlanRow& r) { return r.packages.size() == 2 && r.packages[1].minutes.text == "600"; }, "package move",
       "перемещение пакета"},
      {"a package's minutes", [](PlanTermsPanel& p) { Retype(p.minutes(), "7"); },
       [](const PlanRow& r) { return r.packages[0].minutes.text == "7"; }, "package change", "изменение пакета"},
      {"a direction ticked", [](PlanTermsPanel& p) { p.covers(2)->click(); },
       [](const PlanRow& r) { return r.packages[0].covers[2] && r.packages[0].covers[0]; }, "package change",
       "изменение пакета"},
      {"a direction unticked", [](PlanTermsPanel& p) { p.covers(0)->click(); },
       [](const PlanRow& r) { return !r.packages[0].covers[0] && r.packages[0].covers[1]; }, "package change",
       "изменение пакета"},
      {"carry-over", [](PlanTermsPanel& p) { p.carryOver()->click(); },
       [](const PlanRow& r) { return !r.packages[0].carryOver; }, "package change", "изменение пакета"},
  };
  // English goes first, because the Russian translators, once installed, stay until TearDown.
  for (const bool russian : {false, true}) {
    if (russian) {
      ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
      // A window built under the catalogue has no text left over from the English pass.
      Open();
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (russian ? ", Russian" : ""));
      // The first package current.
      Choose(kOldRow);
      // Coming back from another row makes the panel load the plan again with its first package
      // current, whichever package the case before left current.
      Choose(kBilledRow);
      // A copy, since the change below alters the row that Row() refers to.
      const PlanRow before = Row(kBilledRow);
      const int steps = Stack().index();
      c.change(Panel());
      // The index is compared and not the count. Each case ends undone, and a new step then
      // replaces the undone one: the index goes from 0 to 1 while the count was 1 already.
      EXPECT_EQ(Stack().index(), steps + 1);
      EXPECT_TRUE(c.changed(Row(kBilledRow)));
      EXPECT_EQ(Stack().undoText(), QString::fromUtf8(russian ? c.russian : c.english));
      if (russian) {
        // The menu joins its own translated word with the name of the step, so this checks both
        // translations and the joining.
        EXPECT_EQ(UndoText(), QStringLiteral("&Отменить: ") + QString::fromUtf8(c.russian));
      }
      const PlanRow after = Row(kBilledRow);
      Stack().undo();
      // The whole row is compared, so a step that also touched some other term and failed to put
      // it back would be caught.
      EXPECT_EQ(Row(kBilledRow), before);
      EXPECT_EQ(Panel().first()->text(), QStringLiteral("60")) << "the panel shows the plan undone";
      EXPECT_EQ(Panel().packages()->count(), 2);
      Stack().redo();
      EXPECT_EQ(Row(kBilledRow), after);
      // Leaves the plan as it was for the next case, whose expectations start from the same terms.
      Stack().undo();
    }
  }
}

TEST_F(PlanTermsPanelTest, AFileOpensOnItsFirstPlan) {
  Open();
  // Open() has left the billed plan current, so finding row 0 current afterwards must come from
  // opening the file.
  ASSERT_TRUE(window_->openFile(folder_.filePath("plans.toml")));
  EXPECT_EQ(window_->table()->currentIndex(), window_->model()->index(kOldRow, kNameColumn));
  EXPECT_EQ(Panel().findChild<QLabel*>("termsPlanName")->text(), "Plan “Простой”");
}

TEST_F(PlanTermsPanelTest, TypingIntoOneFieldIsOneStepAndABadValueIsMarked) {
  const PlanRow before = Row(kBilledRow);
  const int steps = Stack().index();
  Retype(Panel().minutes(), "12x");
  Retype(Panel().first(), "1");
  // Typed without selecting first, so the 0 follows the 1 and the field holds "10".
  QTest::keyClicks(Panel().first(), "0");
  // Five keys in all, three in the minutes and two in the first step, give two steps: keys typed
  // into one field merge, and going to another field begins a new step.
  EXPECT_EQ(Stack().index(), steps + 2) << "one step for each field typed into";
  EXPECT_EQ(Row(kBilledRow).packages[0].minutes.text, "12x");
  EXPECT_EQ(Panel().minutes()->text(), QStringLiteral("12x")) << "what is typed stays";
  EXPECT_FALSE(Panel().minutes()->toolTip().isEmpty()) << "and is explained";
  EXPECT_TRUE(Panel().first()->toolTip().isEmpty());
  // The text "12x" is kept in the document although it is no number, so it is the check that has
  // to report the plan as unfinished.
  EXPECT_FALSE(Editor().check().complete());

  // A package that covers nothing says so until a direction is ticked.
  auto* coversProblem = Panel().findChild<QLabel*>("packageCoversProblem");
  ASSERT_NE(coversProblem, nullptr);
  // Asks whether the label itself was hidden, which does not depend on its parents being on the
  // screen.
  EXPECT_TRUE(coversProblem->isHidden());
  for (std::size_t d = 0; d < calc::kCallDirections; ++d) {
    // Only ticked boxes are clicked, since a click on a clear one would tick it. Directions 0 and
    // 1 go, and the package is left covering nothing. The row is read again each time because each
    // click has changed it.
    if (Row(kBilledRow).packages[0].covers[d]) Panel().covers(d)->click();
  }
  EXPECT_FALSE(coversProblem->isHidden());
  // The explanation also reaches a screen reader, from the box where the keyboard is and not just
  // from the label.
  EXPECT_EQ(Panel().covers(0)->accessibleDescription(), coversProblem->text());
  Panel().covers(0)->click();
  EXPECT_TRUE(coversProblem->isHidden());

  while (Stack().index() > steps) Stack().undo();
  // The steps were undone down to the index noted at the start, so this holds however many clicks
  // the boxes above took.
  EXPECT_EQ(Row(kBilledRow), before);
  EXPECT_EQ(Panel().minutes()->text(), QStringLiteral("600"));
  EXPECT_TRUE(Panel().minutes()->toolTip().isEmpty());
}

TEST_F(PlanTermsPanelTest, APlanTurnsBilledAndBackThroughThePanel) {
  // The two old plans differ in how they count time, and the steps they get as billed plans must
  // follow from that: 60/60 for the first, 1/1 for the second.
  for (const int row : {kOldRow, kPerSecondRow}) {
    SCOPED_TRACE(row);
    Choose(row);
    const PlanRow old = Row(row);
    EXPECT_EQ(Panel().kind()->currentIndex(), 0);
    // isVisibleTo asks whether the control would show if the panel did, so the answer concerns the
    // panel's own choice and not the window's state.
    EXPECT_FALSE(Panel().billing()->isVisibleTo(&Panel())) << "an old plan has only its kind";
    EXPECT_FALSE(Panel().packages()->isVisibleTo(&Panel()));
    Press(Panel().kind(), Qt::Key_Down);
    ASSERT_TRUE(Row(row).billed());
    // The fee and the prices belong to both kinds of plan, so the change of kind must carry them
    // over untouched.
    EXPECT_EQ(Row(row).fee, old.fee);
    EXPECT_EQ(Row(row).prices, old.prices);
    EXPECT_TRUE(Panel().billing()->isVisibleTo(&Panel()));
    // Безлимит was billed per second.
    EXPECT_EQ(Panel().billing()->currentIndex(), row == kPerSecondRow ? 1 : 0);
    EXPECT_EQ(Panel().first()->text(), row == kPerSecondRow ? "1" : "60");
    EXPECT_EQ(Panel().packages()->count(), 0);
    EXPECT_FALSE(Panel().removePackage()->isEnabled()) << "no package to remove";
    // An invalid value means that no box is drawn at all, which differs from an unticked one.
    EXPECT_EQ(window_->model()->index(row, kPerSecondColumn).data(Qt::CheckStateRole), QVariant())
        << "the box is the billing's now";
    Press(Panel().kind(), Qt::Key_Up);
    // Here the kind is changed back by a second edit, not by Undo, so the conversion itself has to
    // return to the same row.
    EXPECT_EQ(Row(row), old) << "back as it was";
  }
}

// Another row, an edit from elsewhere, Undo: the panel shows what the
// document holds, and a bad value stays as typed.
TEST_F(PlanTermsPanelTest, FollowsTheCurrentRowAndTheDocument) {
  EXPECT_EQ(Panel().findChild<QLabel*>("termsPlanName")->text(), "Plan “Пакет 600”");
  EXPECT_EQ(Panel().feePeriod()->currentIndex(), 0);
  EXPECT_EQ(Panel().freeUnder()->text(), "3");
  EXPECT_EQ(Panel().minutes()->text(), "600");
  EXPECT_TRUE(Panel().carryOver()->isChecked());
  Choose(kDailyRow);
  // The daily plan differs from the billed one in each control checked here: the fee period goes
  // from 0 to 1, the preset from 0 to 2, the packages from 2 to 0. A control that was not
  // refreshed would still show the old plan's value.
  EXPECT_EQ(Panel().feePeriod()->currentIndex(), 1);
  EXPECT_EQ(Panel().billing()->currentIndex(), 2) << "from the 61st second";
  EXPECT_EQ(Panel().packages()->count(), 0);
  EXPECT_FALSE(Panel().minutes()->isEnabled()) << "no package to edit";
  Choose(kBilledRow);
  EXPECT_EQ(Panel().packages()->count(), 2);
  EXPECT_EQ(Panel().packages()->currentRow(), 0);

  // A package is chosen in the list alone; the fields below it must then show that package, here
  // 100 minutes and direction 5.
  Panel().packages()->setCurrentRow(1);
  EXPECT_EQ(Panel().minutes()->text(), "100");
  EXPECT_TRUE(Panel().covers(5)->isChecked());
  EXPECT_FALSE(Panel().packageDown()->isEnabled()) << "the last package";
  Panel().packageUp()->click();
  // The order is now 100, 600. Had the list kept row 1 current, the fields would have gone over to
  // the 600 package without the user asking.
  EXPECT_EQ(Panel().packages()->currentRow(), 0) << "the moved package stays current";
  EXPECT_EQ(Panel().minutes()->text(), "100");

  PlanRow changed = Row(kBilledRow);
  changed.billing->first.text = "30";
  // The edit goes straight to the editor with a whole changed row, as one from outside the panel
  // would, so the panel has to learn of it from the document.
  ASSERT_TRUE(Editor().editPlan(kBilledRow, changed, QStringLiteral("test")));
  EXPECT_EQ(Panel().first()->text(), "30");
  // 30/60 is none of the presets, so the box turns to its last entry.
  EXPECT_EQ(Panel().billing()->currentIndex(), 3) << "own steps";

  Retype(Panel().first(), "3x");
  EXPECT_EQ(Row(kBilledRow).billing->first.text, "3x");
  Choose(kOldRow);
  Choose(kBilledRow);
  // The bad text lives in the document and not just in the field, so it survives the panel showing
  // another plan in between.
  EXPECT_EQ(Panel().first()->text(), "3x") << "nothing typed is lost";

  while (Stack().canUndo()) Stack().undo();
  EXPECT_EQ(Panel().first()->text(), "60");
  EXPECT_EQ(Panel().minutes()->text(), "600");
  // Rows that come and go: the panel stays on the current one.
  Editor().addPlan(0);
  // The added row pushes the current plan down from row 2, so a panel that remembered a row number
  // would now show its neighbour.
  EXPECT_EQ(Panel().findChild<QLabel*>("termsPlanName")->text(), "Plan “Пакет 600”");
  // The row is asked of the table because kBilledRow no longer points at this plan.
  Editor().removePlans({window_->table()->currentIndex().row()});
  // Whatever the table makes current after the removal, the panel must be open to edits exactly
  // when there is a current plan.
  EXPECT_EQ(Panel().kind()->isEnabled(), window_->table()->currentIndex().isValid());
}

// Insert, Delete and Ctrl+arrows act on the packages there, not on the
// plans of the table.
TEST_F(PlanTermsPanelTest, TheTablesKeysActOnPackagesInTheirList) {
  window_->activateWindow();
  // Shortcuts and focusWidget() work on the active window, so the keys wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QListWidget* list = Panel().packages();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
  // The packages were 600, 100 and are now 100, 600, and the list's current row goes along, so the
  // Ctrl+Up below takes the same package back.
  EXPECT_EQ(Row(kBilledRow).packages.at(1).minutes.text, "600");
  EXPECT_EQ(list->currentRow(), 1);
  QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Row(kBilledRow).packages.at(0).minutes.text, "600");
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(Row(kBilledRow).packages.size(), 1U);
  EXPECT_EQ(Row(kBilledRow).packages[0].minutes.text, "100");
  // The key must start from the list again, wherever the removal left the focus.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Insert);
  EXPECT_EQ(Row(kBilledRow).packages.size(), 2U);
  EXPECT_EQ(Editor().planCount(), 4) << "no plan added, moved or removed";
  EXPECT_EQ(Row(kBilledRow).name, "Пакет 600");
  EXPECT_EQ(QApplication::focusWidget(), Panel().minutes()) << "the new package's minutes to type";
}

// The table shows the terms; a double click on them edits them here.
TEST_F(PlanTermsPanelTest, ADoubleClickOnTheTermsInTheTableGoesToThePanel) {
  // The panel is hidden first, so the first double click has to bring it back as well as choose
  // the control.
  window_->termsPanelAction()->trigger();
  ASSERT_FALSE(Panel().isVisible());
  // The control depends on the plan as well as the column: the old plan has no billing to edit, so
  // its billing cell leads to the kind.
  const struct {
    int row;
    int column;
    QWidget* control;
  } cases[] = {
      {kBilledRow, kBillingColumn, Panel().billing()},
      {kDailyRow, kPackagesColumn, Panel().packages()},
      {kOldRow, kBillingColumn, Panel().kind()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    // Measured anew for each case, as the panel coming into view can change the table's layout.
    // The rectangle is in the viewport's coordinates, hence the clicks go to the viewport.
    const QRect cell = window_->table()->visualRect(window_->model()->index(c.row, c.column));
    QTest::mouseClick(window_->table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window_->table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(Panel().isVisible());
    // The menu's tick has to follow when the panel is shown by other means than the menu.
    EXPECT_TRUE(window_->termsPanelAction()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), c.control);
  }
}

TEST_F(PlanTermsPanelTest, ChoosingOwnStepsGoesToTheFirstStep) {
  Panel().billing()->setFocus();
  // End picks the last entry, own steps, which has no figures of its own to put in.
  QTest::keyClick(Panel().billing(), Qt::Key_End);
  EXPECT_EQ(Panel().billing()->currentIndex(), 3);
  EXPECT_EQ(QApplication::focusWidget(), Panel().first());
  // The plan keeps 60/60, so nothing has changed that could be undone; an empty step would only
  // puzzle the user.
  EXPECT_EQ(Stack().count(), 0) << "the steps as they were";
}

TEST_F(PlanTermsPanelTest, TabGoesThroughTheTermsInOrder) {
  // The last entry lies outside the panel: Tab must go on to the chart and not circle among the
  // terms.
  const std::vector<QWidget*> expected = {
      Panel().kind(),
      Panel().feePeriod(),
      Panel().billing(),
      Panel().first(),
      Panel().next(),
      Panel().freeUnder(),
      Panel().packages(),
      Panel().addPackage(),
      Panel().removePackage(),
      // Up is off for the first package.
      Panel().packageDown(),
      Panel().minutes(),
      Panel().covers(0),
      Panel().covers(1),
      Panel().covers(2),
      Panel().covers(3),
      Panel().covers(4),
      Panel().covers(5),
      Panel().carryOver(),
      window_->chartMinutes(),
  };
  window_->table()->setFocus();
  QTest::keyClick(window_->table(), Qt::Key_Tab);
  // Walks just as many stops as are expected, so what follows the chart's minutes is left open.
  EXPECT_EQ(testing::TabStops(expected.size()), expected);
}

// The letters of the labels with a field, the buttons and the menus: no
// two alike, in either language; Alt and a letter reach its control.
TEST_F(PlanTermsPanelTest, EveryControlHasAMnemonicOfItsOwn) {
  for (const bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "Russian" : "English");
    if (russian) {
      ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
      Open();
    }
    // Begun anew for each language, as letters need to differ only within one.
    QList<QChar> letters;
    // Required of the panel's; the usage's shares have none.
    const auto take = [&letters](const QString& text, const QString& what, bool required) {
      // Takes the character after the first ampersand, in lower case because Alt makes no
      // difference of case: "&Отменить" gives "о". An ampersand at the very end marks no letter
      // and fails.
      const qsizetype amp = text.indexOf(u'&');
      if (!required && amp < 0) return;
      ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << "no mnemonic: " << what.toStdString();
      const QChar letter = text.at(amp + 1).toLower();
      EXPECT_FALSE(letters.contains(letter)) << QString(letter).toStdString() << " twice: " << text.toStdString();
      letters << letter;
    };
    for (const QAction* menu : window_->menuBar()->actions()) take(menu->text(), menu->text(), true);
    int panelLabels = 0;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      // A label without a buddy has no control to lead to, and a hidden one offers no letter. The
      // billed plan is current here, so the labels of its terms are counted.
      if (!label->buddy() || !label->isVisibleTo(window_.get())) continue;
      const bool inPanel = Panel().isAncestorOf(label);
      take(label->text(), label->text(), inPanel);
      panelLabels += inPanel ? 1 : 0;
    }
    // The count guards the loop above: a label that lost its buddy or was hidden would otherwise
    // be passed over in silence.
    EXPECT_EQ(panelLabels, 8) << "kind, fee period, billing, two steps, free calls, packages, minutes";
    int buttons = 0;
    for (const QAbstractButton* button : Panel().findChildren<QAbstractButton*>()) {
      take(button->text(), button->objectName(), true);
      ++buttons;
    }
    EXPECT_EQ(buttons, 4 + 6 + 1) << "four for the packages, seven boxes";
    // The keys below are the letters of the English texts.
    if (russian) continue;
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const struct {
      Qt::Key key;
      QWidget* control;
    } reach[] = {
        {Qt::Key_K, Panel().kind()},
        {Qt::Key_4, Panel().covers(3)},
        {Qt::Key_G, Panel().packages()},
        {Qt::Key_Z, Panel().minutes()},
    };
    for (const auto& r : reach) {
      // The key goes to the window and not to the control, so the focus can arrive there only
      // through the mnemonic.
      QTest::keyClick(window_.get(), r.key, Qt::AltModifier);
      EXPECT_EQ(QApplication::focusWidget(), r.control) << r.control->objectName().toStdString();
    }
  }
}

TEST_F(PlanTermsPanelTest, TheViewMenuShowsAndHidesThePanelAndItIsRemembered) {
  CompareSettings().clear();
  QAction* action = window_->termsPanelAction();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isCheckable());
  EXPECT_TRUE(action->isChecked()) << "shown at first";
  EXPECT_TRUE(Panel().isVisible());
  action->trigger();
  EXPECT_FALSE(Panel().isVisible());
  // Closed as a user would close it, before a new window reads the settings.
  ASSERT_TRUE(window_->close());
  Open();
  EXPECT_FALSE(window_->termsPanelAction()->isChecked());
  EXPECT_FALSE(Panel().isVisible());
  window_->termsPanelAction()->trigger();
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Panel().kind()) << "the keyboard goes to the panel shown";
  // The layout gives the panel its width only as events are handled, so this waits until the panel
  // is at least as wide as its first control.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Panel().width() >= Panel().tabOrder().front()->width(); }))
      << "not squeezed to nothing: " << Panel().width();
  ASSERT_TRUE(window_->close());
  Open();
  EXPECT_TRUE(Panel().isVisible());
  // Otherwise the choice stored here would decide whether the panel shows in the windows of later
  // tests.
  CompareSettings().clear();
}

}  // namespace
}  // namespace compare
