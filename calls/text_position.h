// SPDX-License-Identifier: MIT
#ifndef CALLS_TEXT_POSITION_H
#define CALLS_TEXT_POSITION_H

// Byte offsets of a text as the line and column a reader is shown: lines
// split at '\n', columns counted in code points from 1, a byte order mark
// counting for nothing.

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/source_position.h"

namespace calls {

class LineIndex {
 public:
  explicit LineIndex(std::string_view text);

  base::SourcePosition PositionAt(std::size_t offset) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> lineStarts_;
};

// The column of `offset` on the line that starts at `lineStart`.
int ColumnAt(std::string_view text, std::size_t lineStart, std::size_t offset);

}  // namespace calls

#endif  // CALLS_TEXT_POSITION_H
