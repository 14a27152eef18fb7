// SPDX-License-Identifier: MIT
#ifndef CALC_MONEY_H
#define CALC_MONEY_H

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/float80.h"

namespace calc {

// A fixed-point amount with four decimals: the count of ten-thousandths.
// 1 is 10000, 0.04 is 400, -3.25 is -32500. Every figure of a plan is one.
using TMoney = std::int64_t;

// The count of one whole unit.
inline constexpr TMoney kMoneyOne = 10000;

// Converts a field's whole text; raises EConvertError with the text unchanged
// in its message when the text is not a number or lies outside TMoney.
TMoney ParseMoney(std::string_view text);

// The shortest exact text of `value` with the current decimal separator:
// "0", "-3,25", "0,0001". ParseMoney reads it back to `value`.
std::string MoneyToText(TMoney value);

// Stores an intermediate value: nearest count, ties to even; raises
// EInvalidOp when that count lies outside TMoney.
TMoney RoundToMoney(TExtended value);

// The one decimal separator both conversions use, process-wide. It is '.'
// until ReadDecimalSeparator (called at start-up) or SetDecimalSeparator
// changes it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Takes the separator from the user's regional settings (LC_NUMERIC of the
// environment): its decimal point when that is one byte, otherwise '.'.
void ReadDecimalSeparator();

}  // namespace calc

#endif  // CALC_MONEY_H
