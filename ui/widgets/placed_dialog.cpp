// SPDX-License-Identifier: MIT
#include "ui/widgets/placed_dialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QShowEvent>

#include "ui/widgets/bit_btn.h"
#include "ui/widgets/make_control.h"
#include "ui/widgets/window_style.h"

namespace {

// An icon that draws nothing, so that the frame shows no program icon instead
// of falling back to the application's.
QIcon EmptyIcon() {
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace

// CustomizeWindowHint turns off the default frame hints, leaving those named here.
TPlacedDialog::TPlacedDialog(TPosition position, const QSize& clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      position_(position) {
  setWindowIcon(EmptyIcon());
  setFont(WindowFont());
  setFixedSize(clientSize);
  setSizeGripEnabled(false);
}

void TPlacedDialog::MakeControls() {
  // Lets setVisible and each use of a TDialogControl call this freely; repeated and nested calls
  // return here.
  if (controlsMade_) return;
  controlsMade_ = true;  // before creating: the creation itself uses the controls
  CreateControls();
}

TBitBtn* TPlacedDialog::MakeOkButton(const QRect& box) {
  auto* ok = Named(TBitBtn::MakeOk(this), "BitBtn1", box);
  DescribeAsClosing(ok);
  return ok;
}

void TPlacedDialog::DescribeAsClosing(QWidget* button) {
  button->setAccessibleDescription(QStringLiteral("Закрывает окно"));
}

void TPlacedDialog::setVisible(bool visible) {
  // Before the base class shows the window, so that the new children appear with it and can take
  // the focus in showEvent.
  if (visible) MakeControls();
  QDialog::setVisible(visible);
}

QWidget* TPlacedDialog::FocusAtShowing() {
  // The QPointer turns null if the control was destroyed; one since disabled or hidden is passed
  // over too.
  if (lastFocus_ != nullptr && lastFocus_->isEnabled() && lastFocus_->isVisibleTo(this)) return lastFocus_;
  return FirstInTabOrder();
}

QWidget* TPlacedDialog::FirstInTabOrder() {
  // The focus chain is a ring, so coming back to the dialog ends the search.
  for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) return w;
  }
  return nullptr;
}

void TPlacedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored from minimised: nothing to decide
  if (!placed_) {
    PlaceWindow(this, position_);
    placed_ = true;
  }
  if (QWidget* target = FocusAtShowing()) target->setFocus(Qt::ActiveWindowFocusReason);
}

void TPlacedDialog::hideEvent(QHideEvent* event) {
  // Read before the base class handles the hiding. A spontaneous hide, such as minimising, comes
  // from the window system and leaves the remembered control alone.
  if (!event->spontaneous()) lastFocus_ = focusWidget();
  QDialog::hideEvent(event);
}

void TPlacedDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();  // no cancel button: Esc does nothing
    return;
  }
  // Other keys keep QDialog's handling, so Enter still presses the default button.
  QDialog::keyPressEvent(event);
}
