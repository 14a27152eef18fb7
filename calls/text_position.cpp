// SPDX-License-Identifier: MIT
#include "calls/text_position.h"

#include <algorithm>

#include "calls/utf8.h"

namespace calls {

LineIndex::LineIndex(std::string_view text) : text_(text) {
  lineStarts_.push_back(0);
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
    lineStarts_.push_back(i + 1);
  }
}

base::SourcePosition LineIndex::PositionAt(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  const auto line = static_cast<std::size_t>(next - lineStarts_.begin()) - 1;
  return {static_cast<int>(line + 1), ColumnAt(text_, lineStarts_[line], offset)};
}

int ColumnAt(std::string_view text, std::size_t lineStart, std::size_t offset) {
  if (lineStart == 0 && text.starts_with(kByteOrderMark)) lineStart = std::min(offset, kByteOrderMark.size());
  int column = 1;
  for (std::size_t i = lineStart; i < offset && i < text.size(); ++i) {
    if (StartsCodePoint(text[i])) ++column;
  }
  return column;
}

}  // namespace calls
