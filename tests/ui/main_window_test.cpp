// SPDX-License-Identifier: MIT
// The main window end to end: real controls, keystrokes and clicks; the
// dialog windows are the real ones, closed from their modal loops; error
// boxes and the end of the application are recorded instead of happening.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/modal_runner.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/ui/recorders.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/app_windows.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/label.h"

namespace {

using calc::testing::ScopedDecimalSeparator;

// The tests compare these texts character for character with what the recorder noted, so a change
// of wording in the window has to be made here as well.
const QString kSharesNot100 = QStringLiteral("Сумма графы \"% от времени\" болжна быть равна 100");
const QString kInputError = QStringLiteral("Вы где-то ошиблись в вводе данных");
const QString kOver99 = QStringLiteral("Вы не должны набирать значение больше 99!!");
const QString kOver60 = QStringLiteral("вы набрали значение больше 60 секунд");

// All windows as start-up makes them, in start-up order, under the separator ','.
class MainWindowTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the windows already exist when the form is
  // shown. The application name matters to the tests: it is the caption of the report on a text
  // that does not convert.
  explicit MainWindowTest(char separator = ',') : separator_(separator) {
    QCoreApplication::setApplicationName(QStringLiteral("Zolvex"));
    Form1->show();
  }

  // Runs `action`, which should show one modal window; returns that window's
  // objectName (empty when none came: the watchdog then fails the test).
  static QString ModalShownBy(const std::function<void()>& action) {
    QString shown;
    // Set up before the action runs, because a modal window keeps action() from returning until it
    // is closed. The name is therefore written while this function still waits, and is ready
    // afterwards.
    WhenModal([&](QWidget* modal) { shown = modal->objectName(); });
    action();
    return shown;
  }

  // Runs the calculation and returns the result window's two texts.
  static std::pair<QString, QString> ResultOf(const std::function<void()>& action) {
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
    // wrong window the labels are still read, and may then hold an earlier case's texts. They can
    // be read after the dialog has closed because Form2 outlives its modal loop.
    EXPECT_EQ(ModalShownBy(action), QStringLiteral("Form2"));
    return {Form2->Label2->text(), Form2->Label3->text()};
  }

  // The order of these members matters. The separator has to be set before the windows are built,
  // since the default texts are written with it, and the recorders have to exist before the hooks
  // are made from them. Destruction runs backwards, so the windows go first.
  ScopedDecimalSeparator separator_;
  MessageRecorder messages_;
  EndRecorder end_;
  TApplicationWindows windows_{TControlsAt::kConstruction, RecordingHooks(messages_, end_)};
};

// The program's own checks use the caption "Error"; the default report on a text that does not
// convert carries the application name instead, and is spelled out where it is expected.
ShownMessage ErrorMessage(const QString& text) { return {QStringLiteral("Error"), text}; }

// Gives null for a name that no field has, and the callers use the result unchecked, so a name in
// a case table has to match an objectName exactly.
QLineEdit* Edit(const char* name) { return Form1->findChild<QLineEdit*>(QLatin1String(name)); }

TEST_F(MainWindowTest, DefaultTextsGiveTheResultInBothBillingModes) {
  struct Case {
    bool perSecond;
    const char* amount;
    const char* roubles;
  };
  // The second figure is the first times the rate 28,6: 6,018 gives 172,1148 exactly, while 6,2587
  // gives 178,99882, shown with four decimals as 178,9988.
  for (const Case& c : {Case{false, "6,018 $.", "172,1148 р."}, Case{true, "6,2587 $.", "178,9988 р."}}) {
    SCOPED_TRACE(c.perSecond ? "per second" : "per minute");
    Form1->CheckBox1->setChecked(c.perSecond);
    const calc::TPlanInputs before = GatherPlanInputs(*Form1);

    const auto [amount, roubles] = ResultOf([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); });

    EXPECT_EQ(amount, QString::fromUtf8(c.amount));
    EXPECT_EQ(roubles, QString::fromUtf8(c.roubles));
    // The fields are gathered again to show that a calculation leaves them alone; the first price
    // and the rate stand for the rest.
    const calc::TPlanInputs after = GatherPlanInputs(*Form1);
    EXPECT_EQ(after.Directions[0].PriceText, before.Directions[0].PriceText);
    EXPECT_EQ(after.RateText, before.RateText);
  }
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(MainWindowTest, FailedCalculationShowsItsMessageAndNoResultWindow) {
  struct Case {
    const char* field;
    const char* text;
    QString message;
  };
  // Edit2 and Edit14 hold shares, so a change to one of them upsets the sum of 100, even by a
  // small fraction as with 4,9999. Edit6 holds a price and Edit9 the rate: a text there that is no
  // number, or none at all, is an input error.
  const Case cases[] = {
      {"Edit2", "41", kSharesNot100},
      {"Edit14", "4,9999", kSharesNot100},
      {"Edit6", "abc", kInputError},
      {"Edit9", "", kInputError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = '" + c.text + "'");
    QLineEdit* edit = Edit(c.field);
    const QString original = edit->text();
    edit->setText(QString::fromUtf8(c.text));
    // Cleared after the field is changed, so that only messages from the click are counted.
    messages_.Clear();
    const ScopedModalTrap trap;

    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);

    EXPECT_EQ(messages_.Shown(), std::vector<ShownMessage>{ErrorMessage(c.message)});
    EXPECT_TRUE(trap.Shown().empty());
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
    // Put back so that the next case spoils one field only; two wrong fields at once would not
    // show which of them caused the message.
    edit->setText(original);
  }
}

