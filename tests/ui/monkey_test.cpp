// SPDX-License-Identifier: MIT
// Ten thousand random user actions on the real main window, with the dialog
// windows made as start-up makes them: keys and whole texts typed into the
// fields (digits, both separators, Latin and Cyrillic letters, Enter, Tab,
// Backspace, Delete, Ctrl+A, Ctrl+V), pastes of odd texts (a megabyte,
// control characters, invalid UTF-8, NUL), clicks on "Подсчитать", the check
// box and the page tabs, the menu items, the exit button. Every dialog is
// closed from its own modal loop, by Enter or directly; the end of the
// application is recorded instead of happening.
//
// After every action: nothing escaped, no window is left modal, the first
// page is active, the two limited fields hold no value above their limits,
// every message shown is one of the program's own (a conversion report
// naming exactly the text of a limited field), and a calculation showed
// exactly what CalculatePlanCost gives for the fields as they were.
//
// The seed is fixed, so a failure replays; it names the action.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/money.h"
#include "calc/plan_cost.h"
#include "tests/scoped_decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/app_windows.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/label.h"

namespace {

using Random = std::mt19937;

constexpr int kActions = 10000;
constexpr unsigned kSeed = 20261231;
// Megabyte pastes are slow to lay out under the sanitizers: a few suffice.
constexpr int kMegabyteEvery = 2000;

const QString kSharesNot100 = QStringLiteral("Сумма графы \"% от времени\" болжна быть равна 100");
const QString kInputError = QStringLiteral("Вы где-то ошиблись в вводе данных");
const QString kOver99 = QStringLiteral("Вы не должны набирать значение больше 99!!");
const QString kOver60 = QStringLiteral("вы набрали значение больше 60 секунд");

int Between(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
bool OneIn(Random& random, int n) { return Between(random, 1, n) == 1; }

template <class T>
const T& PickFrom(Random& random, const std::vector<T>& items) {
  return items[static_cast<std::size_t>(Between(random, 0, static_cast<int>(items.size()) - 1))];
}

// What happened during one action.
struct ShownMessage {
  QString caption;
  QString text;
  QString edit18;  // the limited fields' texts at that moment
  QString edit19;
};

struct ShownResult {
  QString amount;
  QString roubles;
};

// Closes every modal dialog from its own loop: by Enter (which presses its
// OK) or directly, then directly if it is still open. Notes what it saw.
class ModalCloser : public QObject {
 public:
  explicit ModalCloser(Random& random) : random_(random) { qApp->installEventFilter(this); }
  ~ModalCloser() override { qApp->removeEventFilter(this); }

  std::vector<QString> shown;
  std::vector<ShownResult> results;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isModal()) return false;
    shown.push_back(dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                   : dialog->objectName());
    if (dialog == Form2) results.push_back({Form2->Label2->text(), Form2->Label3->text()});
    const bool byEnter = OneIn(random_, 2);
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(0, dialog, [guard, byEnter] {
      if (guard == nullptr || !guard->isVisible()) return;
      if (byEnter) QTest::keyClick(guard.data(), Qt::Key_Return);
      if (guard != nullptr && guard->isVisible()) guard->done(0);
    });
    return false;
  }

 private:
  Random& random_;
};

// Qt's own complaints: an exception caught in the event loop, a critical error.
std::vector<QString>& QtComplaints() {
  static std::vector<QString> complaints;
  return complaints;
}

void RecordQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg ||
      message.contains(QLatin1String("exception"), Qt::CaseInsensitive)) {
    QtComplaints().push_back(message);
  }
}

// Texts a user might paste: numbers, junk, control characters, invalid
// UTF-8, NUL, characters outside the basic plane.
QString PasteText(Random& random) {
  switch (Between(random, 0, 7)) {
    case 0: {
      // One draw per statement: every compiler then draws in the same order.
      QString text = QString::number(Between(random, -200, 200));
      text += OneIn(random, 2) ? u',' : u'.';
      return text + QString::number(Between(random, 0, 9999));
    }
    case 1: return QString::number(Between(random, 0, 100));
    case 2: {
      QString text;
      for (int i = Between(random, 1, 6); i > 0; --i) text += QChar(static_cast<char16_t>(Between(random, 0, 31)));
      return text + QStringLiteral("5") + QChar(0x7f);
    }
    case 3: {
      QByteArray bytes;
      for (int i = Between(random, 1, 8); i > 0; --i) bytes += static_cast<char>(Between(random, 0x80, 0xff));
      return QString::fromUtf8(bytes) + QStringLiteral("1");
    }
    case 4: return QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    case 5: return QStringLiteral("сорок два");
    case 6: return QString::fromUtf8("\xf0\x9f\x93\xb1 5e1 \xe2\x80\xa8");
    default: return QStringLiteral("  -0,5e2  ");
  }
}

