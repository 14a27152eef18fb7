// SPDX-License-Identifier: MIT
#ifndef CALLS_TIME_ZONE_H
#define CALLS_TIME_ZONE_H

// Whether TZ names a time zone. The C library takes a TZ it cannot read as
// UTC without a word, which would move calls into other months; so a TZ is
// checked first: a zone of the system's database (a file under TZDIR or
// /usr/share/zoneinfo, or an absolute path) or a POSIX rule such as MSK-3,
// either one after an optional ':'.

#include <optional>
#include <string>
#include <string_view>

namespace calls {

// A POSIX TZ rule: "MSK-3", "<+03>-3", "EST5EDT,M3.2.0,M11.1.0".
bool IsPosixTimeZoneRule(std::string_view rule);

bool IsKnownTimeZone(std::string_view tz);

// The value of TZ when it is set, not empty and no known time zone.
std::optional<std::string> UnknownTimeZone();

}  // namespace calls

#endif  // CALLS_TIME_ZONE_H
