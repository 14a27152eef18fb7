#include "ui/platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Integer division truncates toward zero, which is the rounding wanted here.
int CentredOffset(int areaExtent, int windowExtent) {
  return std::max(0, (areaExtent - windowExtent) / 2);
}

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
  return primary.topLeft() + QPoint(CentredOffset(desktop.width(), window.width()),
                                    CentredOffset(desktop.height(), window.height()));
}

QPoint ScreenCenterPosition(const QRect& screen, const QSize& window) {
  return screen.topLeft() +
         QPoint(CentredOffset(screen.width(), window.width()), CentredOffset(screen.height(), window.height()));
}

namespace {

bool HasFrame(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

void MoveToPlace(QWidget* window, TPosition position);

// Events that follow the window manager's framing of a window: it keeps the
// inside where it was and paints or activates it.
bool MayFollowFraming(QEvent::Type type) {
  return type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate;
}

// Places its window once more, by the frame, once it has one (the window
// manager's answer to the showing); then goes. A window minimised, maximised
// or made full-screen before that keeps its place.
class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget* window, TPosition position) : QObject(window), window_(window), position_(position) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::WindowStateChange && window_->windowState() != Qt::WindowNoState) {
      Stop();
    } else if (MayFollowFraming(event->type()) && HasFrame(window_)) {
      Stop();
      // Not from inside the event (a paint, say): once it is handled.
      QMetaObject::invokeMethod(
          window_, [window = window_, position = position_] { MoveToPlace(window, position); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Stop() {
    window_->removeEventFilter(this);
    deleteLater();
  }

 private:
  QWidget* window_;
  TPosition position_;
};

void MoveToPlace(QWidget* window, TPosition position) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QSize size = window->frameGeometry().size();
  switch (position) {
    case TPosition::poDesigned:
      return;
    case TPosition::poDesktopCenter:
      window->move(DesktopCenterPosition(primary->geometry(), ScreenRects(), size));
      return;
    case TPosition::poScreenCenter: {
      const QScreen* screen = primary;
      const QWidget* active = QApplication::activeWindow();
      if (active != nullptr && active != window && active->screen() != nullptr) screen = active->screen();
      window->move(ScreenCenterPosition(screen->geometry(), size));
      return;
    }
  }
}

}  // namespace

void PlaceWindow(QWidget* window, TPosition position) {
  if (window == nullptr || position == TPosition::poDesigned) return;
  MoveToPlace(window, position);
  if (!HasFrame(window)) new TFrameWatch(window, position);
}
