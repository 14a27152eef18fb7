// SPDX-License-Identifier: MIT
#include "calls/party_class.h"

namespace calls {

// Matches a class word exactly, case and spaces included; PrefixRules::Read reports an empty
// result as an unknown class.
std::optional<PartyClass> PartyClassNamed(std::string_view name) {
  if (name == "own") return PartyClass::kOwn;
  if (name == "other") return PartyClass::kOther;
  if (name == "landline") return PartyClass::kLandline;
  if (name == "skip") return PartyClass::kSkip;
  return std::nullopt;
}

}  // namespace calls
