// SPDX-License-Identifier: MIT
#include "desktop/artwork.h"

#include <QGuiApplication>
#include <QImageReader>

namespace desktop {

namespace {

// Every picture is a PNG: read as one, Qt looks no further, so that no image
// format plug-in is loaded for it.
QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QString TwinPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  QString twin = path;
  twin.insert(dot < 0 ? path.size() : dot, QLatin1String("@2x"));
  return twin;
}

QPixmap LoadArtwork(const QString& path, qreal ratio) {
  if (ratio > 1.0) {
    QPixmap twin = ReadPng(TwinPath(path));
    if (!twin.isNull()) {
      twin.setDevicePixelRatio(2.0);
      return twin;
    }
  }
  return ReadPng(path);
}

QPixmap LoadArtwork(const QString& path) { return LoadArtwork(path, qApp->devicePixelRatio()); }

QIcon ArtworkIcon(const QString& path) {
  QIcon icon(LoadArtwork(path, 1.0));
  const QPixmap twin = LoadArtwork(path, 2.0);
  if (twin.devicePixelRatio() > 1.0) icon.addPixmap(twin);
  return icon;
}

}  // namespace desktop
