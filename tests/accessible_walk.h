// SPDX-License-Identifier: MIT
#ifndef TESTS_ACCESSIBLE_WALK_H
#define TESTS_ACCESSIBLE_WALK_H

// What an assistive technology walks: the accessible tree of a window.

#include <QAccessible>
#include <functional>
#include <string>

// The visible nodes under `node`, depth first, each with its path of roles
// and names from the window down.
inline void Walk(QAccessibleInterface* node, const std::string& path,
                 const std::function<void(QAccessibleInterface*, const std::string&)>& visit) {
  if (node == nullptr || !node->isValid() || node->state().invisible) return;
  const std::string here =
      path + "/" + std::to_string(node->role()) + ":" + node->text(QAccessible::Name).toStdString();
  visit(node, here);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), here, visit);
}

#endif  // TESTS_ACCESSIBLE_WALK_H
