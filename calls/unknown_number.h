// SPDX-License-Identifier: MIT
#ifndef CALLS_UNKNOWN_NUMBER_H
#define CALLS_UNKNOWN_NUMBER_H

// Why a number of a call log is no national number, so that a person can
// be told which of the calls left out were hidden, short or foreign.

#include <string_view>

#include "calls/call.h"

namespace calls {

// For a number that NormaliseNumber leaves unknown: hidden when it is
// empty, a phone's negative code for a withheld number ("-1", "-2", ...) or
// holds anything but digits, spaces, '-', '(', ')' and a leading '+';
// short with fewer digits than a national number; foreign otherwise.
UnknownNumberKind KindOfUnknownNumber(std::string_view written);

}  // namespace calls

#endif  // CALLS_UNKNOWN_NUMBER_H
