// SPDX-License-Identifier: MIT
#include "ui/widgets/bevel.h"

#include <QPainter>

#include "ui/widgets/frame_box.h"

// Draws sunken frames as one-pixel lines in the palette's Dark and Light colours, read at each
// painting, so a changed palette shows at the next repaint. Neither widget takes the focus.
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
  // One pixel further in with the colours swapped: a 100 x 40 panel gets this box at (1, 1), 98 x
  // 38.
  DrawBox(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);  // inner bevel, raised
}
