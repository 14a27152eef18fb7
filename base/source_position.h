// SPDX-License-Identifier: MIT
#ifndef BASE_SOURCE_POSITION_H
#define BASE_SOURCE_POSITION_H

// Where something stands in a file that was read.

#include <string>
#include <string_view>

namespace base {

// 1-based line, and column counted in code points. {0, 0} for a default or
// for what a program made.
struct SourcePosition {
  int line = 0;
  int column = 0;
  friend bool operator==(const SourcePosition&, const SourcePosition&) = default;
};

// "FILE:LINE:COLUMN", or "FILE" without a position.
std::string PlaceText(std::string_view fileName, SourcePosition position);

}  // namespace base

#endif  // BASE_SOURCE_POSITION_H
