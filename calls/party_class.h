// SPDX-License-Identifier: MIT
#ifndef CALLS_PARTY_CLASS_H
#define CALLS_PARTY_CLASS_H

// The class names of the call list's class column and of the rules file.

#include <optional>
#include <string_view>

#include "calls/call.h"

namespace calls {

// "own", "other", "landline" or "skip"; nothing for any other text.
std::optional<PartyClass> PartyClassNamed(std::string_view name);

}  // namespace calls

#endif  // CALLS_PARTY_CLASS_H
