// SPDX-License-Identifier: MIT
#ifndef CALLS_DIAGNOSTIC_TEXT_H
#define CALLS_DIAGNOSTIC_TEXT_H

// Call-log diagnostics in English, as zolvex-calc writes them.

#include <string>

#include "calls/diagnostic.h"

namespace calls {

// "unknown column \"note\""; empty for DiagnosticKind::kNone.
std::string DiagnosticMessage(const Diagnostic& diagnostic);

// "FILE:LINE:COLUMN: message", "FILE: message" without a position, or the
// message alone without a file.
std::string FileDiagnosticText(const FileDiagnostic& error);

}  // namespace calls

#endif  // CALLS_DIAGNOSTIC_TEXT_H
