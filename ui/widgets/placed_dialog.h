// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_PLACED_DIALOG_H
#define UI_WIDGETS_PLACED_DIALOG_H

#include <QDialog>
#include <QPointer>

#include "ui/platform/window_placement.h"

class TBitBtn;

// When a dialog window makes its controls: as it is constructed, or only at
// its first showing or the first use of a control (start-up's choice, so that
// the hidden windows cost it nothing).
enum class TControlsAt { kConstruction, kFirstUse };

// The common frame of the program's dialog windows: a fixed dialog frame with
// a title bar and close box only, no icon, a fixed client size, the windows'
// font, and a place decided once, at the first showing, after the show event.
//
// Keys: Esc does nothing (no dialog of the program has a cancel button); the
// close box and Alt+F4 still close. Focus: at the first showing it goes to the
// first control in tab order that takes it, later to the control that had it
// when the window was last hidden (FocusAtShowing can override that).
//
// The window itself exists from its construction; its controls are made once,
// by the derived window's constructor (TControlsAt::kConstruction) or else at
// the first showing or, before that, at the first use of one of them through
// its TDialogControl member.
class TPlacedDialog : public QDialog {
  Q_OBJECT

 public:
  TPlacedDialog(TPosition position, const QSize& clientSize, QWidget* parent = nullptr);

  TPosition Position() const { return position_; }
  // Whether the first showing has decided the window's place.
  bool Placed() const { return placed_; }

  // Makes the window's controls unless they are made already.
  void MakeControls();
  // The end of a derived window's constructor: makes the controls now when
  // `at` asks for it.
  void MakeControlsAt(TControlsAt at) {
    if (at == TControlsAt::kConstruction) MakeControls();
  }
  bool ControlsMade() const { return controlsMade_; }

  // Showing makes the controls first.
  void setVisible(bool visible) override;

 protected:
  // Creates the window's controls; run once, by MakeControls.
  virtual void CreateControls() {}

  // The window's OK button of the bitmap kind, "BitBtn1", in `box`.
  TBitBtn* MakeOkButton(const QRect& box);
  // Tells accessibility tools that `button` closes the window.
  static void DescribeAsClosing(QWidget* button);

  // The control that gets the focus when the window is shown.
  virtual QWidget* FocusAtShowing();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* FirstInTabOrder();

  TPosition position_;
  bool placed_ = false;
  bool controlsMade_ = false;
  QPointer<QWidget> lastFocus_;
};

// A control of a TPlacedDialog, used as a pointer to it: any use makes the
// window's controls first. The window's CreateControls assigns it. A copy
// (as in a braced list of controls) stands for the same member, so it reads
// the control even when it was copied before the controls were made.
template <class TControl>
class TDialogControl {
 public:
  explicit TDialogControl(TPlacedDialog* window) : window_(window), slot_(&control_) {}
  TDialogControl(const TDialogControl& other) : window_(other.window_), slot_(other.slot_) {}

  TDialogControl& operator=(const TDialogControl&) = delete;
  TDialogControl& operator=(TControl* control) {
    *slot_ = control;
    return *this;
  }

  TControl* get() const {
    window_->MakeControls();
    return *slot_;
  }
  operator TControl*() const { return get(); }
  TControl* operator->() const { return get(); }

 private:
  TPlacedDialog* window_;
  TControl* control_ = nullptr;
  TControl** slot_;  // this member's control_, or the copied member's
};

#endif  // UI_WIDGETS_PLACED_DIALOG_H
