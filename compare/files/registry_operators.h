// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_REGISTRY_OPERATORS_H
#define COMPARE_FILES_REGISTRY_OPERATORS_H

// The operators of the mobile ranges of registry files, for the import's
// list to pick one's own from. Touches nothing but its arguments, so that it
// may run in a thread of its own while the window goes on.

#include <string>
#include <vector>

#include "calls/diagnostic_list.h"
#include "calls/mobile_operators.h"

namespace compare {

struct RegistryOperators {
  std::vector<calls::MobileOperator> operators;
  calls::FileDiagnostics errors;  // the files that cannot be read, or not as a registry
};

RegistryOperators ReadRegistryOperators(const std::vector<std::string>& paths);

}  // namespace compare

#endif  // COMPARE_FILES_REGISTRY_OPERATORS_H
