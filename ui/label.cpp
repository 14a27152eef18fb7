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

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) adjustSize();
}
