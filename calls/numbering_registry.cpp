// Registry files: ';' separated, CSV quoting, one of three headers.
#include "calls/numbering_registry.h"

#include <algorithm>
#include <array>
#include <unordered_map>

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
      Error(LineIndex(text_).PositionAt(bad), windows1251 ? "the file is in Windows-1251, not UTF-8: convert it first "
                                                            "(iconv -f WINDOWS-1251 -t UTF-8)"
                                                          : "the file is not UTF-8");
      return;
    }
    CsvReader reader(text_, ';');
    std::vector<CsvField> fields;
    if (!reader.Next(fields)) {
      Error(reader.error() ? reader.error()->position : plans::SourcePosition{1, 1},
            reader.error() ? reader.error()->message : "the file is empty");
      return;
    }
    const auto taxNumber = TaxNumberColumn(fields);
    if (!taxNumber) {
      Error(reader.PositionOf(fields.front()),
            "not a numbering-plan registry file: the header must be \"АВС/ DEF;От;До;Емкость;Оператор;Регион\", "
            "followed by \";ИНН\" or \";Территория ГАР;ИНН\"");
      return;
    }
    const std::size_t width = fields.size();
    while (reader.Next(fields)) {
      if (fields.size() != width) {
        Error(fields.size() > width ? reader.PositionOf(fields[width]) : reader.EndOf(fields),
              "the line has " + Decimal(fields.size()) + " fields, the header " + Decimal(width));
        continue;
      }
      ReadRow(reader, fields, *taxNumber);
    }
    if (reader.error()) Error(reader.error()->position, reader.error()->message);
  }

 private:
  void Error(plans::SourcePosition position, std::string message) {
    errors_.push_back({std::string(fileName_), {position, std::move(message)}});
  }

  void ReadRow(const CsvReader& reader, const std::vector<CsvField>& fields, std::optional<std::size_t> taxNumber) {
    const std::optional<NationalNumber> code = Digits(fields[kCode].text, kCodeDigits);
    const std::optional<NationalNumber> from = Digits(fields[kFrom].text, kSubscriberDigits);
    const std::optional<NationalNumber> to = Digits(fields[kTo].text, kSubscriberDigits);
    if (!code) return Error(reader.PositionOf(fields[kCode]), "the code must be 3 digits");
    if (!from) return Error(reader.PositionOf(fields[kFrom]), "\"От\" must be 7 digits");
    if (!to) return Error(reader.PositionOf(fields[kTo]), "\"До\" must be 7 digits");
    if (*to < *from) return Error(reader.PositionOf(fields[kTo]), "\"До\" is less than \"От\"");
    std::uint64_t capacity = 0;
    if (!ParseWhole(fields[kCapacity].text, capacity)) {
      return Error(reader.PositionOf(fields[kCapacity]), "the capacity must be a whole number");
    }
    const std::string_view name = TrimmedSpaces(fields[kOperator].text);
    const std::string_view tax = taxNumber ? TrimmedSpaces(fields[*taxNumber].text) : std::string_view();
    for (const std::size_t kept : {std::size_t{kOperator}, taxNumber.value_or(kOperator)}) {
      if (FirstInvalidUtf8(fields[kept].text) != std::string_view::npos) {
        return Error(reader.PositionOf(fields[kept]), "the file is not UTF-8");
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
    std::string where = first.file == second.file
                            ? "line " + Decimal(static_cast<std::uint64_t>(first.line))
                            : fileNames_[first.file] + ":" + Decimal(static_cast<std::uint64_t>(first.line));
    errors.push_back({fileNames_[second.file],
                      {{second.line, 1},
                       "the range " + rangeText(second) + " overlaps the range " + rangeText(first) + " on " + where}});
  }
}

const NumberRange* NumberingRegistry::Find(NationalNumber number) const {
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), number);
  if (next == starts_.begin()) return nullptr;
  const NumberRange& range = ranges_[static_cast<std::size_t>(next - starts_.begin()) - 1];
  return number <= range.to ? &range : nullptr;
}

}  // namespace calls
