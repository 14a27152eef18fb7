// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_MESSAGE_BOXES_H
#define COMPARE_WIDGETS_MESSAGE_BOXES_H

// The window's message boxes with icons drawn from SVG, sharp at any pixel
// ratio where the style's own icons are pictures scaled up.

#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <initializer_list>
#include <utility>

namespace compare {

enum class MessageKind { kInformation, kCaution, kError };

QIcon MessageIcon(MessageKind kind);

using ButtonTexts = std::initializer_list<std::pair<QMessageBox::StandardButton, QString>>;

// Shows the box modally and returns the button pressed; `texts` name
// buttons whose standard texts do not say what they do.
QMessageBox::StandardButton ShowMessage(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                        ButtonTexts texts = {});

}  // namespace compare

#endif  // COMPARE_WIDGETS_MESSAGE_BOXES_H
