// SPDX-License-Identifier: MIT
#include "compare/model/tick_texts.h"

namespace compare {

// Each state is a whole phrase, so a translation can word both freely.
QString TickTexts::Spoken(const QString& text, bool ticked) {
  return ticked ? tr("%1: ticked").arg(text) : tr("%1: not ticked").arg(text);
}

}  // namespace compare
