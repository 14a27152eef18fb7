// SPDX-License-Identifier: MIT
#ifndef CALC_PLAN_DEFAULTS_H
#define CALC_PLAN_DEFAULTS_H

#include "calc/plan_cost.h"

namespace calc {

// The main window's initial field texts, written with the current decimal
// separator ("0,04" under ',', "0.04" under '.'), per-minute billing.
TPlanInputs DefaultPlanInputs();

}  // namespace calc

#endif  // CALC_PLAN_DEFAULTS_H
