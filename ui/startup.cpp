// SPDX-License-Identifier: MIT
#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <optional>

#include "calc/money.h"
#include "desktop/artwork.h"
#include "desktop/display_opening.h"
#include "desktop/qt_translations.h"
#include "ui/Unit1.h"
#include "ui/app_windows.h"
#include "ui/command_line.h"
#include "ui/platform/keyboard_layout.h"
#include "ui/platform/termination_signals.h"
#include "ui/widgets/program_style.h"
#include "ui/widgets/window_style.h"

int RunZolvex(int argc, char* argv[], const std::function<void()>& windowsCreated) {
  if (const std::optional<int> answered = AnswerInformationOptions(argc, argv)) return *answered;
  calc::ReadDecimalSeparator();
  desktop::DisplayOpening opening("zolvex");
  QApplication application(argc, argv);
  opening.Opened();
  if (const std::optional<int> rejected = RejectLeftArguments(argc, argv)) return *rejected;
  // The application title, the caption of the default error report. Not set
  // as the display name: Qt would append that to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Zolvex"));
  // The desktop entry's name, which Wayland takes as the windows' app_id.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLVEX_APP_ID));
  QApplication::setWindowIcon(desktop::ArtworkIcon(QStringLiteral(":/icons/zolvex.png")));
  // The windows' font for every widget from the start: an edit field lays out
  // its text in the application font while it is being made, before it takes
  // its window's, which would load a second typeface for nothing.
  QApplication::setFont(WindowFont());
  QApplication::setStyle(new TProgramStyle);
  // Qt's own texts in Russian, as the windows' own, before any widget names
  // its parts.
  desktop::InstallRussianQtTranslations(application);

  // The Russian layout while a window of the program is active; the user's
  // again when the program ends, however it ends.
  TRussianLayout layout(MakeDesktopKeyboardGroups());
  const TLayoutWhileActive layoutWhileActive(layout);
  const TQuitOnTerminationSignals quitOnSignals;
  {
    // The hidden dialog windows make their controls when first shown or used.
    const TApplicationWindows windows(TControlsAt::kFirstUse);
    Form1->SetLayoutActivation([&layout] { layout.Activate(); });
    if (windowsCreated) windowsCreated();
    Form1->show();
    QApplication::exec();
  }
  return 0;
}
