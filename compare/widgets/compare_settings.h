// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_COMPARE_SETTINGS_H
#define COMPARE_WIDGETS_COMPARE_SETTINGS_H

// Where zolvex-compare keeps what it remembers between runs: the window's
// place and size, the files last opened, the folders last chosen; never
// what a file holds.

#include <QSettings>

namespace compare {

inline QSettings CompareSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("zolvex"), QStringLiteral("zolvex-compare"));
}

}  // namespace compare

#endif  // COMPARE_WIDGETS_COMPARE_SETTINGS_H
