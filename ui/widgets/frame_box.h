// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_FRAME_BOX_H
#define UI_WIDGETS_FRAME_BOX_H

#include <QColor>
#include <QPainter>
#include <QRect>

// One-pixel edges of a box, drawn as filled rectangles so that they stay
// sharp at any device pixel ratio. The bottom and right edges take the
// top-right and bottom-left corners.

inline void DrawTopLeftEdges(QPainter& painter, const QRect& r, const QColor& colour) {
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), colour);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), colour);
}

inline void DrawBottomRightEdges(QPainter& painter, const QRect& r, const QColor& colour) {
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

// A box: `topLeft` along the top and left edges, `bottomRight` along the
// bottom and right ones.
inline void DrawBox(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  DrawTopLeftEdges(painter, r, topLeft);
  DrawBottomRightEdges(painter, r, bottomRight);
}

#endif  // UI_WIDGETS_FRAME_BOX_H
