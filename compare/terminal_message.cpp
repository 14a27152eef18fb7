// SPDX-License-Identifier: MIT
#include "compare/terminal_message.h"

#include <QByteArrayList>
#include <QStringList>
#include <cstdio>

#include "cli/terminal_text.h"
#include "compare/files/file_name.h"

namespace compare {

QByteArray TerminalText(const QString& text) {
  QByteArrayList lines;
  // A file name's bytes that are not UTF-8 as they are, to be escaped.
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    lines.append(QByteArray::fromStdString(cli::EscapeControls(NativeFileName(line).toStdString())));
  }
  return lines.join('\n');
}

void PrintMessage(const QString& message) {
  std::fprintf(stderr, "zolvex-compare: %s\n", TerminalText(message).constData());
}

}  // namespace compare
