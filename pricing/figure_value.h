// SPDX-License-Identifier: MIT
#ifndef PRICING_FIGURE_VALUE_H
#define PRICING_FIGURE_VALUE_H

#include <string_view>

#include "pricing/billed_terms.h"
#include "pricing/problem.h"

namespace pricing {

// A plan-file figure ("510", "1.8", "1.5e-2", "0.00005": a TOML decimal
// integer or float with "." and an optional exponent, digit separators
// already dropped) as ten-thousandths, rounded ties to even from its
// digits: "0.00005" is 0, "0.00015" is 2. kNotANumber for any other text
// (and for an exponent of 500 or more followed by further digits),
// kTooLarge when the rounded value lies beyond the 64-bit count.
Priced<TenThousandths> FigureTenThousandths(std::string_view text);

}  // namespace pricing

#endif  // PRICING_FIGURE_VALUE_H
