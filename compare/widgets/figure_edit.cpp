// SPDX-License-Identifier: MIT
#include "compare/widgets/figure_edit.h"

#include <QDragEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <limits>

#include "compare/model/long_texts.h"

namespace compare {

namespace {

const QColor kProblemBase(255, 214, 214);

}  // namespace

// A field cuts its text at 32 767 characters unless told otherwise: a
// pasted name of 100 000 would lose the rest at its first key.
FigureEdit::FigureEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

void FigureEdit::setProblem(const QString& problem) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, problem.isEmpty() ? QPalette().color(QPalette::Base) : kProblemBase);
  colours.setColor(QPalette::Text, problem.isEmpty() ? QPalette().color(QPalette::Text) : QColor(Qt::black));
  setPalette(colours);
  setToolTip(ToolTipText(problem));
  setAccessibleDescription(problem);
}

void FigureEdit::showText(const QString& text) {
  if (text != this->text()) setText(text);
}

void FigureEdit::dragEnterEvent(QDragEnterEvent* event) {
  // Files dropped here are for the window to open, not text to insert.
  if (event->mimeData()->hasUrls()) {
    event->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(event);
}

bool FigureEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) return false;
  }
  return QLineEdit::event(event);
}

}  // namespace compare
