// SPDX-License-Identifier: MIT
#include "compare/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "desktop/qt_translations.h"

namespace compare {

QTranslator* LoadCompareCatalogue(QCoreApplication& application, const QLocale& locale) {
  // The application as parent owns the catalogue, so callers must not delete it.
  auto* catalogue = new QTranslator(&application);
  // Builds names such as “zolvex-compare_ru” from the locale's languages and looks for them among
  // the compiled-in resources.
  if (!catalogue->load(locale, QStringLiteral("zolvex-compare"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    delete catalogue;
    return nullptr;
  }
  return catalogue;
}

bool InstallCompareTranslations(QCoreApplication& application, const QLocale& locale) {
  QTranslator* catalogue = LoadCompareCatalogue(application, locale);
  // Leaves before Qt's own texts are translated, so that the window does not mix English with
  // Russian.
  if (!catalogue) return false;
  QCoreApplication::installTranslator(catalogue);
  // Russian is the one language with a catalogue of ours.
  desktop::InstallRussianQtTranslations(application);
  return true;
}

}  // namespace compare
