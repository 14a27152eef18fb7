// SPDX-License-Identifier: MIT
#ifndef CALLS_PHONE_NUMBER_H
#define CALLS_PHONE_NUMBER_H

// Numbers as a call log writes them, made the 10-digit national number.

#include <string>
#include <string_view>

#include "calls/call.h"

namespace calls {

// Spaces, '-', '(' and ')' removed, then "+7", "8" or "7" followed by 10
// digits, or 10 digits alone; anything else (short codes, foreign or hidden
// numbers, Kazakhstan's numbers from 6 and 7) is kUnknownNumber.
NationalNumber NormaliseNumber(std::string_view written);

// A number starting with 9: a mobile.
inline bool IsMobileNumber(NationalNumber number) { return number >= 9'000'000'000ULL && number != kUnknownNumber; }

// A number starting with 800: a free call, which costs nothing.
inline bool IsFreeNumber(NationalNumber number) { return number >= 8'000'000'000ULL && number < 8'010'000'000ULL; }

// "+7" and the 10 digits.
std::string NumberText(NationalNumber number);

}  // namespace calls

#endif  // CALLS_PHONE_NUMBER_H
