// SPDX-License-Identifier: MIT
#ifndef CALLS_TEXT_POSITION_H
#define CALLS_TEXT_POSITION_H

// Byte offsets of a text as the line and column a reader is shown: lines
// split at '\n', columns counted in code points from 1, a byte order mark
// counting for nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/source_position.h"

namespace calls {

// Each position is found by walking from the last one or the one before,
// so that positions asked for in about the order of the text, as readers
// find problems, cost one walk over it, however long its lines. The line
// ends are taken once, one bit a byte: a parser may then change the bytes
// inside values without moving a line.
class TextPositions {
 public:
  explicit TextPositions(std::string_view text);

  base::SourcePosition PositionAt(std::size_t offset);
  // The bytes walked over so far, to show that the walk stays linear.
  std::size_t bytesWalked() const { return walked_; }

 private:
  struct Place {
    std::size_t offset = 0;
    int line = 1;
    int column = 1;
  };
  bool IsLineEnd(std::size_t offset) const { return (lineEnds_[offset / 64] >> (offset % 64)) & 1U; }

  std::string_view text_;
  std::vector<std::uint64_t> lineEnds_;
  std::size_t firstOffset_ = 0;  // after a byte order mark
  Place last_;
  Place beforeLast_;
  std::size_t walked_ = 0;
};

// The code points of `text`, as columns count them.
int CodePoints(std::string_view text);

}  // namespace calls

#endif  // CALLS_TEXT_POSITION_H
