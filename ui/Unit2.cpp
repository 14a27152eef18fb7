// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include "ui/widgets/make_control.h"
#include "ui/widgets/window_style.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent, TControlsAt controlsAt)
    : TPlacedDialog(TPosition::poDesktopCenter, QSize(382, 199), parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Результат"));
  // Reads the title back, so it has to follow setWindowTitle(); before that the name would be
  // empty.
  setAccessibleName(windowTitle());
  setAccessibleDescription(QStringLiteral("Стоимость тарифа за месяц в у.е. и в рублях"));
  MakeControlsAt(controlsAt);
}

void TForm2::CreateControls() {
  const QFont large = WindowFont(kLargeFontPixels, /*bold=*/true);
  Label1 =
      MakeLabel(this, "Label1", {80, 56}, QStringLiteral("В месяц вы заплатите:"), large, QColor::fromRgb(kClBlue));
  // This text and the one of Label3 are placeholders, which the main window replaces before it
  // runs the dialog.
  Label2 = MakeLabel(this, "Label2", {96, 96}, QStringLiteral("Label2"), large, QColor::fromRgb(kClRed));
  Label3 = MakeLabel(this, "Label3", {96, 128}, QStringLiteral("Label3"), large, QColor::fromRgb(kClRed));

  auto* ok = MakeOkButton({288, 160, 75, 25});
  BitBtn1 = ok;
  connect(ok, &TBitBtn::clicked, this, &TForm2::BitBtn1Click);

  // The labels take no focus for it: the focus stays on OK.
  auto* copy = Named(new QAction(QStringLiteral("Копировать"), this), "CopyAmounts");
  CopyAmounts = copy;
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  addAction(copy);
  for (TLabel* amount : {Label2.get(), Label3.get()}) {
    // ActionsContextMenu builds the menu from the widget's own actions, so each label needs the
    // shared action added to it, not just the window.
    amount->addAction(copy);
    amount->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  connect(copy, &QAction::triggered, this, &TForm2::CopyAmountsClick);
}

void TForm2::CopyAmountsClick() {
  // No line break follows the second amount: the texts "10" and "300" give two lines, the last one
  // unterminated.
  QGuiApplication::clipboard()->setText(Label2->text() + QLatin1Char('\n') + Label3->text());
}

void TForm2::BitBtn1Click() {
  // In a modal showing the button's modal result has already ended it.
  if (isVisible()) close();
}

QWidget* TForm2::FocusAtShowing() { return BitBtn1; }

// QLabel::setText() is not virtual, so a call through the base pointer leaves a label at its old
// size and a longer amount would be cut off. Both sizes are put right before the base class
// handles the showing.
void TForm2::showEvent(QShowEvent* event) {
  // Texts set through a plain QLabel pointer skip TLabel's resizing.
  Label2->adjustSize();
  Label3->adjustSize();
  TPlacedDialog::showEvent(event);
}
