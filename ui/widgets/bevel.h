// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_BEVEL_H
#define UI_WIDGETS_BEVEL_H

#include <QWidget>

// A lowered box: a one-pixel line in the shadow colour along the top and left
// edges and in the highlight colour along the bottom and right edges. Four
// pixels high it reads as a horizontal separator.
class TBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A captionless panel filled with its window's colour, framed by a lowered
// outer bevel and a raised inner bevel of one pixel each. Takes no focus.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

#endif  // UI_WIDGETS_BEVEL_H
