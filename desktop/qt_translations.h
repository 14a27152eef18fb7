// SPDX-License-Identifier: MIT
#ifndef DESKTOP_QT_TRANSLATIONS_H
#define DESKTOP_QT_TRANSLATIONS_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace desktop {

// Qt's own texts (the standard context menu of an edit field or of the
// version-history text box, the names of the page tabs' scroll buttons that
// a screen reader speaks, and the like) in Russian, as the rest of the
// interface is, whatever the user's locale: installs Qt's Russian catalogue
// (qtbase_ru.qm from Qt's translations folder, package qt6-translations-l10n)
// on `application`, which owns it. Start-up installs it before any widget is
// made, since Qt names some parts of its widgets once, as it makes them. One
// file is read. Returns false, leaving Qt's English texts, when the catalogue
// is not installed.
//
// The program's own buttons keep the caption "OK": they set it themselves.
bool InstallRussianQtTranslations(QCoreApplication& application);

}  // namespace desktop

#endif  // DESKTOP_QT_TRANSLATIONS_H
