// SPDX-License-Identifier: MIT
#include "compare/widgets/screen_fit.h"

namespace compare {

// Bounds the size to the room first and raises it to `least` after, then pulls in right and bottom
// before left and top, so a window larger than the room overhangs at right and bottom.
QRect FitOnScreen(QRect geometry, const QRect& available, const QMargins& frame, const QSize& least) {
  const QRect room = available.marginsRemoved(frame);
  geometry.setSize(geometry.size().boundedTo(room.size()).expandedTo(least));
  if (geometry.right() > room.right()) geometry.moveRight(room.right());
  if (geometry.bottom() > room.bottom()) geometry.moveBottom(room.bottom());
  if (geometry.left() < room.left()) geometry.moveLeft(room.left());
  if (geometry.top() < room.top()) geometry.moveTop(room.top());
  return geometry;
}

}  // namespace compare
