// SPDX-License-Identifier: MIT
#include "calls/unknown_number.h"

#include <algorithm>

#include "calls/trimmed.h"

namespace calls {
namespace {

// Sorts a number that NormaliseNumber refused into hidden, short or foreign, first by its
// characters and then by its digit count. It skips the same separators and allows the same single
// leading '+', so a change to the accepted spelling belongs in both functions.
constexpr std::size_t kNationalDigits = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

UnknownNumberKind KindOfUnknownNumber(std::string_view written) {
  written = TrimmedSpaces(written);
  // Android writes the presentation of a withheld number as a negative code.
  if (written.size() > 1 && written.front() == '-' && std::all_of(written.begin() + 1, written.end(), IsDigit)) {
    return UnknownNumberKind::kHidden;
  }
  std::size_t digits = 0;
  bool plus = false;
  for (const char c : written) {
    if (c == ' ' || c == '-' || c == '(' || c == ')') continue;
    if (c == '+' && digits == 0 && !plus) {
      plus = true;
      continue;
    }
    if (!IsDigit(c)) return UnknownNumberKind::kHidden;
    ++digits;
  }
  if (digits == 0) return UnknownNumberKind::kHidden;
  // Three digits such as "112" are short; ten or more reach this point as foreign.
  return digits < kNationalDigits ? UnknownNumberKind::kShort : UnknownNumberKind::kForeign;
}

}  // namespace calls
