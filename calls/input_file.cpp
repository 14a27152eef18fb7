// SPDX-License-Identifier: MIT
#include "calls/input_file.h"

#include <cstdio>

#include "base/file_bytes.h"

namespace calls {
namespace {

// A file that cannot be read, as its reading told it.
Diagnostic FileProblem(const base::FileBytes& bytes) {
  Diagnostic diagnostic;
  // The error number is copied for every problem; the sentence for kTooLarge leaves it out.
  diagnostic.number = bytes.errorNumber;
  switch (bytes.problem) {
    case base::FileProblem::kCannotOpen: diagnostic.kind = DiagnosticKind::kCannotOpen; break;
    case base::FileProblem::kTooLarge: diagnostic.kind = DiagnosticKind::kTooLarge; break;
    // Any problem not named above counts as a failure to read.
    default: diagnostic.kind = DiagnosticKind::kCannotRead;
  }
  return diagnostic;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, FileDiagnostics& errors) {
  base::FileBytes bytes = path == kStandardInput ? base::ReadStreamBytes(stdin) : base::ReadFileBytes(path);
  // ok() decides, not the length of the text, so callers must test the optional rather than look
  // for an empty string.
  if (bytes.ok()) return std::move(bytes.text);
  errors.Add(path, FileProblem(bytes));
  return std::nullopt;
}

}  // namespace calls
