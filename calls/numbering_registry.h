// SPDX-License-Identifier: MIT
#ifndef CALLS_NUMBERING_REGISTRY_H
#define CALLS_NUMBERING_REGISTRY_H

// The numbering-plan registry: the open files of the Russian numbering
// plan (DEF-9xx.csv for mobiles, ABC-3xx/4xx/8xx.csv for fixed lines), each
// row a range of numbers with its operator. The rows of every file are kept
// in one list, sorted once, so that a number is found by binary search.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calls/call.h"
#include "calls/diagnostic.h"

namespace calls {

struct NumberRange {
  NationalNumber from = 0;
  NationalNumber to = 0;
  std::uint32_t operatorIndex = 0;  // into NumberingRegistry::operators()
  std::uint32_t file = 0;           // the order of AddFile
  int line = 0;
  // A code starting with 9 is a mobile range.
  bool mobile() const;
};

// An operator as its rows name it, spaces trimmed on both sides.
struct RangeOperator {
  std::string name;
  std::string taxNumber;  // ИНН; empty in the files without that column
};

class NumberingRegistry {
 public:
  // Reads one file's rows; its problems, if any, are added to `errors`.
  void AddFile(std::string_view fileName, std::string_view text, std::vector<FileDiagnostic>& errors);
  // Sorts the rows of every file read and reports ranges that overlap.
  void Finish(std::vector<FileDiagnostic>& errors);

  // The range holding `number`, or null; after Finish.
  const NumberRange* Find(NationalNumber number) const;
  const std::vector<RangeOperator>& operators() const { return operators_; }
  // Every range, in no particular order before Finish.
  const std::vector<NumberRange>& ranges() const { return ranges_; }
  std::size_t size() const { return ranges_.size(); }

 private:
  std::vector<NumberRange> ranges_;
  std::vector<NationalNumber> starts_;  // each range's first number, for a search that stays in cache
  std::vector<RangeOperator> operators_;
  std::vector<std::string> fileNames_;
};

}  // namespace calls

#endif  // CALLS_NUMBERING_REGISTRY_H
