// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_LABEL_H
#define UI_WIDGETS_LABEL_H

#include <QLabel>

// A plain-text label drawn from its top-left corner. With auto size on (the
// default) it keeps its left and top edge and takes the size of its text on
// one line whenever the text is set through this class.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  // Hides QLabel::setText so that callers holding a TLabel* get the resizing.
  void setText(const QString& text);

  bool AutoSize() const { return autoSize_; }
  // Turning auto size off keeps the current size; a word-wrapped label with a
  // fixed box sets it off.
  void SetAutoSize(bool autoSize);

 private:
  bool autoSize_ = true;
};

// The width the text of the word-wrapped `label` takes when laid out in
// `width` pixels: no more than `width` unless a single word is wider.
int WrappedTextWidth(const QLabel* label, int width);

// A label named `name` with its top-left corner at `at`, sized to `text`.
TLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& at, const QString& text);
// The same in `font`, with its text in `colour`.
TLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& at, const QString& text, const QFont& font,
                  QColor colour);

// A word-wrapped label named `name` in the fixed `box`. Lines break between
// words only: the box is widened to its widest word, which the windows' font
// may draw wider than the box allows.
TLabel* MakeWrappedLabel(QWidget* parent, const char* name, const QRect& box, const QString& text);

#endif  // UI_WIDGETS_LABEL_H
