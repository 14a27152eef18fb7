// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_LONG_TEXTS_H
#define COMPARE_MODEL_LONG_TEXTS_H

// Texts of any length shown where only a few lines fit: a cell pasted with
// 100 000 digits must not give a message or a tooltip as wide as the screen.

#include <QString>

namespace compare {

// Lines of a tooltip hold at most this many characters.
inline constexpr int kToolTipLineChars = 72;
// A tooltip holds at most this many characters before its "…".
inline constexpr int kToolTipMostChars = 300;

// `text` itself, or its first `most` characters and "…" when it is longer.
// A character made of two code units is never split.
QString CutText(const QString& text, int most);

// `text` cut to kToolTipMostChars and broken into lines of at most
// kToolTipLineChars, at spaces where it has them and anywhere in a longer
// word. Plain text, unless Qt would take it for rich text: then it comes
// escaped as rich text, so that a name such as "<b>x</b>" shows as typed.
QString ToolTipText(const QString& text);

}  // namespace compare

#endif  // COMPARE_MODEL_LONG_TEXTS_H
