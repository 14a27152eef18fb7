// SPDX-License-Identifier: MIT
#include "ui/widgets/label.h"

#include <algorithm>

#include "ui/widgets/make_control.h"
#include "ui/widgets/window_style.h"

// Makes labels that either follow the size of their text or keep a box. Plain text format keeps
// markup characters in a caption literal. The size is recomputed in setText and SetAutoSize, so a
// later font change alone does not refit the label through this class.
TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setText(const QString& text) {
  QLabel::setText(text);
  if (autoSize_) adjustSize();
}

int WrappedTextWidth(const QLabel* label, int width) {
  // A height no text reaches, so that the width alone governs the wrapping.
  constexpr int kUnbounded = 1 << 20;
  const QRect room(0, 0, width, kUnbounded);
  return label->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text()).width();
}

TLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& at, const QString& text) {
  auto* label = Named(new TLabel(parent), name);
  label->move(at);
  label->setText(text);
  return label;
}

TLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& at, const QString& text, const QFont& font,
                  QColor colour) {
  auto* label = Named(new TLabel(parent), name);
  label->setFont(font);
  SetTextColour(label, colour);
  label->move(at);
  label->setText(text);  // sized in its own font
  return label;
}

TLabel* MakeWrappedLabel(QWidget* parent, const char* name, const QRect& box, const QString& text) {
  auto* label = Named(new TLabel(parent), name);
  // Before the text is set, or setText would resize the label to it.
  label->SetAutoSize(false);
  label->setWordWrap(true);
  label->setText(text);
  // With a box 100 wide, a widest word of 112 gives 112, while lines of at most 80 keep 100.
  const int width = std::max(box.width(), WrappedTextWidth(label, box.width()));
  label->setGeometry(QRect(box.topLeft(), QSize(width, box.height())));
  return label;
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) adjustSize();
}
