// SPDX-License-Identifier: MIT
// Registry files: ';' separated, CSV quoting, one of three headers.
#include "calls/numbering_registry.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "calls/csv_columns.h"
#include "calls/csv_reader.h"
#include "calls/digits.h"
#include "calls/phone_number.h"
#include "calls/text_position.h"
#include "calls/trimmed.h"
#include "calls/utf8.h"

namespace calls {
namespace {

constexpr NationalNumber kCodeFactor = 10'000'000;  // seven digits follow the code
constexpr std::size_t kCodeDigits = 3;
constexpr std::size_t kSubscriberDigits = 7;

// The header's columns up to Регион, and what may follow.
constexpr std::array<std::string_view, 6> kCommonHeader = {"АВС/ DEF", "От", "До", "Емкость", "Оператор", "Регион"};
enum Field : std::size_t { kCode, kFrom, kTo, kCapacity, kOperator };
// The first bytes of the header in Windows-1251: "АВС/ DEF".
constexpr std::string_view kWindows1251Header = "\xC0\xC2\xD1/ DEF";

std::string Decimal(std::uint64_t value) { return std::to_string(value); }

// The value of a field of exactly `count` digits, or nothing.
std::optional<NationalNumber> Digits(std::string_view text, std::size_t count) {
  const int value = text.size() == count ? FixedDigits(text, 0, count) : -1;
  if (value < 0) return std::nullopt;
  return static_cast<NationalNumber>(value);
}

// Where the tax number stands: nothing for the six-column header.
std::optional<std::optional<std::size_t>> TaxNumberColumn(const std::vector<CsvField>& header) {
  if (header.size() < kCommonHeader.size() || header.size() > kCommonHeader.size() + 2) return std::nullopt;
  for (std::size_t i = 0; i < kCommonHeader.size(); ++i) {
    if (header[i].text != kCommonHeader[i]) return std::nullopt;
  }
  if (header.size() == kCommonHeader.size()) return std::optional<std::size_t>();
  if (header.back().text != "ИНН") return std::nullopt;
  if (header.size() == kCommonHeader.size() + 2 && header[kCommonHeader.size()].text != "Территория ГАР") {
    return std::nullopt;
  }
  return std::optional<std::size_t>(header.size() - 1);
}

class RegistryFileReader {
 public:
  RegistryFileReader(std::string_view fileName, std::string_view text, std::uint32_t file,
                     std::vector<NumberRange>& ranges, std::vector<RangeOperator>& operators,
                     std::vector<FileDiagnostic>& errors)
      : fileName_(fileName), text_(text), file_(file), ranges_(ranges), operators_(operators), errors_(errors) {}

  void Read() {
    // The header and the texts kept are checked: the other columns, long
    // and never used, are not worth the time.
    const std::string_view header = text_.substr(0, text_.find('\n'));
    if (const std::size_t bad = FirstInvalidUtf8(header); bad != std::string_view::npos) {
      const bool windows1251 = WithoutByteOrderMark(text_).starts_with(kWindows1251Header);
      Error({LineIndex(text_).PositionAt(bad), windows1251 ? DiagnosticKind::kWindows1251 : DiagnosticKind::kNotUtf8});
      return;
    }
    CsvReader reader(text_, ';');
    std::vector<CsvField> fields;
    if (!reader.Next(fields)) {
      Error(reader.error() ? *reader.error() : Diagnostic({1, 1}, DiagnosticKind::kEmptyFile));
      return;
    }
    const auto taxNumber = TaxNumberColumn(fields);
    if (!taxNumber) {
      Error({reader.PositionOf(fields.front()), DiagnosticKind::kNotRegistry});
      return;
    }
    const std::size_t width = fields.size();
    while (reader.Next(fields)) {
      if (fields.size() != width) {
        Error(FieldCountDiagnostic(fields.size() > width ? reader.PositionOf(fields[width]) : reader.EndOf(fields),
                                   fields.size(), width));
        continue;
      }
      ReadRow(reader, fields, *taxNumber);
    }
    if (reader.error()) Error(*reader.error());
  }

 private:
  void Error(Diagnostic diagnostic) { errors_.push_back({std::string(fileName_), std::move(diagnostic)}); }
  void Error(const CsvReader& reader, const CsvField& field, DiagnosticKind kind) {
    Error({reader.PositionOf(field), kind});
  }