// Qt would cut a field's text at 32767 characters; a figure field keeps what
// was pasted, and the calculation reads all of it.
TEST_F(MainWindowTest, FieldsKeepALongPasteWhole) {
  const QString zeros(40000, QLatin1Char('0'));
  const auto fields = Form1->findChildren<QLineEdit*>();
  // Without this count the loop would pass unnoticed if the search found no fields. A field added
  // to or removed from the form has to be counted here too.
  ASSERT_EQ(fields.size(), 17);
  for (QLineEdit* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    const QString original = field->text();
    // The text goes through the clipboard and paste() because that is the way a user's long text
    // arrives; selecting all first makes it replace the default, so the sizes can be compared
    // directly.
    QGuiApplication::clipboard()->setText(zeros);
    field->selectAll();
    field->paste();
    EXPECT_EQ(field->text().size(), zeros.size());
    field->setText(original);
  }
  // Edit18 and Edit19 check their text whenever it changes; a row of zeros is the number 0, within
  // both limits, so even these two have nothing to report.
  EXPECT_TRUE(messages_.Shown().empty());

  // A fee of 40000 zeros is 0, the default; with a 1 in front, too large.
  Form1->Edit1->setText(zeros);
  EXPECT_EQ(ResultOf([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); }).first, QStringLiteral("6,018 $."));
  Form1->Edit1->setText(QLatin1Char('1') + zeros);
  QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
  EXPECT_EQ(messages_.Shown(), std::vector<ShownMessage>{ErrorMessage(kInputError)});
}

TEST_F(MainWindowTest, ShortCallFieldsAboveTheirLimitsAreReportedAndReset) {
  struct Case {
    const char* field;
    const char* text;
    std::optional<QString> message;  // none: the text passes
  };
  // The limits themselves are allowed: 99 passes and 99,0001 does not, 60 passes and 60,0001 does
  // not. There is no lower limit in Edit18, where -500 stays as it is.
  const Case cases[] = {
      {"Edit18", "100", kOver99},       {"Edit18", "99,0001", kOver99}, {"Edit18", "99", std::nullopt},
      {"Edit18", "-500", std::nullopt}, {"Edit19", "61", kOver60},      {"Edit19", "60,0001", kOver60},
      {"Edit19", "60", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.text);
    QLineEdit* edit = Edit(c.field);
    // Starting from 0 makes the next setText a real change in each case, whatever the case before
    // left behind. Clearing the messages afterwards drops anything this step itself reported.
    edit->setText(QStringLiteral("0"));
    messages_.Clear();

    edit->setText(QString::fromUtf8(c.text));

    if (c.message) {
      EXPECT_EQ(messages_.Shown(), std::vector<ShownMessage>{ErrorMessage(*c.message)});
      EXPECT_EQ(edit->text(), QStringLiteral("0"));
    } else {
      EXPECT_TRUE(messages_.Shown().empty());
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
    }
  }
}

TEST_F(MainWindowTest, TypingPastTheLimitResetsTheFieldAfterTheMessage) {
  // With everything selected, the first key replaces the default. The text then grows through 1
  // and 10, which pass, to 100, which is reported once; the reset to 0 adds no second message.
  Form1->Edit18->selectAll();
  QTest::keyClicks(Form1->Edit18, QStringLiteral("100"));

  EXPECT_EQ(messages_.Shown(), std::vector<ShownMessage>{ErrorMessage(kOver99)});
  EXPECT_EQ(Form1->Edit18->text(), QStringLiteral("0"));
}

