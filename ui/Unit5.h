#ifndef UI_UNIT5_H
#define UI_UNIT5_H

#include <QLabel>
#include <QPushButton>

#include "ui/bevel.h"
#include "ui/label.h"
#include "ui/link_label.h"
#include "ui/placed_dialog.h"

// The About window: product, version, maker, a one-sentence description and
// the link to the program's home page.
class TAboutBox : public TPlacedDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  TPanel* Panel1;
  QLabel* ProgramIcon;  // the program's icon at its own 32 x 32 size
  TLabel* ProductName;
  TLabel* Version;
  TLabel* Copyright;
  TLabel* Label2;
  TLinkLabel* LMDSimpleLabel1;
  TLabel* Comments;
  TLabel* Label1;
  QPushButton* OKButton;
};

// Created at start-up, lives to the end of the run.
extern TAboutBox* AboutBox;

#endif  // UI_UNIT5_H
