// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_FIGURE_EDIT_H
#define COMPARE_WIDGETS_FIGURE_EDIT_H

// A one-line field whose every change is a step of the window's undo stack:
// Ctrl+Z and Ctrl+Y are left to the window's Undo and Redo, not taken by the
// field's own history.

#include <QLineEdit>

namespace compare {

class FigureEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FigureEdit(QWidget* parent = nullptr);

  // Shows `problem` (empty: none) as a mark, the tooltip and the accessible
  // description.
  void setProblem(const QString& problem);
  // Replaces the text unless it is already the same, keeping the cursor.
  void showText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_FIGURE_EDIT_H
