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
#include "calls/diagnostic_list.h"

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
  // ИНН: none in the files without that column, more than one for a row
  // given twice with different ones.
  std::vector<std::string> taxNumbers;
  bool mobile = false;  // named by a mobile range
};

class NumberingRegistry {
 public:
  // Reads one file's rows, in UTF-8 or else in Windows-1251; its problems,
  // if any, are added to `errors`.
  void AddFile(const std::string& fileName, std::string text, FileDiagnostics& errors);
  // Sorts the rows of every file read, keeps one of a row given twice and
  // reports ranges that overlap otherwise.
  void Finish(FileDiagnostics& errors);

  // The range holding `number`, or null; after Finish.
  const NumberRange* Find(NationalNumber number) const;
  const std::vector<RangeOperator>& operators() const { return operators_; }
  // Every range, in no particular order before Finish.
  std::size_t size() const { return ranges_.size(); }

 private:
  // One operator for the copies of a row from `first` to `last`, which
  // all name it.
  std::uint32_t MergedOperator(std::vector<NumberRange>::const_iterator first,
                               std::vector<NumberRange>::const_iterator last);

  std::vector<NumberRange> ranges_;
  std::vector<NationalNumber> starts_;  // each range's first number, for a search that stays in cache
  std::vector<RangeOperator> operators_;
  std::vector<std::string> fileNames_;
};

}  // namespace calls

#endif  // CALLS_NUMBERING_REGISTRY_H
