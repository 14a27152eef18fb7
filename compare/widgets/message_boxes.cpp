// SPDX-License-Identifier: MIT
#include "compare/widgets/message_boxes.h"

#include <QAbstractButton>
#include <QStyle>

namespace compare {

// Builds message boxes around the program's own SVG icons; ShowMessage gets its picture from here
// and blocks until a button is pressed.
QIcon MessageIcon(MessageKind kind) {
  switch (kind) {
    case MessageKind::kInformation: return QIcon(QStringLiteral(":/compare/information.svg"));
    case MessageKind::kCaution: return QIcon(QStringLiteral(":/compare/caution.svg"));
    case MessageKind::kError: return QIcon(QStringLiteral(":/compare/error.svg"));
  }
  return {};
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                        ButtonTexts texts) {
  QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
  box.setDefaultButton(defaultButton);
  // A button named in `texts` must also be in `buttons`, since button() returns null for others.
  for (const auto& [button, name] : texts) box.button(button)->setText(name);
  const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  // Drawn for the screen's pixel ratio: size 32 at ratio 2 asks for 64 pixels.
  box.setIconPixmap(MessageIcon(kind).pixmap(QSize(size, size), box.devicePixelRatioF()));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace compare
