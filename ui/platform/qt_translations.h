#ifndef UI_PLATFORM_QT_TRANSLATIONS_H
#define UI_PLATFORM_QT_TRANSLATIONS_H

class QCoreApplication;
class QWidget;

// Qt's own texts (the standard context menu of an edit field or of the
// version-history text box, and the like) in Russian, as the rest of the
// interface is, whatever the user's locale: installs Qt's Russian catalogue
// (qtbase_ru.qm from Qt's translations folder) on `application`, which owns
// it. One file is read. Returns false, leaving Qt's English texts, when the
// catalogue is not installed.
//
// The program's own buttons keep the caption "OK": they set it themselves.
bool InstallRussianQtTranslations(QCoreApplication& application);

// Installs the catalogue as above, but out of the way of the start-up: a
// moment (kTranslationsDelayMs) after the first painting of `window`, or at
// the application's first key or button press (before that press is
// delivered) if it comes sooner. Every text Qt shows in answer to the user is
// then Russian.
inline constexpr int kTranslationsDelayMs = 100;
void InstallRussianQtTranslationsAfterFirstPaint(QCoreApplication& application, QWidget* window);

#endif  // UI_PLATFORM_QT_TRANSLATIONS_H
