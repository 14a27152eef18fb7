// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_SCREEN_FIT_H
#define COMPARE_WIDGETS_SCREEN_FIT_H

// A remembered window place on a screen that has since become smaller, or
// that the window was left hanging over: Qt brings back only a window that
// is wholly off the screen.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace compare {

// Room for a window manager's title and borders around a window.
inline constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// `geometry` (the window without its frame) within `available` with room
// for `frame` around it: no larger than that room, yet never under `least`;
// moved in where it sticks out, its top left corner, where the title bar
// is, kept on the screen before the rest.
QRect FitOnScreen(QRect geometry, const QRect& available, const QMargins& frame, const QSize& least);

}  // namespace compare

#endif  // COMPARE_WIDGETS_SCREEN_FIT_H
