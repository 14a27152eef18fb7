// SPDX-License-Identifier: MIT
#ifndef CALLS_MOBILE_OPERATORS_H
#define CALLS_MOBILE_OPERATORS_H

// The operators one may name as one's own: those of the registry's mobile
// ranges, for only a mobile range is one's own network's or another's.

#include <string>
#include <vector>

#include "calls/numbering_registry.h"

namespace calls {

// A name that mobile rows give, with the tax numbers (ИНН) they give beside
// it; none in the files without that column.
struct MobileOperator {
  std::string name;
  std::vector<std::string> taxNumbers;  // each once, in the order read
};

// Each name once, in the order the rows first give it; rows without a name
// are left out, since no name picks them.
std::vector<MobileOperator> MobileOperators(const NumberingRegistry& registry);

}  // namespace calls

#endif  // CALLS_MOBILE_OPERATORS_H
