#ifndef CALLS_DIAGNOSTIC_H
#define CALLS_DIAGNOSTIC_H

// Problems found in call logs, registry and rules files, in English.

#include <string>

#include "plans/diagnostic_text.h"
#include "plans/plan_file.h"

namespace calls {

struct Diagnostic {
  plans::SourcePosition position;  // {0, 0} when it concerns the file as a whole
  std::string message;
  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// A problem in one of several files read together.
struct FileDiagnostic {
  std::string file;  // empty for what concerns no one file
  Diagnostic diagnostic;
};

// "FILE:LINE:COLUMN: message", "FILE: message" without a position, or the
// message alone without a file.
inline std::string FileDiagnosticText(const FileDiagnostic& error) {
  if (error.file.empty()) return error.diagnostic.message;
  return plans::PlaceText(error.file, error.diagnostic.position) + ": " + error.diagnostic.message;
}

}  // namespace calls

#endif  // CALLS_DIAGNOSTIC_H
