// SPDX-License-Identifier: MIT
// Renders the comparison window off screen into a PNG file:
//   zolvex_compare_screenshot PLAN_FILE OUTPUT.png [PLAN_NAME]
// In Russian, with numbers as under Russian regional settings; with
// PLAN_NAME, that plan is the current one, its terms in the panel.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "calc/money.h"
#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s PLAN_FILE OUTPUT.png [PLAN_NAME]\n", argv[0]);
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
  if (argc == 4) {
    const std::vector<compare::PlanRow>& plans = window.editor()->document().plans;
    const auto plan =
        std::find_if(plans.begin(), plans.end(), [&](const compare::PlanRow& row) { return row.name == argv[3]; });
    if (plan == plans.end()) {
      std::fprintf(stderr, "%s: no plan named %s\n", argv[1], argv[3]);
      return 1;
    }
    window.table()->selectionModel()->setCurrentIndex(
        window.model()->index(static_cast<int>(plan - plans.begin()), compare::kNameColumn),
        QItemSelectionModel::ClearAndSelect);
  }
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
