// SPDX-License-Identifier: MIT
#include "calls/prefix_rules.h"

#include <array>
#include <string>

#include "calls/csv_columns.h"
#include "calls/party_class.h"

namespace calls {
namespace {

// Loads prefix and class rows into a hash map and finds the rule with the longest prefix of a
// number. Read stores each prefix under a key of its digits and length and notes the length in
// lengths_; Find shortens the number digit by digit and probes only the lengths noted. A bad row
// is reported and skipped, so the rows after it are still checked.
constexpr int kNationalDigits = 10;
constexpr std::array<ColumnName, 2> kColumns = {{{"prefix", true}, {"class", true}}};
// These index the result of FindColumns, so they must keep the order of kColumns.
enum Column : std::size_t { kPrefix, kClass };

// A prefix's digits and its length in one key.
std::uint64_t PrefixKey(std::uint64_t digits, int length) {
  // Ten digits stay below 2^34, so they never reach the length at bit 40. The length keeps "12"
  // and "012" apart, whose digits give the same number.
  return (static_cast<std::uint64_t>(length) << 40) | digits;
}

}  // namespace

void PrefixRules::Read(std::string_view text, DiagnosticList& errors) {
  CsvReader reader(text, ',');
  std::vector<CsvField> fields;
  if (!reader.Next(fields, kMostColumns + 1)) {
    errors.Add(reader.error() ? *reader.error() : Diagnostic({1, 1}, DiagnosticKind::kEmptyFile));
    return;
  }
  const auto columns = FindColumns(reader, fields, kColumns, OtherColumns::kRefused, errors);
  if (!columns) return;
  const std::size_t width = fields.size();
  while (reader.Next(fields, width + 1)) {
    if (!HasHeaderWidth(reader, fields, width, errors)) continue;
    const CsvField& prefix = fields[*(*columns)[kPrefix]];
    const CsvField& name = fields[*(*columns)[kClass]];
    std::uint64_t digits = 0;
    // At most ten digits also keeps `digits` from overflowing and the length within the bits of
    // lengths_.
    bool ok = !prefix.text.empty() && prefix.text.size() <= kNationalDigits;
    for (const char c : prefix.text) {
      ok = ok && c >= '0' && c <= '9';
      if (ok) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!ok) {
      errors.AddMade(
          [&] { return Diagnostic(reader.PositionOf(prefix), DiagnosticKind::kBadPrefix, std::string(prefix.text)); });
      continue;
    }
    const std::optional<PartyClass> partyClass = PartyClassNamed(name.text);
    if (!partyClass) {
      errors.AddMade(
          [&] { return Diagnostic(reader.PositionOf(name), DiagnosticKind::kUnknownClass, std::string(name.text)); });
      continue;
    }
    const int length = static_cast<int>(prefix.text.size());
    // try_emplace leaves an existing rule alone, so the first of two equal prefixes stays in force
    // and its line goes into the report of the second.
    const auto [rule, added] = rules_.try_emplace(PrefixKey(digits, length), Rule{*partyClass, prefix.line});
    if (!added) {
      const int firstLine = rule->second.line;
      errors.AddMade([&] {
        Diagnostic repeated(reader.PositionOf(prefix), DiagnosticKind::kRepeatedPrefix, std::string(prefix.text));
        repeated.number = firstLine;
        return repeated;
      });
      continue;
    }
    lengths_ |= 1U << length;
  }
  // Next returns false at the end of the text and on a reading error alike; only the error tells
  // them apart.
  if (reader.error()) errors.Add(*reader.error());
}

std::optional<PartyClass> PrefixRules::Find(NationalNumber number) const {
  if (number == kUnknownNumber) return std::nullopt;
  std::uint64_t digits = number;
  // `digits` always holds the first `length` digits: 9161234567 at ten, 916 at three, 9 at one.
  // Going down from ten makes a rule for 916 win over one for 9.
  for (int length = kNationalDigits; length > 0; --length, digits /= 10) {
    if ((lengths_ & (1U << length)) == 0) continue;
    if (const auto rule = rules_.find(PrefixKey(digits, length)); rule != rules_.end()) return rule->second.partyClass;
  }
  return std::nullopt;
}

}  // namespace calls
