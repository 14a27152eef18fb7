// SPDX-License-Identifier: MIT
#include "calls/time_zone.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace calls {
namespace {

// Decides whether a TZ value names a zone, either as a file of the zone database or as a POSIX
// rule. IsKnownTimeZone strips the optional colon, tries the file and then the rule;
// UnknownTimeZone applies it to the environment. RuleScanner consumes the rule from the front, and
// a failed part may already have taken characters, so a scan is given up at the first failure.
constexpr std::string_view kZoneDirectory = "/usr/share/zoneinfo";
constexpr std::string_view kZoneFileMagic = "TZif";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads a POSIX TZ rule from the front of `text`, one part at a time.
class RuleScanner {
 public:
  explicit RuleScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }
  bool Take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  bool Next(char c) const { return !text_.empty() && text_.front() == c; }

  // "MSK", or "<+03>" with letters, digits and signs.
  bool Name() {
    std::size_t length = 0;
    if (Take('<')) {
      while (length < text_.size() &&
             (IsLetter(text_[length]) || IsDigit(text_[length]) || text_[length] == '+' || text_[length] == '-')) {
        ++length;
      }
      // The length counts what stands between the brackets, so "<+03>" has just the three
      // characters required.
      if (length < 3 || length == text_.size() || text_[length] != '>') return false;
      // One more than the length, to take the '>' too.
      text_.remove_prefix(length + 1);
      return true;
    }
    while (length < text_.size() && IsLetter(text_[length])) ++length;
    text_.remove_prefix(length);
    return length >= 3;
  }

  // [+-]hh[:mm[:ss]], the hours at most `mostHours`.
  bool Time(int mostHours) {
    // At most one sign is taken: in "+-3" the '-' is left where a digit must stand, and Number
    // fails.
    if (!Take('+')) Take('-');
    int hours = 0;
    // No more than two digits are read, so "MSK-123" leaves a "3" that the next part of the rule
    // refuses.
    if (!Number(2, hours) || hours > mostHours) return false;
    // Seconds can follow only after minutes, as each round needs its own colon.
    for (int part = 0; part < 2 && Take(':'); ++part) {
      int value = 0;
      if (!Number(2, value) || value > 59) return false;
    }
    return true;
  }

  // Jn (1..365), n (0..365) or Mm.w.d, then an optional /time.
  bool Date() {
    int value = 0;
    if (Take('J')) {
      if (!Number(3, value) || value < 1 || value > 365) return false;
    } else if (Take('M')) {
      int week = 0;
      int day = 0;
      // The conditions run from left to right and each consumes its part, so their order is the
      // grammar: M3.2.0 is month 3, week 2, day 0. The day needs no lower bound, since Number
      // reads no sign.
      if (!Number(2, value) || value < 1 || value > 12 || !Take('.') || !Number(1, week) || week < 1 || week > 5 ||
          !Take('.') || !Number(1, day) || day > 6) {
        return false;
      }
    } else if (!Number(3, value) || value > 365) {
      return false;
    }
    // One hour short of seven days, far beyond the limit for offsets. Time also takes a sign, so a
    // change may fall before the date named.
    constexpr int kMostRuleHours = 167;
    return !Take('/') || Time(kMostRuleHours);
  }

 private:
  // 1 to `most` digits.
  bool Number(std::size_t most, int& value) {
    // Callers ask for three digits at most, so `value` cannot overflow. No digit at all is a
    // failure, not a zero.
    std::size_t length = 0;
    value = 0;
    while (length < most && length < text_.size() && IsDigit(text_[length])) {
      value = value * 10 + (text_[length] - '0');
      ++length;
    }
    text_.remove_prefix(length);
    return length > 0;
  }

  std::string_view text_;
};

bool IsZoneFile(const std::string& path) {
  // The unique_ptr closes the file on each way out.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  char magic[kZoneFileMagic.size()];
  // A file shorter than the magic fails the length test, so no unread bytes are compared.
  return std::fread(magic, 1, sizeof magic, file.get()) == sizeof magic &&
         std::string_view(magic, sizeof magic) == kZoneFileMagic;
}

// A zone of the database as the C library looks it up.
bool IsZoneName(std::string_view name) {
  if (name.empty()) return false;
  // An absolute path is used as it stands, without TZDIR.
  if (name.front() == '/') return IsZoneFile(std::string(name));
  const char* directory = std::getenv("TZDIR");
  // An empty TZDIR counts as unset.
  const std::string base = directory && *directory ? directory : std::string(kZoneDirectory);
  return IsZoneFile(base + '/' + std::string(name));
}

}  // namespace

bool IsPosixTimeZoneRule(std::string_view rule) {
  constexpr int kMostOffsetHours = 24;
  RuleScanner scanner(rule);
  if (!scanner.Name() || !scanner.Time(kMostOffsetHours)) return false;
  if (scanner.AtEnd()) return true;
  if (!scanner.Name()) return false;
  // The summer offset is optional, so a ',' or the end straight after the second name is accepted.
  if (!scanner.AtEnd() && !scanner.Next(',') && !scanner.Time(kMostOffsetHours)) return false;
  if (scanner.AtEnd()) return true;
  // Both dates are needed, with nothing after them. In "EST5EDT,M3.2.0,M11.1.0" the scanner has
  // taken EST, 5 and EDT by now.
  return scanner.Take(',') && scanner.Date() && scanner.Take(',') && scanner.Date() && scanner.AtEnd();
}

bool IsKnownTimeZone(std::string_view tz) {
  // A lone ":" becomes empty here and passes as known below.
  if (tz.starts_with(':')) tz.remove_prefix(1);
  // The C library's own names for UTC, with or without a database.
  if (tz.empty() || tz == "UTC" || tz == "GMT") return true;
  return IsZoneName(tz) || IsPosixTimeZoneRule(tz);
}

std::optional<std::string> UnknownTimeZone() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0' || IsKnownTimeZone(tz)) return std::nullopt;
  return std::string(tz);
}

}  // namespace calls
