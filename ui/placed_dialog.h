#ifndef UI_PLACED_DIALOG_H
#define UI_PLACED_DIALOG_H

#include <QDialog>
#include <QPointer>

#include "ui/window_placement.h"

// The common frame of the program's dialog windows: a fixed dialog frame with
// a title bar and close box only, no icon, a fixed client size, the windows'
// font, and a place decided once, at the first showing, after the show event.
//
// Keys: Esc does nothing (no dialog of the program has a cancel button); the
// close box and Alt+F4 still close. Focus: at the first showing it goes to the
// first control in tab order that takes it, later to the control that had it
// when the window was last hidden (FocusAtShowing can override that).
class TPlacedDialog : public QDialog {
  Q_OBJECT

 public:
  TPlacedDialog(TPosition position, const QSize& clientSize, QWidget* parent = nullptr);

  TPosition Position() const { return position_; }
  // Whether the first showing has decided the window's place.
  bool Placed() const { return placed_; }

 protected:
  // The control that gets the focus when the window is shown.
  virtual QWidget* FocusAtShowing();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* FirstInTabOrder();

  TPosition position_;
  bool placed_ = false;
  QPointer<QWidget> lastFocus_;
};

#endif  // UI_PLACED_DIALOG_H
