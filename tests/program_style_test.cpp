// The program's style draws the pictures it takes over itself.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPalette>

#include "ui/program_style.h"

namespace {

TEST(ProgramStyle, DrawsTheMenuBarExtensionArrowItself) {
  TProgramStyle style;
  const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(arrow.isNull());
  const QImage image = arrow.pixmap(QSize(8, 8)).toImage();
  bool drawn = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) drawn = drawn || qAlpha(image.pixel(x, y)) != 0;
  }
  EXPECT_TRUE(drawn);
}

// Etched: a dark line, a light one inside it, from half a text line down.
TEST(ProgramStyle, FramesAGroupBoxWithAnEtchedLineHalfATextLineDown) {
  TProgramStyle style;
  QGroupBox box;
  box.setStyle(&style);
  box.resize(100, 60);
  const QImage image = box.grab().toImage();
  const int top = box.fontMetrics().height() / 2 - 1;
  const QPalette palette = box.palette();
  EXPECT_EQ(image.pixel(50, top), palette.color(QPalette::Mid).rgb());
  EXPECT_EQ(image.pixel(50, top + 1), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixel(0, 30), palette.color(QPalette::Mid).rgb());
  EXPECT_EQ(image.pixel(1, 30), palette.color(QPalette::Light).rgb());
  EXPECT_NE(image.pixel(50, top - 1), palette.color(QPalette::Mid).rgb());
}

}  // namespace
