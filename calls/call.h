// SPDX-License-Identifier: MIT
#ifndef CALLS_CALL_H
#define CALLS_CALL_H

// One call of a call log, as far as the usage figures and the pricing of
// each call need it: no names.

#include <cstdint>
#include <optional>
#include <string>

#include "base/source_position.h"

namespace calls {

enum class CallKind : std::uint8_t {
  kIncoming,
  kOutgoing,
  kNotTalkTime,  // missed, voicemail, rejected, blocked, answered elsewhere
};

// The class of the other party's number.
enum class PartyClass : std::uint8_t { kOwn, kOther, kLandline, kSkip };

// A calendar month as year * 12 + (month - 1).
using MonthIndex = std::int32_t;

// A date and time to the second on the local clock, as seconds since
// 1970-01-01 00:00:00 of that clock: the same arithmetic as UTC, so that a
// date's seconds need no time zone.
using LocalSeconds = std::int64_t;

// The 10-digit national number as an integer, or kUnknownNumber.
using NationalNumber = std::uint64_t;
inline constexpr NationalNumber kUnknownNumber = ~NationalNumber{0};

// Why a number is kUnknownNumber: withheld, a short code, or not Russian.
enum class UnknownNumberKind : std::uint8_t { kHidden, kShort, kForeign };

struct Call {
  LocalSeconds start = 0;  // the local start time
  MonthIndex month = 0;    // of `start`
  std::uint64_t seconds = 0;
  NationalNumber number = kUnknownNumber;
  UnknownNumberKind unknownKind = UnknownNumberKind::kHidden;  // when the number is unknown
  CallKind kind = CallKind::kNotTalkTime;
  std::optional<PartyClass> givenClass;  // a CSV class column that is not empty
  std::string sim;                       // the SIM card it went through; empty when not written
  base::SourcePosition position;         // its element or line
};

}  // namespace calls

#endif  // CALLS_CALL_H