// A megabyte of digits with a separator and some junk in the middle.
QString MegabyteText(Random& random) {
  QString text(1 << 20, u'7');
  text[Between(random, 0, 1000)] = u',';
  if (OneIn(random, 2)) text[Between(random, 2000, 100000)] = u'x';
  return text;
}

struct Key {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Key CharacterKey(QChar c) { return {Qt::Key(c.toUpper().unicode()), QString(c)}; }

Key RandomKey(Random& random) {
  static const QString characters =
      QStringLiteral("0123456789012345678901234567890123456789,,,,,.....---++eEabzxАБВвгдеёжЯяр  %$");
  switch (Between(random, 0, 9)) {
    case 0: return {Qt::Key_Backspace, {}};
    case 1: return {Qt::Key_Delete, {}};
    case 2: return {Qt::Key_A, {}, Qt::ControlModifier};
    case 3: return {Qt::Key_V, {}, Qt::ControlModifier};
    case 4: {
      static const std::vector<Key> keys = {{Qt::Key_Return, {}},
                                            {Qt::Key_Enter, {}, Qt::KeypadModifier},
                                            {Qt::Key_Tab, {}},
                                            {Qt::Key_Backtab, {}, Qt::ShiftModifier},
                                            {Qt::Key_Left, {}},
                                            {Qt::Key_Home, {}},
                                            {Qt::Key_End, {}, Qt::ShiftModifier},
                                            {Qt::Key_X, {}, Qt::ControlModifier},
                                            {Qt::Key_Z, {}, Qt::ControlModifier},
                                            {Qt::Key_Escape, {}}};
      return PickFrom(random, keys);
    }
    default: return CharacterKey(characters[Between(random, 0, static_cast<int>(characters.size()) - 1)]);
  }
}

void Press(QWidget* widget, const Key& key) {
  QTest::sendKeyEvent(QTest::Click, widget, key.key, key.text, key.modifiers);
}

class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest() {
    QCoreApplication::setApplicationName(QStringLiteral("Zolvex"));
    Form1->SetHooks(
        {[this](const QString& caption, const QString& text) { Show(caption, text); }, [this] { ++endRequests_; }});
    savedHandler_ = qInstallMessageHandler(RecordQtMessage);
    Form1->show();
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    edits_ = {Form1->Edit1,  Form1->Edit2,  Form1->Edit3,  Form1->Edit4,  Form1->Edit5,  Form1->Edit6,
              Form1->Edit7,  Form1->Edit8,  Form1->Edit9,  Form1->Edit10, Form1->Edit11, Form1->Edit12,
              Form1->Edit13, Form1->Edit14, Form1->Edit15, Form1->Edit18, Form1->Edit19};
    for (QLineEdit* edit : edits_) defaults_.push_back(edit->text());
  }

  ~MonkeyTest() override { qInstallMessageHandler(savedHandler_); }

  // Records a message and now and then shows the real box, which the closer
  // then closes.
  void Show(const QString& caption, const QString& text) {
    messages_.push_back({caption, text, Form1->Edit18->text(), Form1->Edit19->text()});
    if (text.size() < 200 && OneIn(random_, 10)) MakeErrorBox(caption, text)->exec();
  }

  QLineEdit* RandomEdit() { return PickFrom(random_, edits_); }

