#include "ui/platform/display_opening.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// What Qt said while the display was being opened. Qt's message handler is a
// plain function, so the watch keeps its state here; there is one watch, at
// start-up.
struct THeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  const char* category;  // Qt's category names live as long as the program
  QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<THeldMessage>& HeldMessages() {
  static QList<THeldMessage> messages;
  return messages;
}

// Which display could not be opened, in one line.
void ReportNoDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (!platform.isEmpty())
    std::fprintf(stderr, "zolvex: cannot start the window system \"%s\" (QT_QPA_PLATFORM)\n", platform.constData());
  else if (!display.isEmpty())
    std::fprintf(stderr, "zolvex: cannot open the display \"%s\"\n", display.constData());
  else if (!wayland.isEmpty())
    std::fprintf(stderr, "zolvex: cannot open the Wayland display \"%s\"\n", wayland.constData());
  else
    std::fputs("zolvex: no display to open: DISPLAY is not set\n", stderr);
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

TDisplayOpening::TDisplayOpening() { previousHandler = qInstallMessageHandler(HoldMessage); }

TDisplayOpening::~TDisplayOpening() { Opened(); }

void TDisplayOpening::Opened() {
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(previousHandler);
  const QList<THeldMessage> held = std::exchange(HeldMessages(), {});
  for (const THeldMessage& message : held) {
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category);
    qt_message_output(message.type, context, message.text);
  }
}
