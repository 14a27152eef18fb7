// SPDX-License-Identifier: MIT
// Registry files: ';' separated, fields as registry_fields.h reads them, one
// of three headers, in UTF-8 or Windows-1251.
#include "calls/numbering_registry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "calls/digits.h"
#include "calls/phone_number.h"
#include "calls/registry_fields.h"
#include "calls/text_position.h"
#include "calls/trimmed.h"
#include "calls/utf8.h"
#include "calls/windows1251.h"

namespace calls {
namespace {

// Reads registry files into one list of number ranges and answers which range holds a number.
// AddFile runs a RegistryFileReader, which recognises the header, checks each row and appends to
// the registry's ranges and operators, reporting bad rows without stopping. Finish must follow the
// last AddFile: it sorts the ranges, joins repeated rows, reports overlaps and builds the list of
// starts that Find searches. Ranges refer to operators and files by index, so those lists may grow
// but must not be reordered.
constexpr NationalNumber kCodeFactor = 10'000'000;  // seven digits follow the code
constexpr std::size_t kCodeDigits = 3;
constexpr std::size_t kSubscriberDigits = 7;

// The header's columns up to Регион, and what may follow.
constexpr std::array<std::string_view, 6> kCommonHeader = {"АВС/ DEF", "От", "До", "Емкость", "Оператор", "Регион"};
// The values are positions in kCommonHeader and must follow its order.
enum Field : std::size_t { kCode, kFrom, kTo, kCapacity, kOperator };
constexpr std::size_t kLongestHeader = kCommonHeader.size() + 2;

std::string Decimal(std::uint64_t value) { return std::to_string(value); }

// The value of a field of exactly `count` digits, or nothing.
std::optional<NationalNumber> Digits(std::string_view text, std::size_t count) {
  // The length is tested first, so "12345678" is refused rather than read as its first seven
  // digits.
  const int value = text.size() == count ? FixedDigits(text, 0, count) : -1;
  if (value < 0) return std::nullopt;
  return static_cast<NationalNumber>(value);
}

// Where the tax number stands: nothing for the six-column header.
std::optional<std::optional<std::size_t>> TaxNumberColumn(const std::vector<RegistryField>& header) {
  if (header.size() < kCommonHeader.size() || header.size() > kLongestHeader) return std::nullopt;
  for (std::size_t i = 0; i < kCommonHeader.size(); ++i) {
    if (header[i].text != kCommonHeader[i]) return std::nullopt;
  }
  // The outer optional says whether the header is known, the inner one whether it has a tax
  // column. Here the header is known and the column absent; seven columns give index 6, eight give
  // 7.
  if (header.size() == kCommonHeader.size()) return std::optional<std::size_t>();
  if (header.back().text != "ИНН") return std::nullopt;
  if (header.size() == kCommonHeader.size() + 2 && header[kCommonHeader.size()].text != "Территория ГАР") {
    return std::nullopt;
  }
  return std::optional<std::size_t>(header.size() - 1);
}

// The column of `offset` in a line, in code points.
int Column(std::string_view line, std::size_t offset) { return 1 + CodePoints(line.substr(0, offset)); }

// Lives for one file. Its operatorIndex_ starts empty, so an operator named in two files gets an
// entry from each.
class RegistryFileReader {
 public:
  RegistryFileReader(const std::string& fileName, std::string_view text, std::uint32_t file,
                     std::vector<NumberRange>& ranges, std::vector<RangeOperator>& operators, FileDiagnostics& errors)
      : fileName_(fileName), text_(text), file_(file), ranges_(ranges), operators_(operators), errors_(errors) {}

  void Read() {
    const std::size_t invalid = FirstInvalidUtf8(text_);
    // One invalid sequence makes the whole file count as Windows-1251; the encoding is never mixed
    // within a file.
    windows1251_ = invalid != std::string_view::npos;
    // Starts after a byte order mark, which would otherwise stick to the first column's name and
    // make the header unknown.
    std::size_t at = windows1251_ ? 0 : text_.size() - WithoutByteOrderMark(text_).size();
    std::optional<std::optional<std::size_t>> taxNumber;
    std::size_t width = 0;
    for (int line = 1; at < text_.size(); ++line) {
      // A last line without a newline ends at the end of the text.
      const std::size_t end = std::min(text_.find('\n', at), text_.size());
      std::string_view bytes = text_.substr(at, end - at);
      at = end + 1;
      if (bytes.ends_with('\r')) bytes.remove_suffix(1);
      // Blank lines are skipped but still counted, since the loop itself advances line.
      if (bytes.empty()) continue;
      const std::string_view text = Decoded(bytes);
      // Asks for one field more than wanted, so that a surplus field can be seen: TaxNumberColumn
      // refuses a header of nine, and the error below can point at a row's first extra field.
      const std::vector<RegistryField>& fields = fields_.Split(text, taxNumber ? width + 1 : kLongestHeader + 1);
      if (!taxNumber) {
        taxNumber = TaxNumberColumn(fields);
        if (taxNumber) {
          width = fields.size();
          continue;
        }
        // Neither UTF-8 nor a registry in Windows-1251: the first byte
        // that is not UTF-8 says more than the header.
        if (windows1251_) {
          Error({TextPositions(text_).PositionAt(invalid), DiagnosticKind::kNotUtf8});
        } else {
          Error({{line, 1}, DiagnosticKind::kNotRegistry});
        }
        return;
      }
      if (fields_.fieldCount() != width) {
        errors_.AddMade(fileName_, [&] {
          // Points at the first surplus field, or at the end of the line when fields are missing.
          const std::size_t offset = fields.size() > width ? fields[width].offset : text.size();
          Diagnostic diagnostic({line, Column(text, offset)}, DiagnosticKind::kFieldCount);
          diagnostic.number = static_cast<int>(fields_.fieldCount());
          diagnostic.wanted = static_cast<int>(width);
          return diagnostic;
        });
        // A bad row is dropped and reading goes on, whereas an unknown header ends the file, as
        // its columns mean nothing.
        continue;
      }
      ReadRow(line, text, fields, *taxNumber);
    }
    // No header by now means that no line held anything, for an unknown one has returned above.
    if (!taxNumber) Error({{1, 1}, DiagnosticKind::kEmptyFile});
  }

