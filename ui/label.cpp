#include "ui/label.h"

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

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) adjustSize();
}
