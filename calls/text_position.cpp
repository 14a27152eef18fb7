// SPDX-License-Identifier: MIT
#include "calls/text_position.h"

#include <algorithm>
#include <cstring>

#include "calls/utf8.h"

namespace calls {

// Turns byte offsets into lines and columns by walking from a remembered place. The constructor
// marks each '\n' in a bitmap and starts after a byte order mark; PositionAt picks the nearest
// remembered place not past the offset and stores where it stopped. As each walk updates that
// shared state, calls on one object must not overlap.
TextPositions::TextPositions(std::string_view text) : text_(text), lineEnds_(text.size() / 64 + 1) {
  for (const char* p = text.data();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(text.end() - p)))) != nullptr; ++p) {
    const auto offset = static_cast<std::size_t>(p - text.data());
    lineEnds_[offset / 64] |= std::uint64_t{1} << (offset % 64);
  }
  if (text.starts_with(kByteOrderMark)) firstOffset_ = kByteOrderMark.size();
  last_.offset = beforeLast_.offset = firstOffset_;
}

base::SourcePosition TextPositions::PositionAt(std::size_t offset) {
  offset = std::min(offset, text_.size());
  if (offset < firstOffset_) return {1, 1};
  if (offset == last_.offset) return {last_.line, last_.column};
  Place place = last_.offset <= offset ? last_ : beforeLast_.offset <= offset ? beforeLast_ : Place{firstOffset_, 1, 1};
  // beforeLast_ moves up only when the walk starts at last_. With places at 500 and 100, asking
  // for 300 walks from 100, and 100 is kept for another step back.
  if (place.offset == last_.offset) beforeLast_ = last_;
  walked_ += offset - place.offset;
  for (; place.offset < offset; ++place.offset) {
    // A line end counts once it is passed, so the position of a '\n' itself is still on the line
    // it ends.
    if (IsLineEnd(place.offset)) {
      ++place.line;
      place.column = 1;
    } else if (StartsCodePoint(text_[place.offset])) {
      ++place.column;
    }
  }
  last_ = place;
  return {place.line, place.column};
}

int CodePoints(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

}  // namespace calls
