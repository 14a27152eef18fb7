#include "ui/platform/window_placement.h"

#include <QApplication>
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

void PlaceWindow(QWidget* window, TPosition position) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (window == nullptr || primary == nullptr) return;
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
