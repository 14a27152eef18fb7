// SPDX-License-Identifier: MIT
#ifndef TESTS_SCOPED_DECIMAL_SEPARATOR_H
#define TESTS_SCOPED_DECIMAL_SEPARATOR_H

#include "calc/money.h"

namespace calc::testing {

// Sets the process-wide decimal separator for one scope and restores it.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
  ~ScopedDecimalSeparator() { SetDecimalSeparator(saved_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char saved_;
};

}  // namespace calc::testing

#endif  // TESTS_SCOPED_DECIMAL_SEPARATOR_H
