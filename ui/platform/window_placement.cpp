// SPDX-License-Identifier: MIT
#include "ui/platform/window_placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Integer division truncates toward zero, which is the rounding wanted here.
int CentredOffset(int areaExtent, int windowExtent) { return std::max(0, (areaExtent - windowExtent) / 2); }

QList<QRect> ScreenRects() {
  QList<QRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) rects.append(screen->geometry());
  return rects;
}

}  // namespace

QRect DesktopRect(const QList<QRect>& screens) {
  QRect desktop;
  for (const QRect& screen : screens) desktop = desktop.united(screen);
  return desktop;
}

QPoint DesktopCenterPosition(const QRect& primary, const QList<QRect>& screens, const QSize& window) {
  const QRect desktop = DesktopRect(screens);
  return primary.topLeft() +
         QPoint(CentredOffset(desktop.width(), window.width()), CentredOffset(desktop.height(), window.height()));
}

QPoint ScreenCenterPosition(const QRect& screen, const QSize& window) {
  return screen.topLeft() +
         QPoint(CentredOffset(screen.width(), window.width()), CentredOffset(screen.height(), window.height()));
}

namespace {

QMargins FrameMargins(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Margins of a frame around the inside. While the window manager is still
// putting its frame together, Qt may read margins that are not yet one.
bool IsFrame(const QMargins& margins) {
  return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
         margins.bottom() >= 0;
}

void MoveToPlace(QWidget* window, TPosition position);

// Places its window once more, by the frame, once it has one; then goes.
// The window manager frames the window in its own time and tells Qt nothing
// that reaches the widget (the inside stays where it was), so the frame is
// looked for every kFrameLookMs, for kFrameWaitMs at most, and taken when two
// looks in a row find the same one. A window hidden, minimised, maximised or
// made full-screen before that keeps its place.
constexpr int kFrameLookMs = 20;
constexpr int kFrameWaitMs = 5000;

class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget* window, TPosition position) : QObject(window), window_(window), position_(position) {
    connect(&timer_, &QTimer::timeout, this, &TFrameWatch::Look);
    timer_.start(kFrameLookMs);
  }

 private:
  void Look() {
    looks_ += 1;
    const bool waiting = window_->isVisible() && window_->windowState() == Qt::WindowNoState;
    const QMargins margins = FrameMargins(window_);
    const bool framed = IsFrame(margins) && margins == lastMargins_;
    lastMargins_ = margins;
    if (waiting && framed) MoveToPlace(window_, position_);
    if (!waiting || framed || looks_ * kFrameLookMs >= kFrameWaitMs) {
      timer_.stop();
      deleteLater();
    }
  }

  QWidget* window_;
  TPosition position_;
  QTimer timer_;
  QMargins lastMargins_;
  int looks_ = 0;
};

// Puts the frame's top-left corner at `at`, by placing the inside within
// it. The widget's own idea of its frame (frameGeometry, move) can lag
// behind the window manager's; the window's margins are read afresh.
void MoveFrame(QWidget* window, const QPoint& at) {
  const QMargins margins = FrameMargins(window);
  window->setGeometry(QRect(at + QPoint(margins.left(), margins.top()), window->size()));
}

void MoveToPlace(QWidget* window, TPosition position) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QSize size = window->size().grownBy(FrameMargins(window));
  switch (position) {
    case TPosition::poDesigned: return;
    case TPosition::poDesktopCenter:
      MoveFrame(window, DesktopCenterPosition(primary->geometry(), ScreenRects(), size));
      return;
    case TPosition::poScreenCenter: {
      const QScreen* screen = primary;
      const QWidget* active = QApplication::activeWindow();
      if (active != nullptr && active != window && active->screen() != nullptr) screen = active->screen();
      MoveFrame(window, ScreenCenterPosition(screen->geometry(), size));
      return;
    }
  }
}

}  // namespace

void PlaceWindow(QWidget* window, TPosition position) {
  if (window == nullptr || position == TPosition::poDesigned) return;
  MoveToPlace(window, position);
  if (!IsFrame(FrameMargins(window))) new TFrameWatch(window, position);
}
