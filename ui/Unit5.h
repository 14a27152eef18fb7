// SPDX-License-Identifier: MIT
#ifndef UI_UNIT5_H
#define UI_UNIT5_H

#include <QLabel>
#include <QPushButton>

#include "ui/widgets/bevel.h"
#include "ui/widgets/label.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/placed_dialog.h"

// The About window: product, version, maker, a one-sentence description and
// the link to the program's home page.
class TAboutBox : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr, TControlsAt controlsAt = TControlsAt::kConstruction);

  TDialogControl<TPanel> Panel1{this};
  TDialogControl<QLabel> ProgramIcon{this};  // the program's icon at its own 32 x 32 size
  TDialogControl<TLabel> ProductName{this};
  TDialogControl<TLabel> Version{this};
  TDialogControl<TLabel> Copyright{this};
  TDialogControl<TLabel> Label2{this};
  TDialogControl<TLinkLabel> LMDSimpleLabel1{this};
  TDialogControl<TLabel> Comments{this};
  TDialogControl<TLabel> Label1{this};
  TDialogControl<QPushButton> OKButton{this};

 protected:
  void CreateControls() override;
};

// Created at start-up, lives to the end of the run.
extern TAboutBox* AboutBox;

#endif  // UI_UNIT5_H
