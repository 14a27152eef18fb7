// SPDX-License-Identifier: MIT
// The desktop's opener for web addresses, with a stand-in xdg-open first on
// PATH that records its argument and ends as told.
#include "ui/platform/url_opener.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/home_page.h"
#include "tests/modal_runner.h"
#include "ui/Unit5.h"

namespace {

// A folder put first on PATH for the object's life, holding `xdg-open` when a
// script is given.
class FakeXdgOpen {
 public:
  explicit FakeXdgOpen(const char* script) : path_(qgetenv("PATH")) {
    if (script != nullptr) {
      QFile program(dir_.filePath(QStringLiteral("xdg-open")));
      program.open(QIODevice::WriteOnly);
      program.write(QByteArray("#!/bin/sh\necho \"$1\" >>\"$(dirname \"$0\")/opened\"\n") + script + '\n');
      program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(dir_.path()) + (script != nullptr ? ":" + path_ : QByteArray()));
  }
  ~FakeXdgOpen() { qputenv("PATH", path_); }

  // The addresses it was given, one a line.
  QString Opened() const {
    QFile record(dir_.filePath(QStringLiteral("opened")));
    return record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()) : QString();
  }

 private:
  QTemporaryDir dir_;
  QByteArray path_;
};

struct TOpenerCase {
  const char* name;
  const char* script;  // nullptr: no xdg-open on PATH at all
  bool fails;
};

TEST(DesktopOpener, ReportsFailureWhenXdgOpenCannotOpenTheAddress) {
  const TOpenerCase cases[] = {
      {"xdg-open ends with status 0", "exit 0", false},
      {"xdg-open ends with status 3", "exit 3", true},
      {"xdg-open is killed", "kill -9 $$", true},
      {"no xdg-open", nullptr, true},
  };
  const QUrl url(HomePageAddress());
  for (const TOpenerCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FakeXdgOpen xdgOpen(c.script);
    QObject receiver;
    bool failed = false;
    const QPointer<QProcess> opener = OpenWithDesktop(url, &receiver, [&] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.isNull(); }));  // it has ended and been answered
    EXPECT_EQ(failed, c.fails);
    if (c.script != nullptr) {
      EXPECT_EQ(xdgOpen.Opened(), HomePageAddress() + QLatin1Char('\n'));
    }
  }
}

TEST(DesktopOpener, AnswersNoReceiverThatIsGone) {
  const FakeXdgOpen xdgOpen("exit 3");
  bool failed = false;
  QPointer<QProcess> opener;
  {
    QObject receiver;
    opener = OpenWithDesktop(QUrl(HomePageAddress()), &receiver, [&] { failed = true; });
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return opener.isNull(); }));
  EXPECT_FALSE(failed);
}

// The About window's link as a user meets it when no browser can be found.
TEST(DesktopOpener, AFailingXdgOpenSwitchesTheAboutLinkOffAndTheWindowStaysUsable) {
  const FakeXdgOpen xdgOpen("exit 3");
  TAboutBox box;
  TLinkLabel* link = box.LMDSimpleLabel1;
  EXPECT_FALSE(ExecAndRun(box, [&] {
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isEnabled(); }));
    QTest::mouseClick(link, Qt::LeftButton);
  }));
  EXPECT_EQ(xdgOpen.Opened(), HomePageAddress() + QLatin1Char('\n'));  // asked once only
  EXPECT_TRUE(ExecAndRun(box, [&] { QTest::keyClick(box.OKButton, Qt::Key_Return); }));
}

TEST(DesktopOpener, ASucceedingXdgOpenLeavesTheAboutLinkOn) {
  const FakeXdgOpen xdgOpen("exit 0");
  TAboutBox box;
  TLinkLabel* link = box.LMDSimpleLabel1;
  ExecAndRun(box, [&] {
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !xdgOpen.Opened().isEmpty(); }));
    QTest::qWait(200);  // time for its end to be answered
  });
  EXPECT_TRUE(link->isEnabled());
}

}  // namespace
