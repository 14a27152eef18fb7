// SPDX-License-Identifier: MIT
#ifndef CALLS_OWN_OPERATORS_H
#define CALLS_OWN_OPERATORS_H

// The --own values checked against the registry before any call is
// classed: a value that names no mobile operator would class every call
// as another network's without a word.

#include <string>
#include <vector>

#include "calls/diagnostic_list.h"
#include "calls/numbering_registry.h"

namespace calls {

// The operators listed at most for a value that names none.
inline constexpr std::size_t kMostOperatorsSuggested = 10;

// Reports each value of `own` that equals, spaces trimmed, neither the
// name nor an ИНН of an operator of mobile ranges, with the operators whose
// names contain it, ignoring case.
void CheckOwnOperators(const NumberingRegistry& registry, const std::vector<std::string>& own, FileDiagnostics& errors);

}  // namespace calls

#endif  // CALLS_OWN_OPERATORS_H
