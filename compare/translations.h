// SPDX-License-Identifier: MIT
#ifndef COMPARE_TRANSLATIONS_H
#define COMPARE_TRANSLATIONS_H

// The comparison program in the user's language: its own texts are written
// in English and translated into Russian (translations/zolvex-compare_ru.ts,
// compiled into the program); Qt's own texts come from Qt's catalogue.

#include <QLocale>

QT_BEGIN_NAMESPACE
class QCoreApplication;
class QTranslator;
QT_END_NAMESPACE

namespace compare {

// The program's catalogue for the first of the locale's languages that has
// one, owned by `application`; null when none has (English stays).
QTranslator* LoadCompareCatalogue(QCoreApplication& application, const QLocale& locale);

// Installs that catalogue, and under it Qt's Russian one when it is Russian.
// True when the texts are translated.
bool InstallCompareTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

}  // namespace compare

#endif  // COMPARE_TRANSLATIONS_H
