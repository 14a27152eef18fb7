// SPDX-License-Identifier: MIT
#ifndef UI_UNIT3_H
#define UI_UNIT3_H

#include <QLabel>

#include "ui/widgets/bevel.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/label.h"
#include "ui/widgets/placed_dialog.h"

// The notice window: the second calculation mode is still being developed.
class TForm3 : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr, TControlsAt controlsAt = TControlsAt::kConstruction);

  TDialogControl<TLabel> Label1{this};
  TDialogControl<QLabel> Image1{this};  // the road-works sign, stretched to the box
  TDialogControl<QLabel> Image2{this};
  TDialogControl<TBevel> Bevel1{this};
  TDialogControl<TBitBtn> BitBtn1{this};

 protected:
  void CreateControls() override;
};

// Created at start-up, lives to the end of the run.
extern TForm3* Form3;

#endif  // UI_UNIT3_H
