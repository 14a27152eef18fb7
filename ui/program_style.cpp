#include "ui/program_style.h"

#include <QPainter>
#include <algorithm>
#include <QStyleOption>
#include <QPixmap>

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

}  // namespace

TProgramStyle::TProgramStyle() : QProxyStyle() {}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A dark line with a light one inside and below it, from half a text line
  // down, where a caption would stand.
  QRect box = option->rect.adjusted(0, 0, -1, -1);
  box.setTop(std::max(box.top(), option->fontMetrics.height() / 2 - 1));
  painter->save();
  painter->setPen(option->palette.color(QPalette::Mid));
  painter->drawRect(box.adjusted(0, 0, -1, -1));
  painter->setPen(option->palette.color(QPalette::Light));
  painter->drawRect(box.adjusted(1, 1, 0, 0));
  painter->restore();
}

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    const QPalette palette = option != nullptr ? option->palette : standardPalette();
    return ExtensionArrow(palette.color(QPalette::WindowText));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}
