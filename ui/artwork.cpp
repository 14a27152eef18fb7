#include "ui/artwork.h"

#include <QGuiApplication>

QString TwinPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  QString twin = path;
  twin.insert(dot < 0 ? path.size() : dot, QLatin1String("@2x"));
  return twin;
}

QPixmap LoadArtwork(const QString& path, qreal ratio) {
  if (ratio > 1.0) {
    QPixmap twin(TwinPath(path));
    if (!twin.isNull()) {
      // Fixed at 2.0 because it describes the twin's pixels, not the screen, whose ratio may be
      // 1.5.
      twin.setDevicePixelRatio(2.0);
      return twin;
    }
  }
  return QPixmap(path);
}

QPixmap LoadArtwork(const QString& path) { return LoadArtwork(path, qApp->devicePixelRatio()); }
