// SPDX-License-Identifier: MIT
#ifndef PLANS_DIAGNOSTIC_TEXT_H
#define PLANS_DIAGNOSTIC_TEXT_H

// Diagnostics in English, as zolvex-calc writes them.

#include <string>
#include <string_view>

#include "base/source_position.h"
#include "plans/diagnostic.h"

namespace plans {

// "missing key \"rate\" at the top level"; empty for DiagnosticKind::kNone.
std::string DiagnosticMessage(const Diagnostic& diagnostic);

using base::PlaceText;

// "FILE:LINE:COLUMN: message", or "FILE: message" without a position.
std::string DiagnosticText(std::string_view fileName, const Diagnostic& diagnostic);

}  // namespace plans

#endif  // PLANS_DIAGNOSTIC_TEXT_H
