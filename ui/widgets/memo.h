// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_MEMO_H
#define UI_WIDGETS_MEMO_H

#include <QPlainTextEdit>

// A read-only multi-line text box without scroll bars whose lines wrap at its
// width. The text can be scrolled with the caret keys, selected and copied,
// never changed. It keeps Enter for itself (and ignores it), so Enter in it
// does not reach the window's default button; Tab moves the focus on.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  void SetLines(const QStringList& lines);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

#endif  // UI_WIDGETS_MEMO_H
