// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_MAKE_CONTROL_H
#define UI_WIDGETS_MAKE_CONTROL_H

#include <QRect>
#include <QString>
#include <QWidget>

// Every control of the windows is named (its objectName is its name in the
// window) and, unless it sizes itself, put in a fixed box of its parent.

// Names `control` `name` and returns it.
template <class TControl>
TControl* Named(TControl* control, const char* name) {
  control->setObjectName(QLatin1String(name));
  return control;
}

// Names `control` `name`, puts it in `box` and returns it.
template <class TControl>
TControl* Named(TControl* control, const char* name, const QRect& box) {
  Named(control, name)->setGeometry(box);
  return control;
}

// A new control of `parent`, named `name`, in `box`.
template <class TControl>
TControl* MakeControl(QWidget* parent, const char* name, const QRect& box) {
  return Named(new TControl(parent), name, box);
}

#endif  // UI_WIDGETS_MAKE_CONTROL_H
