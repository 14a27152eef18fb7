// SPDX-License-Identifier: MIT
#include "ui/widgets/program_style.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>

#include "ui/widgets/frame_box.h"

namespace {

// A "»" of two chevrons in the text colour, 8 x 8 pixels as Qt's own.
QIcon ExtensionArrow(const QColor& colour) {
  QPixmap pixmap(8, 8);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(colour);
  for (int x : {1, 4}) {
    painter.drawLine(x, 1, x + 2, 4);
    painter.drawLine(x + 2, 4, x, 7);
  }
  return QIcon(pixmap);
}

// A group box: a dark line with a light one inside and below it, from half a
// text line down, where a caption would stand.
void DrawEtchedFrame(const QStyleOption& option, QPainter& painter) {
  QRect box = option.rect;
  box.setTop(std::max(box.top(), option.fontMetrics.height() / 2 - 1));
  const QColor dark = option.palette.color(QPalette::Mid);
  const QColor light = option.palette.color(QPalette::Light);
  DrawBox(painter, box.adjusted(0, 0, -1, -1), dark, dark);
  DrawBox(painter, box.adjusted(1, 1, 0, 0), light, light);
}

// The pages' pane: light on the top and left, dark on the bottom and right,
// all opaque (a translucent line would be blended on helper threads).
void DrawRaisedFrame(const QStyleOption& option, QPainter& painter) {
  DrawBox(painter, option.rect, option.palette.color(QPalette::Light), option.palette.color(QPalette::Dark));
  DrawBottomRightEdges(painter, option.rect.adjusted(1, 1, -1, -1), option.palette.color(QPalette::Mid));
}

}  // namespace

TProgramStyle::TProgramStyle() : QProxyStyle() {}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  switch (element) {
    case PE_FrameGroupBox: DrawEtchedFrame(*option, *painter); return;
    case PE_FrameTabWidget: DrawRaisedFrame(*option, *painter); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    const QPalette palette = option != nullptr ? option->palette : standardPalette();
    return ExtensionArrow(palette.color(QPalette::WindowText));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}
