// SPDX-License-Identifier: MIT
#ifndef TESTS_DIGEST_CASES_H
#define TESTS_DIGEST_CASES_H

// The digest's families of cases. Each case appends one line describing its
// inputs and its result (exceptions included) to the record; where the host
// has the x87 format, it also checks the result against the host.

#include <cstdint>
#include <span>
#include <string>

#include "tests/digest/random_source.h"

namespace digest {

// Failed checks against the host (or of a round trip): the first few are
// printed on stderr, all are counted.
class Mismatches {
 public:
  void Add(const std::string& record, const std::string& expected);
  std::uint64_t Count() const { return count_; }

 private:
  std::uint64_t count_ = 0;
};

using CaseFunction = void (*)(RandomSource& random, std::string& record, Mismatches& mismatches);

struct Family {
  const char* name;
  std::uint64_t cases;
  CaseFunction run;
};

std::span<const Family> Families();

// Whether this build checks against the host's long double.
bool ChecksHost();

}  // namespace digest

#endif  // TESTS_DIGEST_CASES_H