  // One random action; returns its description. Sets calculates_ when the
  // action must run the calculation once (a click on "Подсчитать", Enter in
  // a field), ends_ when it must ask once for the end of the application.
  std::string Act(int index) {
    calculates_ = false;
    ends_ = false;
    const int pick = Between(random_, 0, 99);
    if (index % kMegabyteEvery == kMegabyteEvery / 2) {
      QLineEdit* edit = RandomEdit();
      QGuiApplication::clipboard()->setText(MegabyteText(random_));
      edit->setFocus();
      Press(edit, {Qt::Key_V, {}, Qt::ControlModifier});
      return "megabyte paste into " + edit->objectName().toStdString();
    }
    if (pick < 4) {
      // Every field typed over with its default text: the calculation can
      // succeed again, and the next actions spoil it one field at a time.
      for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->setFocus();
        Press(edits_[i], {Qt::Key_A, {}, Qt::ControlModifier});
        for (const QChar c : defaults_[i]) Press(edits_[i], CharacterKey(c));
      }
      return "every field typed over with its default";
    }
    if (pick < 40) {
      QLineEdit* edit = RandomEdit();
      const Key key = RandomKey(random_);
      edit->setFocus();
      Press(edit, key);
      calculates_ = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
      return "key " + std::to_string(static_cast<int>(key.key)) + " '" + key.text.toStdString() + "' mod " +
             std::to_string(key.modifiers.toInt()) + " in " + edit->objectName().toStdString();
    }
    if (pick < 55) {
      // A whole figure typed over the field, its default text half the time,
      // so that the shares add up to 100 again and calculations succeed.
      const auto which = static_cast<std::size_t>(Between(random_, 0, static_cast<int>(edits_.size()) - 1));
      QLineEdit* edit = edits_[which];
      static const std::vector<QString> limits = {
          QStringLiteral("99"),      QStringLiteral("99,0001"), QStringLiteral("100"),   QStringLiteral("60"),
          QStringLiteral("60,0001"), QStringLiteral("61"),      QStringLiteral("-1000"), QString()};
      QString text = defaults_[which];
      if (OneIn(random_, 4)) {
        text = PickFrom(random_, limits);
      } else if (OneIn(random_, 2)) {
        text = QString::number(Between(random_, 0, 120));
        if (OneIn(random_, 3)) text += QStringLiteral(",5");
      }
      edit->setFocus();
      Press(edit, {Qt::Key_A, {}, Qt::ControlModifier});
      for (const QChar c : text) Press(edit, CharacterKey(c));
      if (text.isEmpty()) Press(edit, {Qt::Key_Delete, {}});
      return "typed '" + text.toStdString() + "' over " + edit->objectName().toStdString();
    }
    if (pick < 65) {
      QLineEdit* edit = RandomEdit();
      const QString text = PasteText(random_);
      QGuiApplication::clipboard()->setText(text);
      edit->setFocus();
      if (OneIn(random_, 2)) Press(edit, {Qt::Key_A, {}, Qt::ControlModifier});
      Press(edit, {Qt::Key_V, {}, Qt::ControlModifier});
      return "paste of " + ::testing::PrintToString(text.toStdString()) + " into " + edit->objectName().toStdString();
    }
    if (pick < 74) {
      QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
      calculates_ = true;
      return "click on BitBtn2";
    }
    if (pick < 79) {
      QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
      return "click on CheckBox1";
    }
    if (pick < 85) {
      QTabBar* tabs = Form1->PageControl1->findChild<QTabBar*>();
      const int tab = Between(random_, 0, 1);
      if (OneIn(random_, 3)) {
        tabs->setFocus();
        Press(tabs, {tab == 1 ? Qt::Key_Right : Qt::Key_Left, {}});
        return "arrow key on the tabs";
      }
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
      return "click on tab " + std::to_string(tab);
    }
    if (pick < 91) {
      const std::vector<QAction*> items = {Form1->N1, Form1->N4, Form1->N2, Form1->N3, Form1->N5};
      QAction* item = PickFrom(random_, items);
      item->trigger();
      ends_ = item == Form1->N5;
      return "menu item " + item->text().toStdString();
    }
    if (pick < 93) {
      QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
      ends_ = true;
      return "click on BitBtn1";
    }
    // Keys wherever the focus is: it may be on a button, the check box or the tabs.
    static const std::vector<Key> keys = {{Qt::Key_Tab, {}},    {Qt::Key_Backtab, {}, Qt::ShiftModifier},
                                          {Qt::Key_Return, {}}, {Qt::Key_Space, QStringLiteral(" ")},
                                          {Qt::Key_Right, {}},  {Qt::Key_Escape, {}}};
    const Key key = PickFrom(random_, keys);
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form1;
    Press(focus, key);
    return "key " + std::to_string(static_cast<int>(key.key)) + " on the focus " + focus->objectName().toStdString();
  }

  // The checks after one action, given the outcome the fields had before it.
  void Check(const calc::TPlanOutcome& before, std::size_t resultsBefore) {
    std::size_t calculations = closer_.results.size() - resultsBefore;
    for (const ShownMessage& m : messages_) {
      if (m.caption == QLatin1String("Error")) {
        EXPECT_TRUE(m.text == kSharesNot100 || m.text == kInputError || m.text == kOver99 || m.text == kOver60)
            << m.text.toStdString();
        if (m.text == kSharesNot100) {
          EXPECT_EQ(before.Kind, calc::pkSharesNot100);
          ++calculations;
        }
        if (m.text == kInputError) {
          EXPECT_EQ(before.Kind, calc::pkInputError);
          ++calculations;
        }
        if (m.text == kOver99) {
          EXPECT_GT(calc::ParseMoney(m.edit18.toStdString()), 99 * calc::kMoneyOne) << m.edit18.toStdString();
        }
        if (m.text == kOver60) {
          EXPECT_GT(calc::ParseMoney(m.edit19.toStdString()), 60 * calc::kMoneyOne) << m.edit19.toStdString();
        }
      } else {
        EXPECT_EQ(m.caption, QStringLiteral("Zolvex"));
        const auto report = [](const QString& field) {
          return u'\'' + field + QStringLiteral("' is not a valid floating point value.");
        };
        EXPECT_TRUE(m.text == report(m.edit18) || m.text == report(m.edit19))
            << ::testing::PrintToString(m.text.left(200).toStdString()) << " for Edit18 "
            << ::testing::PrintToString(m.edit18.left(200).toStdString()) << ", Edit19 "
            << ::testing::PrintToString(m.edit19.left(200).toStdString());
      }
    }
    // Enter elsewhere (on the check box, the tabs) may calculate as well.
    if (calculates_) {
      EXPECT_EQ(calculations, 1u);
    } else {
      EXPECT_LE(calculations, 1u);
    }
    for (std::size_t i = resultsBefore; i < closer_.results.size(); ++i) {
      ASSERT_EQ(before.Kind, calc::pkResult);
      EXPECT_EQ(closer_.results[i].amount, QString::fromStdString(before.AmountText));
      EXPECT_EQ(closer_.results[i].roubles, QString::fromStdString(before.RoublesText));
    }
    for (const QString& name : closer_.shown) {
      EXPECT_TRUE(name == QLatin1String("Form2") || name == QLatin1String("Form3") ||
                  name == QLatin1String("AboutBox") || name == QLatin1String("Form6") ||
                  name == QLatin1String("QMessageBox"))
          << name.toStdString();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* dialog : std::initializer_list<QWidget*>{Form2, Form3, AboutBox, Form6}) {
      EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
    }
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet1);
    ExpectWithinLimit(Form1->Edit18, 99);
    ExpectWithinLimit(Form1->Edit19, 60);
    EXPECT_TRUE(QtComplaints().empty()) << QtComplaints().front().toStdString();
  }

  static void ExpectWithinLimit(const QLineEdit* edit, calc::TMoney limit) {
    try {
      EXPECT_LE(calc::ParseMoney(edit->text().toStdString()), limit * calc::kMoneyOne)
          << edit->objectName().toStdString();
    } catch (const calc::EConvertError&) {
      // A text that does not convert stays as typed.
    }
  }

  calc::testing::ScopedDecimalSeparator separator_{','};
  Random random_{kSeed};
  ModalCloser closer_{random_};
  TApplicationWindows windows_;
  QtMessageHandler savedHandler_ = nullptr;
  int endRequests_ = 0;
  bool calculates_ = false;
  bool ends_ = false;
  std::vector<ShownMessage> messages_;
  std::vector<QLineEdit*> edits_;
  std::vector<QString> defaults_;
};

TEST_F(MonkeyTest, RandomActionsShowOnlyTheProgramsMessagesAndNeverEscape) {
  for (int i = 0; i < kActions; ++i) {
    const calc::TPlanOutcome before = calc::CalculatePlanCost(GatherPlanInputs(*Form1));
    const std::size_t resultsBefore = closer_.results.size();
    const int endsBefore = endRequests_;
    messages_.clear();
    closer_.shown.clear();
    std::string action;
    try {
      action = Act(i);
    } catch (...) {
      FAIL() << "action " << i << " let a failure escape";
    }
    SCOPED_TRACE("action " + std::to_string(i) + ": " + action);
    Check(before, resultsBefore);
    // Enter or Space on the exit button may end the application as well.
    if (ends_) {
      EXPECT_EQ(endRequests_ - endsBefore, 1);
    } else {
      EXPECT_LE(endRequests_ - endsBefore, 1);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
