// SPDX-License-Identifier: MIT
// The drawn frames: the notice window's separator and the About panel.
#include "ui/widgets/bevel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

namespace {

// Draws a bevel and a panel into images and checks single pixels against the widget's own palette,
// so no colour is fixed here. Each test resizes its widget first, because its points are counted
// from that size, and ExpectPixels renders once for the whole list.
struct PixelCase {
  const char* where;
  QPoint at;
  QPalette::ColorRole role;
};

// The image starts transparent, so a pixel the widget leaves unpainted has alpha 0 and cannot pass
// for an opaque palette colour.
QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

void ExpectPixels(QWidget& widget, const std::vector<PixelCase>& cases) {
  const QImage image = Render(widget);
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(image.pixel(c.at), widget.palette().color(c.role).rgba());
  }
}

// At 457 x 4 the last column is 456 and the last row 3. Both corners where a dark and a light edge
// meet are light.
TEST(Bevel, LoweredBoxIsShadowTopLeftAndHighlightBottomRight) {
  TBevel bevel;
  bevel.resize(457, 4);
  ExpectPixels(bevel, {
                          {"top edge", QPoint(200, 0), QPalette::Dark},
                          {"left edge", QPoint(0, 2), QPalette::Dark},
                          {"bottom edge", QPoint(200, 3), QPalette::Light},
                          {"right edge", QPoint(456, 2), QPalette::Light},
                          {"bottom-left corner", QPoint(0, 3), QPalette::Light},
                          {"top-right corner", QPoint(456, 0), QPalette::Light},
                      });
}

// At 281 x 137 the outer bevel lies on columns 0 and 280 and rows 0 and 136, the inner one a pixel
// further in.
TEST(Panel, LoweredOuterAndRaisedInnerBevelAroundTheWindowColour) {
  TPanel panel;
  panel.resize(281, 137);
  ExpectPixels(panel, {
                          {"outer top", QPoint(100, 0), QPalette::Dark},
                          {"outer left", QPoint(0, 60), QPalette::Dark},
                          {"outer bottom", QPoint(100, 136), QPalette::Light},
                          {"outer right", QPoint(280, 60), QPalette::Light},
                          {"inner top", QPoint(100, 1), QPalette::Light},
                          {"inner left", QPoint(1, 60), QPalette::Light},
                          {"inner bottom", QPoint(100, 135), QPalette::Dark},
                          {"inner right", QPoint(279, 60), QPalette::Dark},
                          {"inside", QPoint(100, 60), QPalette::Window},
                      });
}

}  // namespace
