// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_ABOUT_BOX_H
#define COMPARE_WIDGETS_ABOUT_BOX_H

// Help > About: the program's name, version, author, licence and home page,
// as zolvex's own About window gives them, in a standard message box.

#include <QCoreApplication>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace compare {

class AboutBox {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)

 public:
  // The box's rich text.
  static QString Text();
  static void Show(QWidget* parent);
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_ABOUT_BOX_H
