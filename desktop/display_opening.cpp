// SPDX-License-Identifier: MIT
#include "desktop/display_opening.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace desktop {

namespace {

// What Qt said while the display was being opened. Qt's message handler is a
// plain function, so the watch keeps its state here; there is one watch, at
// start-up.
struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  const char* category;  // Qt's category names live as long as the program
  QString text;
};

QtMessageHandler previousHandler = nullptr;
const char* programName = "";
QList<HeldMessage>& HeldMessages() {
  static QList<HeldMessage> messages;
  return messages;
}

// Which display could not be opened, in one line.
void ReportNoDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (!platform.isEmpty())
    std::fprintf(stderr, "%s: cannot start the window system \"%s\" (QT_QPA_PLATFORM)\n", programName,
                 platform.constData());
  else if (!display.isEmpty())
    std::fprintf(stderr, "%s: cannot open the display \"%s\"\n", programName, display.constData());
  else if (!wayland.isEmpty())
    std::fprintf(stderr, "%s: cannot open the Wayland display \"%s\"\n", programName, wayland.constData());
  else
    std::fprintf(stderr, "%s: no display to open: DISPLAY is not set\n", programName);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    ReportNoDisplay();
    std::fflush(stderr);
    std::_Exit(1);
  }
  HeldMessages().append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayOpening::DisplayOpening(const char* program) {
  programName = program;
  previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayOpening::~DisplayOpening() { Opened(); }

void DisplayOpening::Opened() {
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(previousHandler);
  const QList<HeldMessage> held = std::exchange(HeldMessages(), {});
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category);
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace desktop
