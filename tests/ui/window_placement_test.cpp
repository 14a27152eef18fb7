// SPDX-License-Identifier: MIT
#include "ui/platform/window_placement.h"

#include <gtest/gtest.h>

namespace {

// Checks window-centring arithmetic on plain rectangles, so no real screen or window is needed.
// One table expects centring over the bounding rectangle of several screens, the other centring on
// a single screen; a loop passes each row to the function under test and traces its name, so a
// failure tells which row broke. The bounding rectangle is also checked on its own.
struct DesktopCase {
  const char* name;
  QList<QRect> screens;  // the first is the primary screen
  QSize window;
  QPoint want;
};

// The offset is half the space the window leaves free in the union, but it counts from the primary
// screen's corner, not the union's. With a second screen at x = -1280 the union is 3200 wide, so x
// is 0 + (3200-382)/2 = 1409, not -1280 + 1409 = 129.
const DesktopCase kDesktopCases[] = {
    {"one screen: (1920-382)/2, (1080-199)/2 rounded down",
     {QRect(0, 0, 1920, 1080)},
     QSize(382, 199),
     QPoint(769, 440)},
    {"even sizes centre exactly", {QRect(0, 0, 1024, 768)}, QSize(578, 316), QPoint(223, 226)},
    {"second screen to the right widens the desktop",
     {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)},
     QSize(382, 199),
     QPoint(1409, 440)},
    {"second screen to the left: still counted from the primary corner",
     {QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)},
     QSize(382, 199),
     QPoint(1409, 440)},
    {"second screen above, taller desktop",
     {QRect(0, 0, 1280, 1024), QRect(0, -768, 1024, 768)},
     QSize(479, 159),
     QPoint(400, 816)},
    {"primary screen not at the origin",
     {QRect(1024, 0, 1280, 1024), QRect(0, 0, 1024, 768)},
     QSize(298, 195),
     QPoint(1024 + 1003, 414)},
    {"window wider and taller than the desktop: both offsets 0",
     {QRect(0, 0, 800, 600)},
     QSize(1000, 700),
     QPoint(0, 0)},
    {"window one pixel wider than the desktop: -1/2 is 0", {QRect(0, 0, 800, 600)}, QSize(801, 600), QPoint(0, 0)},
    {"window exactly the desktop size", {QRect(0, 0, 800, 600)}, QSize(800, 600), QPoint(0, 0)},
};

TEST(DesktopCenterPosition, CentresOnTheUnionOfAllScreens) {
  for (const DesktopCase& c : kDesktopCases) {
    SCOPED_TRACE(c.name);
    // The first screen is passed as the primary one, so a row needs at least one screen and their
    // order matters.
    EXPECT_EQ(DesktopCenterPosition(c.screens.front(), c.screens, c.window), c.want);
  }
}

TEST(DesktopRect, IsTheUnionOfScreensWithGaps) {
  // No screen covers x from 100 to 200, yet the gap counts towards the width of 300.
  EXPECT_EQ(DesktopRect({QRect(0, 0, 100, 100), QRect(200, 50, 100, 100)}), QRect(0, 0, 300, 150));
  // Width is 1920 - (-1280) = 3200, height 1080 - (-200) = 1280.
  EXPECT_EQ(DesktopRect({QRect(0, 0, 1920, 1080), QRect(-1280, -200, 1280, 1024)}), QRect(-1280, -200, 3200, 1280));
}

struct ScreenCase {
  const char* name;
  QRect screen;
  QSize window;
  QPoint want;
};

// An oversized window gets offset 0 rather than a negative one: 640-742 = -102 still gives x =
// 1920.
const ScreenCase kScreenCases[] = {
    {"primary screen at the origin", QRect(0, 0, 1920, 1080), QSize(298, 195), QPoint(811, 442)},
    {"another screen to the right", QRect(1920, 0, 1280, 1024), QSize(298, 195), QPoint(1920 + 491, 414)},
    {"a screen at negative coordinates", QRect(-1280, -200, 1280, 1024), QSize(742, 572),
     QPoint(-1280 + 269, -200 + 226)},
    {"window larger than the screen stays at its corner", QRect(1920, 0, 640, 480), QSize(742, 572), QPoint(1920, 0)},
};

TEST(ScreenCenterPosition, CentresOnOneScreenFromItsCorner) {
  for (const ScreenCase& c : kScreenCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenCenterPosition(c.screen, c.window), c.want);
  }
}

}  // namespace