TEST_F(MainWindowTest, EmptiedShortShareGoesToTheDefaultReportAndFailsOnlyPerMinuteCalculation) {
  // The cursor goes to the end without selecting, and a single Backspace then empties the field,
  // so this relies on a default of one character.
  Form1->Edit18->end(false);
  QTest::keyClick(Form1->Edit18, Qt::Key_Backspace);

  EXPECT_EQ(messages_.Shown(),
            (std::vector<ShownMessage>{
                {QStringLiteral("Zolvex"), QStringLiteral("'' is not a valid floating point value.")}}));
  EXPECT_EQ(Form1->Edit18->text(), QString());

  messages_.Clear();
  {
    // The trap must be gone before the per-second calculation below, where a result window is
    // expected; the braces end it in time.
    const ScopedModalTrap trap;
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(trap.Shown().empty());
  }
  EXPECT_EQ(messages_.Shown(), std::vector<ShownMessage>{ErrorMessage(kInputError)});

  // Billing per second does not use the short share, so the empty field no longer matters and the
  // amount is the same 6,2587 as with the default texts.
  Form1->CheckBox1->setChecked(true);
  const auto [amount, roubles] = ResultOf([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); });
  EXPECT_EQ(amount, QStringLiteral("6,2587 $."));
  EXPECT_EQ(Form1->Edit18->text(), QString());
}

TEST_F(MainWindowTest, SelectingTheSecondPageShowsTheNoticeAndTurnsBack) {
  QTabBar* tabs = Form1->PageControl1->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  struct Case {
    const char* name;
    std::function<void()> select;
  };
  const Case cases[] = {
      {"click on the tab", [tabs] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); }},
      {"right arrow on the tabs",
       [tabs] {
         // The right arrow reaches the second tab only from the first, so this case also depends
         // on the window having turned back after the click before it.
         tabs->setFocus();
         QTest::keyClick(tabs, Qt::Key_Right);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A value other than the default shows that turning back keeps what was entered and does not
    // fill the page anew.
    Form1->Edit1->setText(QStringLiteral("12"));

    EXPECT_EQ(ModalShownBy(c.select), QStringLiteral("Form3"));

    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet1);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("12"));
  }
}

TEST_F(MainWindowTest, MenuItemsShowTheirWindows) {
  struct Case {
    QAction* item;
    const char* window;
  };
  // N4 brings up the same notice as the second tab, but by a direct route; the page check in the
  // loop makes sure that no menu item leaves the first page.
  for (const Case& c : {Case{Form1->N4, "Form3"}, Case{Form1->N2, "Form6"}, Case{Form1->N3, "AboutBox"}}) {
    SCOPED_TRACE(c.item->text().toStdString());
    EXPECT_EQ(ModalShownBy([&] { c.item->trigger(); }), QLatin1String(c.window));
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet1);
  }
  EXPECT_FALSE(end_.Requested());
}

TEST_F(MainWindowTest, SimpleTariffMenuItemDoesNothing) {
  const ScopedModalTrap trap;
  Form1->N1->trigger();
  EXPECT_TRUE(trap.Shown().empty());
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_FALSE(end_.Requested());
}

TEST_F(MainWindowTest, MenuLettersOpenMenusAndChooseItems) {
  struct Case {
    char16_t menuLetter;  // typed with Alt in the window
    QMenu* menu;
    char16_t itemLetter;  // typed in the open menu, lower case
    const char* window;
  };
  for (const Case& c : {Case{u'Р', Form1->N11, u'с', "Form3"}, Case{u'С', Form1->N21, u'о', "AboutBox"},
                        Case{u'С', Form1->N21, u'и', "Form6"}}) {
    SCOPED_TRACE(QString(QChar(c.menuLetter)).toStdString() + " " + QString(QChar(c.itemLetter)).toStdString());
    // Alt+letter answers in the active window; offscreen, nothing activates
    // it again when the previous case's dialog closes.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // The plain char form of keyClick cannot carry a Cyrillic letter, so key code and text are
    // given separately. Qt's code for a letter key is that of the capital: for с (U+0441) the key
    // is U+0421, while the text stays in lower case.
    QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(c.menuLetter), QString(QChar(c.menuLetter)), Qt::AltModifier);
    ASSERT_TRUE(c.menu->isVisible());

    const QString shown = ModalShownBy([&] {
      QTest::sendKeyEvent(QTest::Click, c.menu, Qt::Key(QChar(c.itemLetter).toUpper().unicode()),
                          QString(QChar(c.itemLetter)), Qt::NoModifier);
    });

    EXPECT_EQ(shown, QLatin1String(c.window));
    EXPECT_FALSE(c.menu->isVisible());
  }
}

