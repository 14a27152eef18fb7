// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_BIT_BTN_H
#define UI_WIDGETS_BIT_BTN_H

#include <QPushButton>

// A push button with a glyph of two equal cells side by side (normal,
// disabled), olive marking the transparent pixels. A click on a button whose
// modal result is not 0 ends the modal showing of its dialog with that result;
// in a window that is not shown modally it does nothing beyond clicked().
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr);

  // The standard OK kind: caption "OK" (unless `caption` is given), green
  // tick glyph, default button, modal result 1.
  static TBitBtn* MakeOk(QWidget* parent, const QString& caption = QStringLiteral("OK"));

  // Loads a two-cell glyph from a resource path such as ":/glyphs/ok.png".
  void SetGlyph(const QString& resourcePath);

  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

 private:
  void EndModalShowing();

  int modalResult_ = 0;
};

#endif  // UI_WIDGETS_BIT_BTN_H
