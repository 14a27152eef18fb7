// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_WINDOW_PLACEMENT_H
#define UI_PLATFORM_WINDOW_PLACEMENT_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window goes at its first showing.
enum class TPosition {
  poDesigned,       // stays where it was put
  poScreenCenter,   // centred on the primary screen, or on the active window's screen
  poDesktopCenter,  // centred on the virtual desktop spanning all screens
};

// The union of all screens' rectangles: the virtual desktop.
QRect DesktopRect(const QList<QRect>& screens);

// Top-left corner of a window of outer size `window` centred on the whole
// desktop: each coordinate is (desktop extent - window extent) / 2, rounded
// toward zero, counted from the primary screen's top-left corner, and a
// negative offset becomes 0.
QPoint DesktopCenterPosition(const QRect& primary, const QList<QRect>& screens, const QSize& window);

// Top-left corner of a window of outer size `window` centred on one screen,
// by the same rule counted from that screen's top-left corner.
QPoint ScreenCenterPosition(const QRect& screen, const QSize& window);

// Moves the top-level `window` to its place for `position` on the screens the
// application has now, centring its frame. poScreenCenter uses the screen of
// the active window when there is one, else the primary screen.
//
// On X11 the window manager frames a window only after it is shown, so at
// the first showing the frame is not known yet: the window is then centred
// by its inside, and once more by its frame as soon as the frame comes.
// Where no frame ever comes (no window manager, offscreen), the inside stays
// centred.
void PlaceWindow(QWidget* window, TPosition position);

#endif  // UI_PLATFORM_WINDOW_PLACEMENT_H
