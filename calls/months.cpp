// SPDX-License-Identifier: MIT
#include "calls/months.h"

#include <ctime>

#include "calls/digits.h"

namespace calls {
namespace {

void AppendDigits(std::string& text, int value, int count) {
  std::string digits(static_cast<std::size_t>(count), '0');
  for (int i = count - 1; i >= 0; --i, value /= 10)
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  text += digits;
}

}  // namespace

void ReadTimeZone() { tzset(); }

std::optional<MonthIndex> LocalMonthOfUtc(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  const long long year = static_cast<long long>(local.tm_year) + 1900;
  if (year < kMinYear || year > kMaxYear) return std::nullopt;
  return MakeMonth(static_cast<int>(year), local.tm_mon + 1);
}

std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  return static_cast<std::int64_t>(timegm(&utc));
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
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
  if (year < kMinYear || month < 1 || month > 12) return std::nullopt;
  return MakeMonth(year, month);
}

}  // namespace calls