 private:
  void Error(Diagnostic diagnostic) { errors_.Add(fileName_, std::move(diagnostic)); }
  void Error(int line, std::string_view text, const RegistryField& field, DiagnosticKind kind) {
    errors_.AddMade(fileName_, [&] { return Diagnostic({line, Column(text, field.offset)}, kind); });
  }

  // The line in UTF-8.
  std::string_view Decoded(std::string_view bytes) {
    if (!windows1251_) return bytes;
    // The buffer is reused, so the returned view holds only until the next line is decoded.
    decoded_.clear();
    AppendWindows1251AsUtf8(bytes, decoded_);
    return decoded_;
  }

  void ReadRow(int line, std::string_view text, const std::vector<RegistryField>& fields,
               std::optional<std::size_t> taxNumber) {
    const std::optional<NationalNumber> code = Digits(fields[kCode].text, kCodeDigits);
    const std::optional<NationalNumber> from = Digits(fields[kFrom].text, kSubscriberDigits);
    const std::optional<NationalNumber> to = Digits(fields[kTo].text, kSubscriberDigits);
    // Each row reports at most one problem, the first in this order, and adds no range after it.
    if (!code) return Error(line, text, fields[kCode], DiagnosticKind::kBadCode);
    if (!from) return Error(line, text, fields[kFrom], DiagnosticKind::kBadRangeStart);
    if (!to) return Error(line, text, fields[kTo], DiagnosticKind::kBadRangeEnd);
    // Equal ends are allowed: they make a range of one number.
    if (*to < *from) return Error(line, text, fields[kTo], DiagnosticKind::kRangeEndBeforeStart);
    std::uint64_t capacity = 0;
    // Only the form of the capacity is checked; the range's size comes from its two ends.
    if (!ParseWhole(fields[kCapacity].text, capacity)) {
      return Error(line, text, fields[kCapacity], DiagnosticKind::kBadCapacity);
    }
    const std::string_view name = TrimmedSpaces(fields[kOperator].text);
    const std::string_view tax = taxNumber ? TrimmedSpaces(fields[*taxNumber].text) : std::string_view();
    key_.assign(name);
    // Lines are split at '\n', so neither part can contain it, and no two different pairs can form
    // the same key.
    key_ += '\n';
    key_ += tax;
    auto found = operatorIndex_.find(key_);
    if (found == operatorIndex_.end()) {
      // The size before the new entry is added is that entry's index.
      found = operatorIndex_.emplace(key_, static_cast<std::uint32_t>(operators_.size())).first;
      RangeOperator& added = operators_.emplace_back();
      added.name = name;
      if (!tax.empty()) added.taxNumbers.emplace_back(tax);
    }
    // Code 916 and subscriber number 1234567 become 916 * 10000000 + 1234567 = 9161234567.
    const NumberRange range{*code * kCodeFactor + *from, *code * kCodeFactor + *to, found->second, file_, line};
    if (range.mobile()) operators_[found->second].mobile = true;
    ranges_.push_back(range);
  }

