// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_TICK_TEXTS_H
#define COMPARE_MODEL_TICK_TEXTS_H

// What a screen reader hears for a ticked list item. Debian's Qt 6.4 tells
// AT-SPI no "checkable" state, so an item not ticked would sound like any
// other line: its name says either way.

#include <QCoreApplication>
#include <QString>

namespace compare {

class TickTexts {
  Q_DECLARE_TR_FUNCTIONS(TickTexts)

 public:
  // "SIM 1 — calls: 12: ticked", "МТС: not ticked".
  static QString Spoken(const QString& text, bool ticked);
};

}  // namespace compare

#endif  // COMPARE_MODEL_TICK_TEXTS_H
