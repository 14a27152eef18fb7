// SPDX-License-Identifier: MIT
#include "compare/files/registry_operators.h"

#include "calls/input_file.h"
#include "calls/numbering_registry.h"

namespace compare {

// Gathers the given registry files into one registry and lists its mobile operators once all have
// been gone through; a file that yields no text is passed over, and the errors of all files
// collect in one list.
RegistryOperators ReadRegistryOperators(const std::vector<std::string>& paths) {
  RegistryOperators result;
  calls::NumberingRegistry registry;
  for (const std::string& path : paths) {
    if (std::optional<std::string> text = calls::ReadInputFile(path, result.errors)) {
      registry.AddFile(path, std::move(*text), result.errors);
    }
  }
  result.operators = calls::MobileOperators(registry);
  return result;
}

}  // namespace compare
