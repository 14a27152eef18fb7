// SPDX-License-Identifier: MIT
#ifndef TESTS_COMPARE_INSTALLED_TRANSLATIONS_H
#define TESTS_COMPARE_INSTALLED_TRANSLATIONS_H

// Tests that switch the window to Russian take the catalogues out again, so
// that the next test starts in English.

#include <QCoreApplication>
#include <QTranslator>

namespace compare::testing {

inline void RemoveTranslations() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace compare::testing

#endif  // TESTS_COMPARE_INSTALLED_TRANSLATIONS_H
