// SPDX-License-Identifier: MIT
// Start-up as the program runs it: its own application object, the windows,
// the loop, the end. Each case runs the whole start-up once, in turn.
#include "ui/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <csignal>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/platform/application_end.h"
#include "ui/widgets/window_style.h"

namespace {

int RunWith(const std::function<void()>& windowsCreated) {
  char name[] = "zolvex";
  char* argv[] = {name, nullptr};
  return RunZolvex(1, argv, windowsCreated);
}

TEST(StartUp, EveryWindowExistsBeforeTheMainWindowIsShownAndOnlyItIsShown) {
  bool created = false;
  bool shownInLoop = false;
  bool dialogsHidden = false;
  const int code = RunWith([&] {
    created = true;
    // Queued first, so that a failed check below cannot leave the loop running.
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
      shownInLoop = Form1 != nullptr && Form1->isVisible();
      dialogsHidden = Form2 != nullptr && !Form2->isVisible() && !Form3->isVisible() && !AboutBox->isVisible() &&
                      !Form6->isVisible();
      QCoreApplication::exit(0);
    });
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(Form3, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    ASSERT_NE(Form6, nullptr);
    EXPECT_EQ(Form2->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(Form3->objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(AboutBox->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(Form6->objectName(), QStringLiteral("Form6"));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zolvex"));
    // Every widget starts in the windows' font, message boxes included.
    EXPECT_EQ(QApplication::font(), WindowFont());
  });
  EXPECT_TRUE(created);
  EXPECT_TRUE(shownInLoop);
  EXPECT_TRUE(dialogsHidden);
  EXPECT_EQ(code, 0);
}

// Qt's catalogue comes before the windows: the parts Qt names as it makes
// them (the page tabs' scroll buttons, for screen readers) are Russian too.
TEST(StartUp, QtsOwnTextsAreRussianBeforeTheWindowsAreMade) {
  QStringList scrollButtons;
  const int code = RunWith([&] {
    for (const QToolButton* button : Form1->PageControl1->findChildren<QToolButton*>())
      scrollButtons << button->accessibleName();
    QTimer::singleShot(0, Form1, [] { EndApplication(); });
  });
  EXPECT_EQ(code, 0);
  scrollButtons.sort();
  EXPECT_EQ(scrollButtons, (QStringList{QStringLiteral("Прокрутить влево"), QStringLiteral("Прокрутить вправо")}));
}

// The desktop matches windows to the desktop entry by this name (Wayland's
// app_id), so it must be the installed entry's.
TEST(StartUp, TheDesktopFileNameIsTheDesktopEntrysName) {
  QString desktopFileName;
  const int code = RunWith([&] {
    desktopFileName = QGuiApplication::desktopFileName();
    QTimer::singleShot(0, Form1, [] { EndApplication(); });
  });
  EXPECT_EQ(code, 0);
  const QFileInfo entry(QStringLiteral(ZOLVEX_DESKTOP_ENTRY));
  EXPECT_TRUE(entry.exists()) << entry.filePath().toStdString();
  EXPECT_EQ(desktopFileName + QStringLiteral(".desktop"), entry.fileName());
}

// The system shutting down, Ctrl+C or a closed terminal end the program in
// order, as the exit button does, so start-up undoes what it set up.
TEST(StartUp, TerminationSignalsEndTheApplicationInOrder) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    const int code = RunWith([number] { QTimer::singleShot(0, Form1, [number] { std::raise(number); }); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Form1, nullptr);
  }
}

TEST(StartUp, EndingTheApplicationReturnsZeroAndClearsTheWindowPointers) {
  const int code = RunWith([] { QTimer::singleShot(0, Form1, [] { EndApplication(); }); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
  EXPECT_EQ(Form3, nullptr);
  EXPECT_EQ(AboutBox, nullptr);
  EXPECT_EQ(Form6, nullptr);
}

}  // namespace
