// SPDX-License-Identifier: MIT
#ifndef TESTS_COMPARE_TAB_WALK_H
#define TESTS_COMPARE_TAB_WALK_H

// The widgets the keyboard focus goes through by Tab, as a person's keys
// would take it.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace compare::testing {

// The widget with the focus, then those Tab takes it to: `stops` in all.
inline std::vector<QWidget*> TabStops(std::size_t stops) {
  std::vector<QWidget*> order = {QApplication::focusWidget()};
  while (order.size() < stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget());
  }
  return order;
}

}  // namespace compare::testing

#endif  // TESTS_COMPARE_TAB_WALK_H
