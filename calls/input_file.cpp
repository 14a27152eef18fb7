// SPDX-License-Identifier: MIT
#include "calls/input_file.h"

#include <cstdio>

#include "plans/file_bytes.h"

namespace calls {
namespace {

// A file that cannot be read, as its reading told it.
Diagnostic FileProblem(const plans::Diagnostic& problem) {
  Diagnostic diagnostic;
  diagnostic.number = problem.number;
  switch (problem.kind) {
    case plans::DiagnosticKind::kCannotOpen: diagnostic.kind = DiagnosticKind::kCannotOpen; break;
    case plans::DiagnosticKind::kTooLarge: diagnostic.kind = DiagnosticKind::kTooLarge; break;
    default: diagnostic.kind = DiagnosticKind::kCannotRead;
  }
  return diagnostic;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, FileDiagnostics& errors) {
  plans::FileBytes bytes = path == kStandardInput ? plans::ReadStreamBytes(stdin) : plans::ReadFileBytes(path);
  if (bytes.ok()) return std::move(bytes.text);
  errors.Add(path, FileProblem(bytes.error));
  return std::nullopt;
}

}  // namespace calls