  const std::string& fileName_;
  std::string_view text_;
  std::uint32_t file_;
  std::vector<NumberRange>& ranges_;
  std::vector<RangeOperator>& operators_;
  FileDiagnostics& errors_;
  bool windows1251_ = false;
  std::string decoded_;
  RegistryFields fields_;
  std::unordered_map<std::string, std::uint32_t> operatorIndex_;
  std::string key_;
};

}  // namespace

// Both ends of a range share its code, so the first number decides for the whole range.
bool NumberRange::mobile() const { return IsMobileNumber(from); }

void NumberingRegistry::AddFile(const std::string& fileName, std::string text, FileDiagnostics& errors) {
  const auto file = static_cast<std::uint32_t>(fileNames_.size());
  fileNames_.push_back(fileName);
  // The reader keeps references and a view of text, so it must not outlive this call.
  RegistryFileReader(fileName, text, file, ranges_, operators_, errors).Read();
}

std::uint32_t NumberingRegistry::MergedOperator(std::vector<NumberRange>::const_iterator first,
                                                std::vector<NumberRange>::const_iterator last) {
  std::vector<std::string> taxNumbers;
  for (auto copy = first; copy != last; ++copy) {
    for (const std::string& tax : operators_[copy->operatorIndex].taxNumbers) {
      if (std::find(taxNumbers.begin(), taxNumbers.end(), tax) == taxNumbers.end()) taxNumbers.push_back(tax);
    }
  }
  // The first copy's numbers were collected first, so equal lists mean the others added none and
  // its entry can serve.
  if (taxNumbers == operators_[first->operatorIndex].taxNumbers) return first->operatorIndex;
  // Other ranges may use the old entry, so it is copied and left unchanged.
  RangeOperator merged = operators_[first->operatorIndex];
  merged.taxNumbers = std::move(taxNumbers);
  operators_.push_back(std::move(merged));
  return static_cast<std::uint32_t>(operators_.size() - 1);
}

void NumberingRegistry::Finish(FileDiagnostics& errors) {
  // The operator's name is looked up only for ranges alike, which are few.
  std::sort(ranges_.begin(), ranges_.end(), [this](const NumberRange& a, const NumberRange& b) {
    if (a.from != b.from || a.to != b.to) return a.from != b.from ? a.from < b.from : a.to < b.to;
    // The name comes before the file so that copies from different files end up adjacent; file and
    // line then settle which copy is first.
    return std::tie(operators_[a.operatorIndex].name, a.file, a.line) <
           std::tie(operators_[b.operatorIndex].name, b.file, b.line);
  });
  // The copies of a row, now side by side, as one: the first in file order.
  const auto sameRow = [this](const NumberRange& a, const NumberRange& b) {
    // Equal ends under different names are not copies; they stay apart and are reported as an
    // overlap.
    return a.from == b.from && a.to == b.to && operators_[a.operatorIndex].name == operators_[b.operatorIndex].name;
  };
  std::size_t kept = 0;
  for (auto first = ranges_.begin(); first != ranges_.end();) {
    auto last = first + 1;
    while (last != ranges_.end() && sameRow(*first, *last)) ++last;
    NumberRange range = *first;
    if (last - first > 1) range.operatorIndex = MergedOperator(first, last);
    // Compacts in place: kept never passes first, so no unread range is overwritten.
    ranges_[kept++] = range;
    first = last;
  }
  ranges_.resize(kept);

  starts_.clear();
  // Must be built after the copies are gone, since Find uses a position in starts_ as one in
  // ranges_.
  for (const NumberRange& range : ranges_) starts_.push_back(range.from);
  const auto before = [](const NumberRange& a, const NumberRange& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  };
  const auto rangeText = [](const NumberRange& range) { return Decimal(range.from) + "-" + Decimal(range.to); };
  // Each range against the one before it that reaches furthest: a range
  // may overlap one that is not next to it.
  std::size_t reach = 0;
  for (std::size_t i = 1; i < ranges_.size(); ++i) {
    const NumberRange& earlier = ranges_[reach];
    const NumberRange& range = ranges_[i];
    // Both ends belong to the range, so touching at one number is an overlap. The sort by from
    // makes this single comparison enough.
    if (range.from <= earlier.to) {
      const NumberRange& first = before(earlier, range) ? earlier : range;
      const NumberRange& second = before(earlier, range) ? range : earlier;
      // The error goes to whichever range was read later, whatever their order by number.
      errors.AddMade(fileNames_[second.file], [&] {
        Diagnostic overlap({second.line, 1}, DiagnosticKind::kOverlappingRanges, rangeText(second));
        overlap.other = rangeText(first);
        if (first.file != second.file) overlap.otherFile = fileNames_[first.file];
        overlap.number = first.line;
        return overlap;
      });
    }
    // With 100-900, 200-300 and 400-500, reach stays at the first, so the third is found to
    // overlap it although its neighbour ends at 300.
    if (range.to > earlier.to) reach = i;
  }
}

const NumberRange* NumberingRegistry::Find(NationalNumber number) const {
  // Finds the first start above number; the range before it is the candidate. With starts 100, 200
  // and 300, number 250 leads to the second range.
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), number);
  if (next == starts_.begin()) return nullptr;
  const NumberRange& range = ranges_[static_cast<std::size_t>(next - starts_.begin()) - 1];
  // A number in the gap after the candidate gives null. The pointer refers into ranges_, so a
  // later AddFile or Finish may invalidate it.
  return number <= range.to ? &range : nullptr;
}

}  // namespace calls
