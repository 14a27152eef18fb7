// SPDX-License-Identifier: MIT
#ifndef CALLS_MONTHS_H
#define CALLS_MONTHS_H

// Calendar months of call times. Local time is the time zone of the TZ
// environment variable, through the C library's time-zone database.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calls/call.h"

namespace calls {

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

constexpr MonthIndex MakeMonth(int year, int month) { return year * 12 + (month - 1); }

// Reads TZ again, so that a change of it since the last call counts.
void ReadTimeZone();

// The local date and time of a time in seconds since 1970-01-01 UTC;
// nothing outside the years kMinYear..kMaxYear.
std::optional<LocalSeconds> LocalTimeOfUtc(std::int64_t seconds);

// A date and time on the local clock, the fields in range.
LocalSeconds LocalTime(int year, int month, int day, int hour, int minute, int second);
MonthIndex MonthOf(LocalSeconds time);
// Midnight on the first day of `month`.
LocalSeconds MonthStart(MonthIndex month);

// Seconds since 1970-01-01 UTC of a UTC date and time, the fields in range.
std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second);

int DaysInMonth(int year, int month);

// "2024-03".
std::string MonthText(MonthIndex month);
// "YYYY-MM", the month 01..12; nothing for any other text.
std::optional<MonthIndex> ParseMonth(std::string_view text);

}  // namespace calls

#endif  // CALLS_MONTHS_H
