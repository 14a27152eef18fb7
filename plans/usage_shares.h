// SPDX-License-Identifier: MIT
#ifndef PLANS_USAGE_SHARES_H
#define PLANS_USAGE_SHARES_H

// The sum of the usage's six shares, for showing it while they are typed.

#include <optional>

#include "calc/money.h"
#include "plans/plan_file.h"

namespace plans {

// Nothing when a share lies outside TMoney or the sum does.
std::optional<calc::TMoney> SharesTotal(const Usage& usage);

}  // namespace plans

#endif  // PLANS_USAGE_SHARES_H