  void ReadRow(const CsvReader& reader, const std::vector<CsvField>& fields, std::optional<std::size_t> taxNumber) {
    const std::optional<NationalNumber> code = Digits(fields[kCode].text, kCodeDigits);
    const std::optional<NationalNumber> from = Digits(fields[kFrom].text, kSubscriberDigits);
    const std::optional<NationalNumber> to = Digits(fields[kTo].text, kSubscriberDigits);
    if (!code) return Error(reader, fields[kCode], DiagnosticKind::kBadCode);
    if (!from) return Error(reader, fields[kFrom], DiagnosticKind::kBadRangeStart);
    if (!to) return Error(reader, fields[kTo], DiagnosticKind::kBadRangeEnd);
    if (*to < *from) return Error(reader, fields[kTo], DiagnosticKind::kRangeEndBeforeStart);
    std::uint64_t capacity = 0;
    if (!ParseWhole(fields[kCapacity].text, capacity)) {
      return Error(reader, fields[kCapacity], DiagnosticKind::kBadCapacity);
    }
    const std::string_view name = TrimmedSpaces(fields[kOperator].text);
    const std::string_view tax = taxNumber ? TrimmedSpaces(fields[*taxNumber].text) : std::string_view();
    for (const std::size_t kept : {std::size_t{kOperator}, taxNumber.value_or(kOperator)}) {
      if (FirstInvalidUtf8(fields[kept].text) != std::string_view::npos) {
        return Error(reader, fields[kept], DiagnosticKind::kNotUtf8);
      }
    }
    key_.assign(name);
    key_ += '\n';
    key_ += tax;
    auto found = operatorIndex_.find(key_);
    if (found == operatorIndex_.end()) {
      found = operatorIndex_.emplace(key_, static_cast<std::uint32_t>(operators_.size())).first;
      operators_.push_back({std::string(name), std::string(tax)});
    }
    ranges_.push_back(
        {*code * kCodeFactor + *from, *code * kCodeFactor + *to, found->second, file_, fields[kCode].line});
  }

  std::string_view fileName_;
  std::string_view text_;
  std::uint32_t file_;
  std::vector<NumberRange>& ranges_;
  std::vector<RangeOperator>& operators_;
  std::vector<FileDiagnostic>& errors_;
  std::unordered_map<std::string, std::uint32_t> operatorIndex_;
  std::string key_;
};

}  // namespace

bool NumberRange::mobile() const { return IsMobileNumber(from); }

void NumberingRegistry::AddFile(std::string_view fileName, std::string_view text, std::vector<FileDiagnostic>& errors) {
  const auto file = static_cast<std::uint32_t>(fileNames_.size());
  fileNames_.emplace_back(fileName);
  RegistryFileReader(fileName, text, file, ranges_, operators_, errors).Read();
}

void NumberingRegistry::Finish(std::vector<FileDiagnostic>& errors) {
  std::sort(ranges_.begin(), ranges_.end(), [](const NumberRange& a, const NumberRange& b) {
    return a.from != b.from ? a.from < b.from : a.to < b.to;
  });
  starts_.clear();
  for (const NumberRange& range : ranges_) starts_.push_back(range.from);
  const auto before = [](const NumberRange& a, const NumberRange& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  };
  const auto rangeText = [](const NumberRange& range) { return Decimal(range.from) + "-" + Decimal(range.to); };
  for (std::size_t i = 1; i < ranges_.size(); ++i) {
    const NumberRange& previous = ranges_[i - 1];
    const NumberRange& range = ranges_[i];
    if (range.from > previous.to) continue;
    const NumberRange& first = before(previous, range) ? previous : range;
    const NumberRange& second = before(previous, range) ? range : previous;
    Diagnostic overlap({second.line, 1}, DiagnosticKind::kOverlappingRanges, rangeText(second));
    overlap.other = rangeText(first);
    if (first.file != second.file) overlap.otherFile = fileNames_[first.file];
    overlap.number = first.line;
    errors.push_back({fileNames_[second.file], std::move(overlap)});
  }
}

const NumberRange* NumberingRegistry::Find(NationalNumber number) const {
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), number);
  if (next == starts_.begin()) return nullptr;
  const NumberRange& range = ranges_[static_cast<std::size_t>(next - starts_.begin()) - 1];
  return number <= range.to ? &range : nullptr;
}

}  // namespace calls
