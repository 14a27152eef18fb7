// SPDX-License-Identifier: MIT
#ifndef CALC_PLAN_CONSTANTS_H
#define CALC_PLAN_CONSTANTS_H

#include "calc/float80.h"

namespace calc {

// The fractional factors of the plan cost, each the extended value nearest to
// its decimal (and a little below it). The value is signif × 2^(exp − bias − 63).

// 0.01 = 0xA3D70A3D70A3D70A × 2^-70: per cent into a fraction for short calls.
inline constexpr TExtended kOnePercent = TExtended::FromBits(TExtended::kBias - 7, 0xA3D7'0A3D'70A3'D70A);
// 1.04 = 0x851EB851EB851EB8 × 2^-63: the surcharge of per-second billing.
inline constexpr TExtended kPerSecondSurcharge = TExtended::FromBits(TExtended::kBias, 0x851E'B851'EB85'1EB8);
// 1.18 = 0x970A3D70A3D70A3D × 2^-63: the factor applied to every cost.
inline constexpr TExtended kResultFactor = TExtended::FromBits(TExtended::kBias, 0x970A'3D70'A3D7'0A3D);

}  // namespace calc

#endif  // CALC_PLAN_CONSTANTS_H