TEST_F(MainWindowTest, LetterInTheActiveMenuBarChoosesItsItem) {
  struct Case {
    char16_t letter;
    QMenu* opens;  // null: the item is carried out
  };
  for (const Case& c : {Case{u'с', Form1->N21}, Case{u'р', Form1->N11}, Case{u'в', nullptr}}) {
    SCOPED_TRACE(QString(QChar(c.letter)).toStdString());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // The request is remembered until cleared, so without this an earlier case could make the exit
    // check pass.
    end_.Clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);  // Alt alone makes the bar active
    ASSERT_EQ(QApplication::focusWidget(), Form1->MainMenu1);

    QTest::sendKeyEvent(QTest::Click, Form1->MainMenu1, Qt::Key(QChar(c.letter).toUpper().unicode()),
                        QString(QChar(c.letter)), Qt::NoModifier);

    // An opened menu is left in two steps, so that the next case starts with an inactive bar and
    // its Alt makes the bar active again instead of leaving it.
    if (c.opens != nullptr) {
      EXPECT_TRUE(c.opens->isVisible());
      QTest::keyClick(c.opens, Qt::Key_Escape);           // back to the bar
      QTest::keyClick(Form1->MainMenu1, Qt::Key_Escape);  // and out of it
    } else {
      EXPECT_TRUE(end_.Requested());  // "ВЫХОД"
    }
  }
}

TEST_F(MainWindowTest, EachWayOutEndsTheApplication) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"click on the exit button", [] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); }},
      {"Enter on the exit button", [] { QTest::keyClick(Form1->BitBtn1, Qt::Key_Return); }},
      {"Space on the exit button", [] { QTest::keyClick(Form1->BitBtn1, Qt::Key_Space); }},
      {"menu item ВЫХОД", [] { Form1->N5->trigger(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    end_.Clear();
    const ScopedModalTrap trap;
    // Returns even though it asks for the end of the application, because the hook only notes the
    // request; that lets the cases run one after another in the same window.
    c.act();
    EXPECT_TRUE(end_.Requested());
    EXPECT_TRUE(trap.Shown().empty());
  }
}

TEST_F(MainWindowTest, ExitMnemonicWithoutAltAnswersOnlyUpperCaseOnButtonsAndTheCheckBox) {
  struct Case {
    const char* focus;
    const char* letter;
    bool ends;
  };
  // The letter is the Cyrillic В that begins "ВЫХОД", not the Latin B. It works from either button
  // and from the check box, but only as a capital; in an edit it is ordinary input.
  const Case cases[] = {
      {"BitBtn2", "В", true},  {"CheckBox1", "В", true}, {"BitBtn1", "В", true},
      {"BitBtn2", "в", false}, {"Edit1", "В", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + " " + c.letter);
    auto* focus = Form1->findChild<QWidget*>(QLatin1String(c.focus));
    focus->setFocus();
    end_.Clear();
    const ScopedModalTrap trap;
    const QString letter = QString::fromUtf8(c.letter);

    // Both cases of the letter send the same key code; only the text and the Shift modifier tell
    // them apart, so the distinction tested here has to rest on those.
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(letter.toUpper().front().unicode()), letter,
                        letter == letter.toUpper() ? Qt::ShiftModifier : Qt::NoModifier);

    EXPECT_EQ(end_.Requested(), c.ends);
    EXPECT_TRUE(trap.Shown().empty());
  }
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("0В"));  // an edit takes the letter as text
}

