// SPDX-License-Identifier: MIT
#ifndef CALLS_SIM_USE_H
#define CALLS_SIM_USE_H

// The calls of one SIM card that would count, whatever the months: what a
// user needs to tell the cards of a two-SIM phone apart.

#include <cstdint>
#include <string>

#include "calls/call.h"

namespace calls {

struct SimUse {
  std::string sim;  // as the log writes it
  std::uint64_t calls = 0;
  MonthIndex first = 0;
  MonthIndex last = 0;
  friend bool operator==(const SimUse&, const SimUse&) = default;
};

}  // namespace calls

#endif  // CALLS_SIM_USE_H
