// SPDX-License-Identifier: MIT
#ifndef PRICING_AMOUNT_H
#define PRICING_AMOUNT_H

#include "pricing/billed_terms.h"
#include "pricing/problem.h"

namespace pricing {

// A billed plan's amount in conventional units: roubles ÷ rate (both in
// ten-thousandths, roubles 0 or more, the rate above 0), rounded to four
// decimals, ties to even.
Priced<TenThousandths> AmountOfRoubles(TenThousandths roubles, TenThousandths rate);

}  // namespace pricing

#endif  // PRICING_AMOUNT_H
