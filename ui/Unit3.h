#ifndef UI_UNIT3_H
#define UI_UNIT3_H

#include <QLabel>

#include "ui/bevel.h"
#include "ui/bit_btn.h"
#include "ui/label.h"
#include "ui/placed_dialog.h"

// The notice window: the second calculation mode is still being developed.
class TForm3 : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  TLabel* Label1;
  QLabel* Image1;  // the road-works sign, stretched to the box
  QLabel* Image2;
  TBevel* Bevel1;
  TBitBtn* BitBtn1;
};

// Created at start-up, lives to the end of the run.
extern TForm3* Form3;

#endif  // UI_UNIT3_H
