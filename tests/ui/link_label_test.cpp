// SPDX-License-Identifier: MIT
// The About window's link to the home page.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <vector>

#include "desktop/home_page.h"
#include "tests/modal_runner.h"
#include "ui/Unit5.h"

namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kPurple = 0xFF800080;

QRgb TextColour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText).rgba(); }

// An opener that records what it was asked to open and, unless `succeeds`,
// reports failure a moment later, as the desktop's does.
struct FakeOpener {
  bool succeeds = true;
  std::vector<QUrl> opened;
  TLinkLabel::Opener Bind() {
    return [this](const QUrl& url, QObject* receiver, std::function<void()> failed) {
      opened.push_back(url);
      if (!succeeds) QTimer::singleShot(0, receiver, std::move(failed));
    };
  }
};

TEST(HomePageLink, ShowsAPointingHandOverBlueText) {
  TAboutBox box;
  EXPECT_EQ(box.LMDSimpleLabel1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(TextColour(box.LMDSimpleLabel1), kBlue);
}

TEST(HomePageLink, TurnsPurpleOnLeftPressOnlyAndStaysPurpleAtLaterShowings) {
  TAboutBox box;
  TLinkLabel* link = box.LMDSimpleLabel1;
  FakeOpener opener;
  link->SetOpener(opener.Bind());
  ExecAndRun(box, [&] {
    QTest::mousePress(link, Qt::RightButton);
    QTest::mouseRelease(link, Qt::RightButton);
    EXPECT_EQ(TextColour(link), kBlue);
    QTest::mousePress(link, Qt::LeftButton);
    EXPECT_EQ(TextColour(link), kPurple);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-10, -10));  // released elsewhere: no click
  });
  EXPECT_TRUE(opener.opened.empty());
  ExecAndRun(box, [&] { EXPECT_EQ(TextColour(link), kPurple); });
}

TEST(HomePageLink, ClickOpensTheHomePageAndTheWindowStaysOpen) {
  TAboutBox box;
  FakeOpener opener;
  box.LMDSimpleLabel1->SetOpener(opener.Bind());
  const bool closed = ExecAndRun(box, [&] { QTest::mouseClick(box.LMDSimpleLabel1, Qt::LeftButton); });
  EXPECT_FALSE(closed);
  EXPECT_EQ(opener.opened, std::vector<QUrl>{QUrl(HomePageAddress())});
  EXPECT_TRUE(box.LMDSimpleLabel1->isEnabled());
}

TEST(HomePageLink, FailingOpenerSwitchesTheLinkOffForGood) {
  TAboutBox box;
  TLinkLabel* link = box.LMDSimpleLabel1;
  FakeOpener opener;
  opener.succeeds = false;
  link->SetOpener(opener.Bind());
  EXPECT_FALSE(ExecAndRun(box, [&] {
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(link->isEnabled());  // the window goes on while the opener works
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isEnabled(); }));
  }));
  EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
  // Drawn greyed: the disabled colours are not the link colours.
  const QRgb greyed = link->palette().color(QPalette::Disabled, QPalette::WindowText).rgba();
  EXPECT_NE(greyed, kBlue);
  EXPECT_NE(greyed, kPurple);
  // Deaf to the mouse at the next showing, and the window still closes by OK.
  opener.succeeds = true;
  EXPECT_TRUE(ExecAndRun(box, [&] {
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::keyClick(box.OKButton, Qt::Key_Return);
  }));
  EXPECT_EQ(opener.opened.size(), 1u);
  EXPECT_FALSE(link->isEnabled());
}

}  // namespace
