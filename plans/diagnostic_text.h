// SPDX-License-Identifier: MIT
#ifndef PLANS_DIAGNOSTIC_TEXT_H
#define PLANS_DIAGNOSTIC_TEXT_H

// Diagnostics in English, as zolvex-calc writes them.

#include <string>
#include <string_view>

#include "plans/diagnostic.h"

namespace plans {

// "missing key \"rate\" at the top level"; empty for DiagnosticKind::kNone.
std::string DiagnosticMessage(const Diagnostic& diagnostic);

// "FILE:LINE:COLUMN", or "FILE" without a position.
std::string PlaceText(std::string_view fileName, SourcePosition position);

// "FILE:LINE:COLUMN: message", or "FILE: message" without a position.
std::string DiagnosticText(std::string_view fileName, const Diagnostic& diagnostic);

}  // namespace plans

#endif  // PLANS_DIAGNOSTIC_TEXT_H