// Alt+В ends the program whatever the case of the letter and wherever the
// focus is; in a field the letter is not typed.
TEST_F(MainWindowTest, AltWithTheExitLetterEndsTheApplicationInEitherCase) {
  struct Case {
    const char* focus;
    const char* letter;
  };
  const Case cases[] = {
      {"BitBtn2", "в"}, {"BitBtn2", "В"}, {"BitBtn1", "В"}, {"CheckBox1", "В"}, {"Edit2", "в"}, {"Edit2", "В"},
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));  // the window's shortcuts answer only then
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Alt+") + c.letter + " on " + c.focus);
    auto* focus = Form1->findChild<QWidget*>(QLatin1String(c.focus));
    focus->setFocus();
    // Set anew for each case, so that a letter typed into the field by mistake would show in the
    // comparison at the end of the pass.
    Form1->Edit2->setText(QStringLiteral("40"));
    end_.Clear();
    const ScopedModalTrap trap;
    const QString letter = QString::fromUtf8(c.letter);
    const Qt::KeyboardModifiers shift = letter == letter.toUpper() ? Qt::ShiftModifier : Qt::NoModifier;

    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(letter.toUpper().front().unicode()), letter,
                        Qt::AltModifier | shift);

    EXPECT_TRUE(QTest::qWaitFor([&] { return end_.Requested(); }));  // a mnemonic clicks after a moment
    EXPECT_TRUE(trap.Shown().empty());
    EXPECT_EQ(Form1->Edit2->text(), QStringLiteral("40"));
  }
}

TEST_F(MainWindowTest, EnterRightAfterStartEndsTheApplication) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  // Nothing sets the focus here: the exit button has it from the start. That is why a first Enter
  // ends the program, while Enter on other controls calculates.
  ASSERT_EQ(QApplication::focusWidget(), Form1->BitBtn1);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  EXPECT_TRUE(end_.Requested());
}

TEST_F(MainWindowTest, EnterOutsideTheButtonsCalculates) {
  // BitBtn1 is missing on purpose, since Enter there ends the application. The fields are of
  // different kinds, and Enter leaves their texts alone, so each target gives the same default
  // amount.
  QWidget* const targets[] = {
      Form1->Edit1,  Form1->Edit19, Form1->Edit9, Form1->CheckBox1, Form1->PageControl1->findChild<QTabBar*>(),
      Form1->BitBtn2};
  for (QWidget* target : targets) {
    SCOPED_TRACE(target->objectName().isEmpty() ? "page tabs" : target->objectName().toStdString());
    target->setFocus();
    const auto [amount, roubles] = ResultOf([target] { QTest::keyClick(target, Qt::Key_Return); });
    EXPECT_EQ(amount, QStringLiteral("6,018 $."));
  }
  EXPECT_FALSE(end_.Requested());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInOrderAndWrapsAround) {
  // The list begins with the control that has the focus at the start and names it again at the
  // end: 21 different stops and then BitBtn1 once more, which proves that the circle closes.
  const char* const order[] = {"BitBtn1", "PageControl1", "Edit1",     "Edit2",  "Edit3",  "Edit4",
                               "Edit5",   "Edit6",        "Edit7",     "Edit10", "Edit11", "Edit12",
                               "Edit13",  "Edit14",       "Edit15",    "Edit18", "Edit19", "Edit8",
                               "BitBtn2", "Edit9",        "CheckBox1", "BitBtn1"};
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  for (const char* expected : order) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The page control takes the focus on its tab bar.
    const QString name =
        focus->parentWidget() == Form1->PageControl1 ? QStringLiteral("PageControl1") : focus->objectName();
    EXPECT_EQ(name, QLatin1String(expected));
    QTest::keyClick(focus, Qt::Key_Tab);
  }
}

TEST_F(MainWindowTest, GatheredInputsTakeEachFieldInItsPlace) {
  // Edit18 and Edit19 report their texts as not converting; the recorder takes that.
  for (QLineEdit* edit : Form1->findChildren<QLineEdit*>()) edit->setText(edit->objectName());
  Form1->CheckBox1->setChecked(true);

  const calc::TPlanInputs inputs = GatherPlanInputs(*Form1);

  EXPECT_EQ(inputs.FeeText, "Edit1");
  // Each pair is the share field and the price field of one direction. The numbers do not run on
  // evenly: the fourth direction is Edit10 with Edit12, the sixth Edit14 with Edit15. The loop
  // below is bounded by the gathered directions, so the table needs a row for each of them.
  const char* const directions[][2] = {{"Edit2", "Edit5"},   {"Edit3", "Edit6"},   {"Edit4", "Edit7"},
                                       {"Edit10", "Edit12"}, {"Edit11", "Edit13"}, {"Edit14", "Edit15"}};
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    EXPECT_EQ(inputs.Directions[i].ShareText, directions[i][0]) << "direction " << i + 1;
    EXPECT_EQ(inputs.Directions[i].PriceText, directions[i][1]) << "direction " << i + 1;
  }
  EXPECT_EQ(inputs.MinutesText, "Edit8");
  EXPECT_EQ(inputs.ShortShareText, "Edit18");
  EXPECT_EQ(inputs.ShortSecondsText, "Edit19");
  EXPECT_EQ(inputs.RateText, "Edit9");
  EXPECT_TRUE(inputs.PerSecond);
}

