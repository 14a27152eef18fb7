#include "ui/bevel.h"

#include <QPainter>

namespace {

// A one-pixel box: `topLeft` along the top and left edges, `bottomRight`
// along the bottom and right edges, which also take the top-right and
// bottom-left corners. Filled rectangles stay sharp at any pixel ratio.
void DrawBox(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBox(painter, rect(), palette().color(QPalette::Dark), palette().color(QPalette::Light));
}

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  DrawBox(painter, rect(), shadow, highlight);                         // outer bevel, lowered
  DrawBox(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);  // inner bevel, raised
}
