// SPDX-License-Identifier: MIT
#include "base/source_position.h"

#include <charconv>

namespace base {
namespace {

// Turns a file name and position into text; 16 chars hold any 32-bit int, sign included.
std::string Decimal(int number) {
  char digits[16];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

std::string PlaceText(std::string_view fileName, SourcePosition position) {
  std::string text(fileName);
  // A line of 0 drops the column too.
  if (position.line > 0) text += ':' + Decimal(position.line) + ':' + Decimal(position.column);
  return text;
}

}  // namespace base
