// SPDX-License-Identifier: MIT
#include "tests/ui/dialog_probe.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

// Gives the tests one list of ways to make the dialog windows, and helpers to read a control's
// text and press a key in a dialog. The list is built at the first call and then shared, while
// each factory call makes a new window without a parent, owned by the returned pointer.
const std::vector<DialogKind>& AllDialogKinds() {
  static const std::vector<DialogKind> kinds = {
      {"Form2", [](TControlsAt at) { return std::unique_ptr<TPlacedDialog>(new TForm2(nullptr, at)); }},
      {"Form3", [](TControlsAt at) { return std::unique_ptr<TPlacedDialog>(new TForm3(nullptr, at)); }},
      {"AboutBox", [](TControlsAt at) { return std::unique_ptr<TPlacedDialog>(new TAboutBox(nullptr, at)); }},
      {"Form6", [](TControlsAt at) { return std::unique_ptr<TPlacedDialog>(new TForm6(nullptr, at)); }},
  };
  return kinds;
}

QString TextOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  // Other controls, and a null pointer, give a null string.
  return QString();
}

void PressKey(QDialog& dialog, Qt::Key key) {
  // With no focus widget in the dialog, the key goes to the dialog itself.
  QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
  QTest::keyClick(target, key);
}
