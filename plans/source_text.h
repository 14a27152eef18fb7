// SPDX-License-Identifier: MIT
#ifndef PLANS_SOURCE_TEXT_H
#define PLANS_SOURCE_TEXT_H

// A document's bytes addressed by line and column as the TOML parser counts
// them (lines split at '\n', columns in code points), so that a value's exact
// text can be taken from the file itself.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "plans/plan_file.h"
#include "plans/plan_reader.h"

namespace plans {

class SourceText {
 public:
  explicit SourceText(std::string_view text);

  // The bytes from `begin` up to, not including, `end` on the same line;
  // empty when the positions do not lie in order on one line of the text.
  std::string_view Between(SourcePosition begin, SourcePosition end) const;

 private:
  // The byte offset of `position`, or npos when it lies outside the text.
  std::size_t Offset(SourcePosition position) const;

  // Offsets in 32 bits, half the room: no plan file is read beyond 64 MiB.
  using Offset32 = std::uint32_t;
  static_assert(kMaxPlanFileBytes <= UINT32_MAX);

  std::string_view text_;
  std::vector<Offset32> lineStarts_;  // one past each line's end is the next start
  // The offset of every kCheckpointSpan-th code point of each line, starting
  // with its first, so that finding a column never walks far: a long line of
  // inline tables must not make reading quadratic.
  std::vector<Offset32> checkpoints_;
  std::vector<Offset32> lineCheckpoints_;  // each line's first in checkpoints_
};

}  // namespace plans

#endif  // PLANS_SOURCE_TEXT_H
