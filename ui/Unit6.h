// SPDX-License-Identifier: MIT
#ifndef UI_UNIT6_H
#define UI_UNIT6_H

#include "ui/widgets/bit_btn.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/placed_dialog.h"

// The version-history window: the program's versions in a read-only text box.
class TForm6 : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* parent = nullptr, TControlsAt controlsAt = TControlsAt::kConstruction);

  TDialogControl<TMemo> Memo1{this};
  TDialogControl<TBitBtn> BitBtn1{this};

 protected:
  void CreateControls() override;
};

// Created at start-up, lives to the end of the run.
extern TForm6* Form6;

#endif  // UI_UNIT6_H
