// SPDX-License-Identifier: MIT
#include "ui/widgets/bit_btn.h"

#include <QBitmap>
#include <QDialog>
#include <QIcon>
#include <QPixmap>

#include "desktop/artwork.h"

namespace {

// Turns a two-cell picture into a button's icon and lets a click close a modal dialog. SetGlyph
// cuts the cells and masks out this colour; a click reaches EndModalShowing, which reads the modal
// result at that moment.
constexpr QRgb kOlive = 0xFF808000;

QPixmap CellWithOliveTransparent(const QPixmap& glyph, int cell) {
  // In a 32 x 16 picture each cell is 16 wide, and cell 1 starts at x = 16.
  const int side = glyph.width() / 2;
  QPixmap pixmap = glyph.copy(cell * side, 0, side, glyph.height());
  pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(kOlive), Qt::MaskInColor));
  pixmap.setDevicePixelRatio(glyph.devicePixelRatio());
  return pixmap;
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // Connected first, so handlers that a window adds to clicked() later run after the dialog has
  // been ended.
  connect(this, &QPushButton::clicked, this, &TBitBtn::EndModalShowing);
}

TBitBtn* TBitBtn::MakeOk(QWidget* parent, const QString& caption) {
  auto* button = new TBitBtn(parent);
  button->setText(caption);
  button->SetGlyph(QStringLiteral(":/glyphs/ok.png"));
  button->setDefault(true);
  button->SetModalResult(1);
  return button;
}

void TBitBtn::SetGlyph(const QString& resourcePath) {
  const QPixmap glyph = desktop::LoadArtwork(resourcePath, 1.0);
  // A picture that cannot be loaded leaves the present icon as it is.
  if (glyph.isNull()) return;
  // Both sizes, so that the icon is sharp on screens of either pixel ratio.
  QIcon icon;
  for (const QPixmap& cells : {glyph, desktop::LoadArtwork(resourcePath, 2.0)}) {
    icon.addPixmap(CellWithOliveTransparent(cells, 0), QIcon::Normal);
    icon.addPixmap(CellWithOliveTransparent(cells, 1), QIcon::Disabled);
  }
  setIcon(icon);
  setIconSize(QSize(glyph.width() / 2, glyph.height()));
}

void TBitBtn::EndModalShowing() {
  if (modalResult_ == 0) return;
  auto* dialog = qobject_cast<QDialog*>(window());
  // done() hides the dialog and makes exec() return the result.
  if (dialog != nullptr && dialog->isModal() && dialog->isVisible()) dialog->done(modalResult_);
}
