// SPDX-License-Identifier: MIT
// Renders each window off screen into a PNG file:
//   zolvex_screenshots OUTPUT_DIR
// Numbers are written as under Russian regional settings; the result window
// shows the cost of the main window's default plan.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <memory>

#include "calc/money.h"
#include "calc/plan_cost.h"
#include "calc/plan_defaults.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/widgets/program_style.h"

namespace {

// Pairs each file name with a factory, and main walks that table in order: a window is made,
// shown, grabbed, saved and destroyed before the next one is made. The style and the decimal
// separator are set before the first factory runs. The first picture that cannot be written ends
// the run with status 1, leaving the earlier ones on disk.
struct Shot {
  const char* file;
  std::function<std::unique_ptr<QWidget>()> make;
};

std::unique_ptr<QWidget> ResultWindowForDefaultPlan() {
  auto form = std::make_unique<TForm2>();
  const calc::TPlanOutcome outcome = calc::CalculatePlanCost(calc::DefaultPlanInputs());
  form->Label2->setText(QString::fromStdString(outcome.AmountText));
  form->Label3->setText(QString::fromStdString(outcome.RoublesText));
  return form;
}

bool Save(QWidget& window, const QString& path) {
  window.show();
  // Lets the events that showing the window has queued be handled before the grab.
  QApplication::processEvents();
  const bool saved = window.grab().save(path);
  window.hide();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication, whose constructor picks the platform plugin; a value
  // already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(new TProgramStyle);
  calc::SetDecimalSeparator(',');
  // QApplication has by now removed the options it knows from argc: "-platform offscreen out"
  // starts as 4 and arrives here as 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // An existing directory counts as success.
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const Shot shots[] = {
      {"main_window.png", [] { return std::make_unique<TForm1>(); }},
      {"result.png", ResultWindowForDefaultPlan},
      {"notice.png", [] { return std::make_unique<TForm3>(); }},
      {"about.png", [] { return std::make_unique<TAboutBox>(); }},
      {"version_history.png", [] { return std::make_unique<TForm6>(); }},
  };
  for (const Shot& shot : shots) {
    const QString path = out.filePath(QLatin1String(shot.file));
    if (!Save(*shot.make(), path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
