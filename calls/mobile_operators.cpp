// SPDX-License-Identifier: MIT
#include "calls/mobile_operators.h"

#include <algorithm>
#include <unordered_map>

namespace calls {

// Gathers the registry's mobile operators by name, joining the tax numbers of entries that share
// one, since the registry keeps an entry for each pair of name and tax number.
std::vector<MobileOperator> MobileOperators(const NumberingRegistry& registry) {
  std::vector<MobileOperator> found;
  std::unordered_map<std::string, std::size_t> byName;
  for (const RangeOperator& entry : registry.operators()) {
    if (!entry.mobile || entry.name.empty()) continue;
    // A known name keeps its old position; positions, unlike pointers, survive the growth of
    // found.
    const auto [place, added] = byName.try_emplace(entry.name, found.size());
    if (added) found.push_back({entry.name, {}});
    std::vector<std::string>& taxNumbers = found[place->second].taxNumbers;
    for (const std::string& taxNumber : entry.taxNumbers) {
      if (std::find(taxNumbers.begin(), taxNumbers.end(), taxNumber) == taxNumbers.end()) {
        taxNumbers.push_back(taxNumber);
      }
    }
  }
  return found;
}

}  // namespace calls
