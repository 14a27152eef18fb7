// SPDX-License-Identifier: MIT
// Renders the comparison window off screen into a PNG file:
//   zolvex_compare_screenshot PLAN_FILE OUTPUT.png
// In Russian, with numbers as under Russian regional settings.
#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "calc/money.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PLAN_FILE OUTPUT.png\n", argv[0]);
    return 2;
  }
  // The window as it first opens, whatever the user's own settings hold,
  // which it leaves as they are.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  calc::SetDecimalSeparator(',');
  compare::InstallCompareTranslations(app, QLocale(QLocale::Russian, QLocale::Russia));
  compare::CompareWindow window;
  if (!window.openFile(QString::fromLocal8Bit(argv[1]))) return 1;
  // The offscreen screen is smaller than a desktop's.
  window.resize(1120, 780);
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
