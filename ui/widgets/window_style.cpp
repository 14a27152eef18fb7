// SPDX-License-Identifier: MIT
#include "ui/widgets/window_style.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

// Supplies the font and text colouring the widgets share. Sizes are in pixels, so the text does
// not grow with the screen's logical dpi.
QFont WindowFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void SetTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // Labels draw with WindowText, edit fields with Text.
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
  }
  widget->setPalette(palette);
}