TEST_F(MainWindowTest, GatheredTextsAreUtf8) {
  Form1->Edit1->setText(QStringLiteral("десять"));
  // The comparison is made byte by byte: the six Cyrillic letters have to arrive as twelve bytes.
  EXPECT_EQ(GatherPlanInputs(*Form1).FeeText, "десять");
}

TEST_F(MainWindowTest, ControlsLieInsideTheirParents) {
  for (QWidget* control : Form1->centralWidget()->findChildren<QWidget*>()) {
    // Unnamed widgets are passed over, as are controls that would stay hidden with the form shown,
    // such as those on a page that is not selected.
    if (control->objectName().isEmpty() || !control->isVisibleTo(Form1)) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    // geometry() is given in the parent's coordinates and rect() is the parent's own area from
    // 0,0, so the two can be compared without conversion.
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
  }
  // Where a person can look at the layout: ZOLVEX_SCREENSHOT=<file>.
  if (const char* file = std::getenv("ZOLVEX_SCREENSHOT")) {
    EXPECT_TRUE(Form1->grab().save(QString::fromLocal8Bit(file)));
  }
}

TEST_F(MainWindowTest, LocaleChangeReadsTheSeparatorAgain) {
  // Copied into a string at once, because the pointer from getenv may no longer be valid after
  // setenv has changed the variable.
  const std::string saved = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  // The fixture has already set ',', so the separator is first made wrong; only the window's
  // answer to the event can then bring the ',' back.
  calc::SetDecimalSeparator('.');

  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers the event before it returns, so the separator can be checked straight away
  // and the event may live on the stack.
  QCoreApplication::sendEvent(Form1, &change);

  EXPECT_EQ(calc::DecimalSeparator(), ',');
  if (saved.empty()) {
    unsetenv("LC_ALL");
  } else {
    setenv("LC_ALL", saved.c_str(), 1);
  }
}

// Runs the application's event loop until something ends it; a watchdog ends
// it with 1 should nothing else, so that the test cannot hang.
int RunEventLoop() {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // The code 1 differs from the 0 that the tests expect, so a loop ended by the watchdog after 20
  // seconds counts as a failure.
  QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  watchdog.start(20000);
  return QApplication::exec();
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheApplicationWithCodeZero) {
  // Queued so that the window closes once the loop is running: a request to quit made before
  // exec() has no effect on it.
  QTimer::singleShot(0, Form1, [] { Form1->close(); });
  EXPECT_EQ(RunEventLoop(), 0);
}

TEST(ApplicationEnd, StopsTheEventLoopWithCodeZero) {
  // This calls the real function, which the fixture replaces with a recorder, so the test needs no
  // windows and stands outside the fixture.
  QTimer::singleShot(0, qApp, [] { EndApplication(); });
  EXPECT_EQ(RunEventLoop(), 0);
}

// Runs the same fixture with '.' as the separator. It is passed to the base constructor because a
// change made later would miss the default texts, which are written while the windows are built.
class PointSeparatorTest : public MainWindowTest {
 protected:
  PointSeparatorTest() : MainWindowTest('.') {}
};

TEST_F(PointSeparatorTest, DefaultsAreWrittenWithTheSeparatorAndCalculate) {
  EXPECT_EQ(Form1->Edit5->text(), QStringLiteral("0.04"));
  EXPECT_EQ(Form1->Edit6->text(), QStringLiteral("0.14"));
  EXPECT_EQ(Form1->Edit9->text(), QStringLiteral("28.6"));

  const auto [amount, roubles] = ResultOf([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); });

  // The same figures as under ',': only the separator differs, in the fields that are read as well
  // as in the texts that are shown.
  EXPECT_EQ(amount, QStringLiteral("6.018 $."));
  EXPECT_EQ(roubles, QStringLiteral("172.1148 р."));
}

}  // namespace
