// SPDX-License-Identifier: MIT
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace desktop {

bool InstallRussianQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Deleting the translator also takes it off its parent's list of children; otherwise it would
    // stay, empty, until `application` is destroyed.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace desktop
