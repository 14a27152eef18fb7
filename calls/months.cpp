// SPDX-License-Identifier: MIT
#include "calls/months.h"

#include <ctime>

#include "calls/digits.h"

namespace calls {
namespace {

// Converts between clock times, days and month numbers by integer arithmetic, leaving only time
// zones and UTC conversion to the C library. A local time is the clock's reading counted in
// seconds as if every day had 86400, so LocalTime, MonthOf and MonthStart need no zone. A month is
// year * 12 + month - 1, which makes consecutive months consecutive integers. LocalTimeOfUtc alone
// depends on the process's zone, which ReadTimeZone refreshes.
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kDaysPerEra = 146097;  // 400 years of the Gregorian calendar
constexpr std::int64_t kEpochDay = 719468;    // 1970-01-01 counted from 0000-03-01

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar,
// counted in eras of 400 years from March so that leap days come last.
std::int64_t DaysOfDate(int year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Division truncates toward zero, so a negative year is first shifted to round down: -1 gives
  // era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 2024-03-01 the era is 5, the year in it 24 and the day 24 * 365 + 6 = 8766, so the result
  // is 730485 + 8766 - 719468 = 19783.
  return era * kDaysPerEra + dayOfEra - kEpochDay;
}

// The month of a day counted as DaysOfDate counts it.
MonthIndex MonthOfDay(std::int64_t days) {
  days += kEpochDay;
  const std::int64_t era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
  const std::int64_t dayOfEra = days - era * kDaysPerEra;
  // Takes out the leap days before dividing by 365. The era's last day, 146096, gives (146096 -
  // 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;  // 0 for March
  const std::int64_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return static_cast<MonthIndex>(year * 12 + month - 1);
}

void AppendDigits(std::string& text, int value, int count) {
  std::string digits(static_cast<std::size_t>(count), '0');
  // Fills from the right, so 3 in two places becomes "03"; digits beyond count would be dropped.
  for (int i = count - 1; i >= 0; --i, value /= 10)
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  text += digits;
}

}  // namespace

// localtime_r is not required to look at TZ itself, so this must run before LocalTimeOfUtc for a
// changed TZ to count.
void ReadTimeZone() { tzset(); }

std::optional<LocalSeconds> LocalTimeOfUtc(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  // Widened before 1900 is added, because tm_year may be close to the largest int.
  const long long year = static_cast<long long>(local.tm_year) + 1900;
  if (year < kMinYear || year > kMaxYear) return std::nullopt;
  return LocalTime(static_cast<int>(year), local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

LocalSeconds LocalTime(int year, int month, int day, int hour, int minute, int second) {
  return DaysOfDate(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

MonthIndex MonthOf(LocalSeconds time) {
  std::int64_t days = time / kSecondsPerDay;
  // Rounds down for times before 1970: -1 second belongs to day -1, thus to December 1969, not to
  // January 1970.
  if (time % kSecondsPerDay < 0) --days;
  return MonthOfDay(days);
}

LocalSeconds MonthStart(MonthIndex month) { return LocalTime(month / 12, month % 12 + 1, 1, 0, 0, 0); }

std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  // timegm reads the fields as UTC, where mktime would apply the local zone.
  return static_cast<std::int64_t>(timegm(&utc));
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must be 1 to 12, as it indexes the table unchecked.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string MonthText(MonthIndex month) {
  std::string text;
  AppendDigits(text, month / 12, 4);
  text += '-';
  AppendDigits(text, month % 12 + 1, 2);
  return text;
}

std::optional<MonthIndex> ParseMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const int year = FixedDigits(text, 0, 4);
  const int month = FixedDigits(text, 5, 2);
  // FixedDigits gives -1 for a non-digit, which these lower bounds refuse along with year 0000;
  // four digits cannot exceed kMaxYear.
  if (year < kMinYear || month < 1 || month > 12) return std::nullopt;
  return MakeMonth(year, month);
}

}  // namespace calls
