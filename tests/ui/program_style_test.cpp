// SPDX-License-Identifier: MIT
// The program's style draws the frames and the picture it takes over itself.
#include "ui/widgets/program_style.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleOption>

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

// Raised and opaque: light on the top and left, dark on the bottom and right.
TEST(ProgramStyle, FramesThePagesPaneRaisedInOpaqueLines) {
  TProgramStyle style;
  const QPalette palette = style.standardPalette();
  QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QStyleOptionTabWidgetFrame option;
  option.rect = image.rect();
  option.palette = palette;
  {
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter);
  }
  EXPECT_EQ(image.pixel(50, 0), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixel(0, 30), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixel(50, 59), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixel(99, 30), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixel(50, 58), palette.color(QPalette::Mid).rgb());
  EXPECT_EQ(image.pixel(98, 30), palette.color(QPalette::Mid).rgb());
}

}  // namespace
