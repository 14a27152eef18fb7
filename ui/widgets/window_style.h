// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_WINDOW_STYLE_H
#define UI_WIDGETS_WINDOW_STYLE_H

#include <QColor>
#include <QFont>

class QWidget;

// The windows' fonts and colours. The windows were laid out for the 8-point
// "MS Sans Serif" (13 pixels of text height at 96 dpi), which this platform
// lacks; Liberation Sans, else DejaVu Sans, stands in at the same pixel sizes.
inline constexpr int kNormalFontPixels = 11;
inline constexpr int kLargeFontPixels = 16;

inline constexpr QRgb kClBlue = 0xFF0000FF;
inline constexpr QRgb kClRed = 0xFFFF0000;
inline constexpr QRgb kClPurple = 0xFF800080;

QFont WindowFont(int pixelSize = kNormalFontPixels, bool bold = false);

// Sets the text colour of `widget` for the active and inactive states, leaving
// the disabled state to draw greyed.
void SetTextColour(QWidget* widget, QColor colour);

#endif  // UI_WIDGETS_WINDOW_STYLE_H
