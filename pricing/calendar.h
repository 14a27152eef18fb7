// SPDX-License-Identifier: MIT
#ifndef PRICING_CALENDAR_H
#define PRICING_CALENDAR_H

#include <cstdint>

namespace pricing {

// A calendar month as year * 12 + (month - 1).
using MonthIndex = std::int32_t;

// The days of that month in the Gregorian calendar: 28 to 31.
int DaysInMonth(MonthIndex month);

}  // namespace pricing

#endif  // PRICING_CALENDAR_H
