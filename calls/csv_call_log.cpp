// SPDX-License-Identifier: MIT
// The CSV call list: start,direction,number,seconds and an optional class
// and sim, in any order.
#include <array>
#include <string>

#include "calls/call_log_reader.h"
#include "calls/csv_columns.h"
#include "calls/digits.h"
#include "calls/months.h"
#include "calls/party_class.h"
#include "calls/phone_number.h"
#include "calls/unknown_number.h"

namespace calls {
namespace {

// Turns the records of a CSV text into calls, one record at a time. The header is resolved first,
// and its column places and width then govern how each later record is read. A bad value or a
// wrong field count is noted and reading goes on, while a quoting error ends it; either way the
// calls gathered so far are dropped at the end.
enum Column : std::size_t { kStart, kDirection, kNumber, kSeconds, kClass, kSim };
// In the order of Column, whose values index both this table and the places FindColumns returns: a
// new column goes at the same place in both.
constexpr std::array<ColumnName, 6> kColumns = {
    {{"start", true}, {"direction", true}, {"number", true}, {"seconds", true}, {"class", false}, {"sim", false}}};

constexpr std::size_t kDateTimeLength = 19;  // YYYY-MM-DD HH:MM:SS

// Reads up to index 16, so the caller checks the length first.
bool Separators(std::string_view text) {
  return text[4] == '-' && text[7] == '-' && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':';
}

// A trailing "Z", "+HH:MM" or "-HH:MM" as seconds east of UTC; nothing when
// `suffix` is none of these.
std::optional<int> UtcOffset(std::string_view suffix) {
  if (suffix == "Z") return 0;
  // The size is tested first, since the indexes after it need six characters.
  if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':') return std::nullopt;
  const int hours = FixedDigits(suffix, 1, 2);
  const int minutes = FixedDigits(suffix, 4, 2);
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  // "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and "-05:30" gives -19800.
  const int offset = hours * 3600 + minutes * 60;
  return suffix[0] == '-' ? -offset : offset;
}

// A start time: as written, or, with a UTC offset, in the local time zone.
std::optional<LocalSeconds> StartTime(std::string_view text) {
  if (text.size() < kDateTimeLength || !Separators(text)) return std::nullopt;
  const int year = FixedDigits(text, 0, 4);
  const int month = FixedDigits(text, 5, 2);
  const int day = FixedDigits(text, 8, 2);
  const int hour = FixedDigits(text, 11, 2);
  const int minute = FixedDigits(text, 14, 2);
  const int second = FixedDigits(text, 17, 2);
  // The month is tested before DaysInMonth is called, so that it gets only 1 to 12. A leap second,
  // written as 60, is refused.
  if (year < kMinYear || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  if (text.size() == kDateTimeLength) return LocalTime(year, month, day, hour, minute, second);
  const std::optional<int> offset = UtcOffset(text.substr(kDateTimeLength));
  if (!offset) return std::nullopt;
  // East of UTC the local clock is ahead, so the offset is subtracted: 12:00:00+03:00 is 09:00:00
  // UTC.
  return LocalTimeOfUtc(UtcSeconds(year, month, day, hour, minute, second) - *offset);
}

}  // namespace

CallLog ReadCsvCallLog(std::string_view text) {
  CallLog log;
  CsvReader reader(text, ',');
  std::vector<CsvField> fields;
  // Moves the log out, so it may only be called in a return.
  const auto fail = [&] {
    if (reader.error()) log.errors.Add(*reader.error());
    log.calls.clear();
    return std::move(log);
  };
  if (!reader.Next(fields, kMostColumns + 1)) return fail();
  const auto columns = FindColumns(reader, fields, kColumns, OtherColumns::kIgnored, log.errors);
  if (!columns) return fail();
  const std::size_t width = fields.size();
  // Valid only for a column the header has. FindColumns guarantees the required ones; kClass and
  // kSim must be tested first.
  const auto field = [&](Column column) -> const CsvField& { return fields[*(*columns)[column]]; };
  const auto error = [&](Column column, DiagnosticKind kind) {
    log.errors.AddMade(
        [&] { return Diagnostic(reader.PositionOf(field(column)), kind, std::string(field(column).text)); });
  };

  // One field beyond the width is kept, so that an error can point at the first surplus field.
  while (reader.Next(fields, width + 1)) {
    if (!HasHeaderWidth(reader, fields, width, log.errors)) continue;
    Call call;
    call.position = {fields.front().line, 1};
    // A bad value doesn't end the record: its other columns are still checked, so one line can
    // report several errors.
    bool ok = true;
    if (const std::optional<LocalSeconds> start = StartTime(field(kStart).text)) {
      call.start = *start;
      call.month = MonthOf(*start);
    } else {
      error(kStart, DiagnosticKind::kBadStart);
      ok = false;
    }
    const std::string_view direction = field(kDirection).text;
    if (direction == "in" || direction == "out") {
      call.kind = direction == "in" ? CallKind::kIncoming : CallKind::kOutgoing;
    } else {
      error(kDirection, DiagnosticKind::kBadDirection);
      ok = false;
    }
    if (!ParseWhole(field(kSeconds).text, call.seconds)) {
      error(kSeconds, DiagnosticKind::kBadSeconds);
      ok = false;
    }
    // An empty class is the same as no class column: givenClass stays unset and the classifier
    // goes on to its other rules.
    if ((*columns)[kClass] && !field(kClass).text.empty()) {
      call.givenClass = PartyClassNamed(field(kClass).text);
      if (!call.givenClass) {
        error(kClass, DiagnosticKind::kUnknownClass);
        ok = false;
      }
    }
    call.number = NormaliseNumber(field(kNumber).text);
    if (call.number == kUnknownNumber) call.unknownKind = KindOfUnknownNumber(field(kNumber).text);
    if ((*columns)[kSim]) call.sim = field(kSim).text;
    if (ok) log.calls.push_back(std::move(call));
  }
  // Next returns false both at the end of the text and at a quoting error, so the reader has to be
  // asked which it was.
  if (reader.error() || !log.errors.empty()) return fail();
  return log;
}

}  // namespace calls
