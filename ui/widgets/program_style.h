// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_PROGRAM_STYLE_H
#define UI_WIDGETS_PROGRAM_STYLE_H

#include <QProxyStyle>

// The platform's style, with what the main window's first painting would
// otherwise read from the style's picture files drawn here: the menu bar's
// extension arrow and the group boxes' frame, an etched line (reading those
// files loads every image format plug-in); and the pages' pane in opaque
// lines, which need no blending on helper threads.
class TProgramStyle : public QProxyStyle {
  Q_OBJECT

 public:
  TProgramStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

#endif  // UI_WIDGETS_PROGRAM_STYLE_H
