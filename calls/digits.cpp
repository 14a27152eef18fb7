// SPDX-License-Identifier: MIT
#include "calls/digits.h"

namespace calls {

// Builds the value digit by digit, "0416" giving 416; -1 can mean failure because digits alone are
// never negative.
int FixedDigits(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace calls
