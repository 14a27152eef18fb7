// SPDX-License-Identifier: MIT
#ifndef COSTS_TYPED_ROUBLES_H
#define COSTS_TYPED_ROUBLES_H

// A billed plan's roubles from the typed usage, digit for digit those of
// pricing::PriceTypedUsage, in whole numbers over one denominator rather
// than in reduced fractions: a file of many billed plans priced once each
// spends most of its time here.

#include "pricing/billed_terms.h"
#include "pricing/problem.h"
#include "pricing/typed_pricing.h"

namespace costs {

// The engine's problems are the engine's own: terms or usage out of range
// go to it.
pricing::Priced<pricing::TenThousandths> TypedRoubles(const pricing::BilledTerms& terms,
                                                      const pricing::TypedUsage& usage);

}  // namespace costs

#endif  // COSTS_TYPED_ROUBLES_H
