// SPDX-License-Identifier: MIT
#ifndef UI_UNIT2_H
#define UI_UNIT2_H

#include <QAction>

#include "ui/widgets/bit_btn.h"
#include "ui/widgets/label.h"
#include "ui/widgets/placed_dialog.h"

// The result window: shows the monthly cost in conventional units (Label2)
// and in roubles (Label3). The main window sets both texts, then calls exec().
class TForm2 : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr, TControlsAt controlsAt = TControlsAt::kConstruction);

  TDialogControl<TLabel> Label1{this};
  TDialogControl<TLabel> Label2{this};
  TDialogControl<TLabel> Label3{this};
  TDialogControl<TBitBtn> BitBtn1{this};
  // "Копировать", Ctrl+C in the window and the context menu of Label2 and
  // Label3: the two result lines to the clipboard.
  TDialogControl<QAction> CopyAmounts{this};

  // The OK button's click: asks the window to close.
  void BitBtn1Click();
  // Puts the texts of Label2 and Label3, one a line, on the clipboard.
  void CopyAmountsClick();

 protected:
  void CreateControls() override;
  // The focus is on BitBtn1 at every showing.
  QWidget* FocusAtShowing() override;
  void showEvent(QShowEvent* event) override;
};

// Created at start-up, lives to the end of the run.
extern TForm2* Form2;

#endif  // UI_UNIT2_H
