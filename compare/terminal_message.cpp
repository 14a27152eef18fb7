// SPDX-License-Identifier: MIT
#include "compare/terminal_message.h"

#include <QStringList>
#include <cstdio>

#include "cli/terminal_text.h"

namespace compare {

QByteArray TerminalText(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = QString::fromStdString(cli::EscapeControls(line.toStdString()));
  return lines.join(QLatin1Char('\n')).toLocal8Bit();
}

void PrintMessage(const QString& message) {
  std::fprintf(stderr, "zolvex-compare: %s\n", TerminalText(message).constData());
}

}  // namespace compare
