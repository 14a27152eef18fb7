/*
 * Provides a plain-text label that fits its size to its text while auto-size is on, and a maker of
 * word-wrapped labels that keep a given box, widened where a word needs it.
 */
#include "ui/label.h"

#include <algorithm>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel::TLabel(const QString& text, QWidget* parent) : TLabel(parent) { setText(text); }

void TLabel::setText(const QString& text) {
  QLabel::setText(text);
  if (autoSize_) adjustSize();
}

int WrappedTextWidth(const QLabel* label, int width) {
  constexpr int kUnbounded = 1 << 20;
  const QRect room(0, 0, width, kUnbounded);
  return label->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text()).width();
}

TLabel* MakeWrappedLabel(QWidget* parent, const char* name, const QRect& box, const QString& text) {
  auto* label = new TLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Has to come before setText(), which would otherwise resize the label to its text.
  label->SetAutoSize(false);
  label->setWordWrap(true);
  label->setText(text);
  // A single word cannot wrap, so it may measure wider than the box: a word of 60 pixels in a box
  // of 52 gives 60, while shorter text keeps 52.
  const int width = std::max(box.width(), WrappedTextWidth(label, box.width()));
  label->setGeometry(QRect(box.topLeft(), QSize(width, box.height())));
  return label;
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) adjustSize();
}
