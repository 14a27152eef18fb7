// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_SIM_TEXTS_H
#define COMPARE_MODEL_SIM_TEXTS_H

// A SIM value as a person sees it. The value is whatever the phone wrote,
// such as "1" or a long subscription ID: a control character in it must not
// break or reorder the line, nor a long one widen the dialog.

#include <QString>
#include <string>

#include "calls/sim_use.h"

namespace compare {

// The value with each control, format or line-breaking character as an
// escape ("\x1B", "\u202E"), cut to kMostSimChars.
QString SimText(const std::string& sim);

// "SIM 1 — calls: 1 234, 2026-02 – 2026-11".
QString SimUseText(const calls::SimUse& use);

inline constexpr int kMostSimChars = 40;

}  // namespace compare

#endif  // COMPARE_MODEL_SIM_TEXTS_H
