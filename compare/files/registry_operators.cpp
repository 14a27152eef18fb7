// SPDX-License-Identifier: MIT
#include "compare/files/registry_operators.h"

#include "calls/numbering_registry.h"
#include "plans/file_bytes.h"

namespace compare {
namespace {

calls::Diagnostic FileProblem(const plans::Diagnostic& problem) {
  calls::Diagnostic diagnostic;
  diagnostic.number = problem.number;
  switch (problem.kind) {
    case plans::DiagnosticKind::kCannotOpen: diagnostic.kind = calls::DiagnosticKind::kCannotOpen; break;
    case plans::DiagnosticKind::kTooLarge: diagnostic.kind = calls::DiagnosticKind::kTooLarge; break;
    default: diagnostic.kind = calls::DiagnosticKind::kCannotRead;
  }
  return diagnostic;
}

}  // namespace

RegistryOperators ReadRegistryOperators(const std::vector<std::string>& paths) {
  RegistryOperators result;
  calls::NumberingRegistry registry;
  for (const std::string& path : paths) {
    const plans::FileBytes bytes = plans::ReadFileBytes(path);
    if (bytes.ok()) {
      registry.AddFile(path, bytes.text, result.errors);
    } else {
      result.errors.push_back({path, FileProblem(bytes.error)});
    }
  }
  result.operators = calls::MobileOperators(registry);
  return result;
}

}  // namespace compare
