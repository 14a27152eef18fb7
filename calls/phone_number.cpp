// SPDX-License-Identifier: MIT
#include "calls/phone_number.h"

namespace calls {
namespace {

// Turns a written number into a ten-digit integer and such an integer back into +7 text.
// NormaliseNumber collects the digits first and only then judges their count and leading digit.
constexpr std::size_t kNationalDigits = 10;

}  // namespace

NationalNumber NormaliseNumber(std::string_view written) {
  // Eleven digits are the most accepted, so a twelfth is stored only to fail the count checks, and
  // a thirteenth ends the scan before it could overrun the buffer.
  char digits[kNationalDigits + 2];
  std::size_t count = 0;
  bool plus = false;
  for (const char c : written) {
    if (c == ' ' || c == '-' || c == '(' || c == ')') continue;
    if (c == '+' && count == 0 && !plus) {
      plus = true;
      continue;
    }
    if (c < '0' || c > '9' || count == sizeof digits) return kUnknownNumber;
    digits[count++] = c;
  }
  std::size_t first = 0;
  if (plus) {
    if (count != kNationalDigits + 1 || digits[0] != '7') return kUnknownNumber;
    first = 1;
  } else if (count == kNationalDigits + 1) {
    if (digits[0] != '7' && digits[0] != '8') return kUnknownNumber;
    first = 1;
  } else if (count != kNationalDigits) {
    return kUnknownNumber;
  }
  // Kazakhstan shares the country code 7 and numbers from 6 and 7: foreign.
  if (digits[first] == '6' || digits[first] == '7') return kUnknownNumber;
  NationalNumber number = 0;
  for (std::size_t i = first; i < count; ++i) number = number * 10 + static_cast<NationalNumber>(digits[i] - '0');
  return number;
}

std::string NumberText(NationalNumber number) {
  std::string text = "+7";
  text.resize(2 + kNationalDigits);
  // Filled from the right so that leading zeros stay: 12 becomes "+70000000012".
  for (std::size_t i = text.size(); i > 2; --i) {
    text[i - 1] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
  return text;
}

}  // namespace calls
