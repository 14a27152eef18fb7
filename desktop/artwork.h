// SPDX-License-Identifier: MIT
#ifndef DESKTOP_ARTWORK_H
#define DESKTOP_ARTWORK_H

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace desktop {

// The program's pictures from the resources, sharp at any device pixel ratio.
// Each picture ":/folder/name.png" has a twin ":/folder/name@2x.png" with
// twice the pixels each way, drawn by scripts/make_artwork.py. QIcon finds
// the twin by itself; a QPixmap does not, so pictures shown as pixmaps come
// through here.

// ":/glyphs/ok.png" -> ":/glyphs/ok@2x.png".
QString TwinPath(const QString& path);

// The picture for drawing at device pixel ratio `ratio`: above 1 the twin,
// marked with pixel ratio 2 (the same size in device-independent pixels),
// else the picture itself; the picture itself also when it has no twin.
QPixmap LoadArtwork(const QString& path, qreal ratio);

// The same for the application's highest device pixel ratio.
QPixmap LoadArtwork(const QString& path);

// The picture and its twin as an icon.
QIcon ArtworkIcon(const QString& path);

}  // namespace desktop

#endif  // DESKTOP_ARTWORK_H
