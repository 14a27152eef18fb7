#include "ui/platform/message_dialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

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

void ExecErrorBox(const QString& caption, const QString& text) { MakeErrorBox(caption, text)->exec(); }

TMessageShower& CurrentShower() {
  static TMessageShower shower = ExecErrorBox;
  return shower;
}

}  // namespace

TMessageShower SetMessageShower(TMessageShower shower) {
  if (!shower) shower = ExecErrorBox;
  return std::exchange(CurrentShower(), std::move(shower));
}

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

void ShowErrorBox(const QString& caption, const QString& text) {
  // A copy: the shower may replace itself while it runs.
  const TMessageShower shower = CurrentShower();
  shower(caption, text);
}

void ShowErrorMessage(const QString& text) { ShowErrorBox(QStringLiteral("Error"), text); }
