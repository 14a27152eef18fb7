// SPDX-License-Identifier: MIT
#include "ui/platform/error_report.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>

#include "calc/errors.h"
#include "tests/modal_runner.h"
#include "tests/ui/recorders.h"
#include "ui/platform/message_dialog.h"

namespace {

// The rule is a comparison of the last character with '.' (0x2E), not a check for punctuation. '7'
// (0x37) and '/' (0x2F) lie above it and get a full stop; ',' (0x2C) and '!' (0x21) lie below and
// don't, and '.' itself is not above '.'. Empty text has no last character and must stay empty.
TEST(ErrorReportText, AddsAFullStopOnlyAfterCharactersAboveIt) {
  struct Case {
    const char* message;
    const char* want;
  };
  const Case cases[] = {
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"", ""},
      {"already ended.", "already ended."},
      {"ends in a comma,", "ends in a comma,"},    // ',' lies below '.'
      {"ends in a hyphen-", "ends in a hyphen-"},  // so does '-'
      {"ends in a slash/", "ends in a slash/."},   // '/' lies just above
      {"ends in a blank ", "ends in a blank "},
      {"ends in a bang!", "ends in a bang!"},
      {"ends in a digit 7", "ends in a digit 7."},
      {"вы набрали значение больше 60 секунд", "вы набрали значение больше 60 секунд."},
  };
  for (const Case& c : cases) {
    // The literals are UTF-8 bytes, so they are decoded first. The Russian row then ends in one
    // character, U+0434, which is above '.'.
    EXPECT_EQ(ErrorReportText(QString::fromUtf8(c.message)), QString::fromUtf8(c.want)) << c.message;
  }
}

class RunHandlerTest : public ::testing::Test {
 protected:
  // The application name is process-wide and outlasts the fixture. RunHandler is passed no
  // caption, yet the tests expect this name as one.
  RunHandlerTest() { QCoreApplication::setApplicationName(QStringLiteral("Zolvex")); }
  MessageRecorder messages_;
  // Made from messages_, so it must be declared after it: members are initialised in declaration
  // order.
  const TMessageShower show_ = messages_.Shower();
};

TEST_F(RunHandlerTest, EscapingFailureGoesToTheDefaultReportCaptionedWithTheTitle) {
  RunHandler([] { throw calc::EConvertError("'abc' is not a valid floating point value"); }, show_);

  EXPECT_EQ(messages_.Shown(),
            (std::vector<ShownMessage>{
                {QStringLiteral("Zolvex"), QStringLiteral("'abc' is not a valid floating point value.")}}));
}

TEST_F(RunHandlerTest, ConversionMessageKeepsATypedNulAndWhatFollowsIt) {
  using namespace std::string_literals;
  // An octal escape takes at most three digits, so \000 is the NUL and the 2 after it is an
  // ordinary character. The s suffix keeps the full length, where a plain C string would end at
  // "'1".
  RunHandler([] { throw calc::EConvertError("'1\0002' is not a valid floating point value"s); }, show_);

  const QString want = QStringLiteral("'1") + QChar(u'\0') + QStringLiteral("2' is not a valid floating point value.");
  EXPECT_EQ(messages_.Shown(), (std::vector<ShownMessage>{{QStringLiteral("Zolvex"), want}}));
}

TEST_F(RunHandlerTest, HandlerThatReturnsReportsNothing) {
  bool ran = false;
  RunHandler([&] { ran = true; }, show_);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(RunHandlerTest, FailureThatIsNoStandardExceptionIsReportedToo) {
  RunHandler([] { throw 42; }, show_);
  // An int carries no message, so only the count and the caption are checked. The assertion must
  // come first, as front() on an empty vector is undefined.
  ASSERT_EQ(messages_.Shown().size(), 1U);
  EXPECT_EQ(messages_.Shown().front().caption, QStringLiteral("Zolvex"));
}

TEST_F(RunHandlerTest, GuardedSlotKeepsTheFailureFromTheSignal) {
  struct Receiver {
    void Fail() { throw std::runtime_error("broken"); }
  } receiver;
  // The slot gets show_ by address and calls into receiver, so both have to outlive it; here both
  // do. Qt does not support exceptions that leave a slot through a signal, hence the check that
  // the call itself throws nothing.
  const auto slot = Guarded(&receiver, &Receiver::Fail, &show_);
  EXPECT_NO_THROW(slot());
  EXPECT_EQ(messages_.Shown(), (std::vector<ShownMessage>{{QStringLiteral("Zolvex"), QStringLiteral("broken.")}}));
}

TEST(ErrorBox, HasTheErrorIconTheTextAndOneCentredOk) {
  const auto box = MakeErrorBox(QStringLiteral("Error"), QStringLiteral("Вы где-то ошиблись в вводе данных"));

  EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->text(), QStringLiteral("Вы где-то ошиблись в вводе данных"));
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
  // QMessageBox has no accessor for centring, so the test reaches for the button box it holds as a
  // child.
  const auto* buttonBox = box->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttonBox, nullptr);
  EXPECT_TRUE(buttonBox->centerButtons());
}

TEST(ErrorBox, EnterAndEscapeCloseIt) {
  struct Case {
    const char* name;
    Qt::Key key;
  };
  for (const Case& c : {Case{"Return", Qt::Key_Return}, Case{"Enter", Qt::Key_Enter}, Case{"Esc", Qt::Key_Escape},
                        Case{"Space", Qt::Key_Space}}) {
    SCOPED_TRACE(c.name);
    const auto box = MakeErrorBox(QStringLiteral("Error"), QStringLiteral("text"));
    // The key goes to the widget with the focus, as real typing would, or to the box itself when
    // nothing has it. A true result means that the key closed the box, which is why each key gets
    // a new one.
    EXPECT_TRUE(ExecAndRun(*box, [&] { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.get(), c.key); }));
  }
}

}  // namespace
