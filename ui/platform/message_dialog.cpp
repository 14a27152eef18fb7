// SPDX-License-Identifier: MIT
#include "ui/platform/message_dialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include "ui/platform/window_placement.h"

namespace {

// Centres the box on the screen once its size is known, at its first showing.
class TErrorBox : public QMessageBox {
 public:
  TErrorBox(const QString& caption, const QString& text)
      : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!event->spontaneous() && !placed_) {
      PlaceWindow(this, TPosition::poScreenCenter);
      placed_ = true;
    }
  }

 private:
  bool placed_ = false;
};

}  // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text) {
  auto box = std::make_unique<TErrorBox>(caption, text);
  box->setWindowModality(Qt::ApplicationModal);
  box->setTextFormat(Qt::PlainText);
  box->setAccessibleName(QStringLiteral("Сообщение об ошибке"));
  box->setAccessibleDescription(text);
  // With one button it is both the default and the escape button.
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  // The program's own caption, not the standard button's text, which Qt's
  // Russian catalogue translates.
  box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box->button(QMessageBox::Ok)->setAccessibleDescription(QStringLiteral("Закрывает сообщение"));
  if (auto* buttons = box->findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
  return box;
}

void ExecErrorBox(const QString& caption, const QString& text) { MakeErrorBox(caption, text)->exec(); }
