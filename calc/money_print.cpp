// SPDX-License-Identifier: MIT
// Money text writing: the shortest exact decimal of a count.
#include <cstdint>
#include <string>

#include "calc/money.h"

namespace calc {

std::string MoneyToText(TMoney value) {
  if (value == 0) return "0";
  // The magnitude in unsigned arithmetic, so that the minimum count negates.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const auto one = static_cast<std::uint64_t>(kMoneyOne);
  std::uint64_t whole = magnitude / one;
  auto fraction = static_cast<unsigned>(magnitude % one);

  // Longest text: "-922337203685477,5808", 21 characters.
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* begin = end;
  if (fraction != 0) {
    int places = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --places;
    }
    for (; places > 0; --places) {
      *--begin = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--begin = DecimalSeparator();
  }
  do {
    *--begin = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (value < 0) *--begin = '-';
  return std::string(begin, end);
}

}  // namespace calc
