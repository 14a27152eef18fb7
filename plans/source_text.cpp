// SPDX-License-Identifier: MIT
// Line and column into byte offsets.
#include "plans/source_text.h"

#include <algorithm>

namespace plans {
namespace {

constexpr std::size_t kCheckpointSpan = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that continue a UTF-8 sequence, 10xxxxxx, start no code point.
bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

SourceText::SourceText(std::string_view text) : text_(text) {
  // The parser counts no column for a byte order mark.
  const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // As many as needed at once: grown step by step, a long file's vectors
  // would for a moment take twice their room.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  lineStarts_.reserve(lines);
  lineCheckpoints_.reserve(lines);
  checkpoints_.reserve(lines);
  lineStarts_.push_back(static_cast<Offset32>(start));
  lineCheckpoints_.push_back(0);
  checkpoints_.push_back(static_cast<Offset32>(start));
  std::size_t column = 1;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '\n') {
      lineStarts_.push_back(static_cast<Offset32>(i + 1));
      lineCheckpoints_.push_back(static_cast<Offset32>(checkpoints_.size()));
      checkpoints_.push_back(static_cast<Offset32>(i + 1));
      column = 1;
    } else if (StartsCodePoint(text[i]) && i != lineStarts_.back()) {
      if (column++ % kCheckpointSpan == 0) checkpoints_.push_back(static_cast<Offset32>(i));
    }
  }
}

std::size_t SourceText::Offset(SourcePosition position) const {
  if (position.line < 1 || position.column < 1) return std::string_view::npos;
  const auto line = static_cast<std::size_t>(position.line - 1);
  if (line >= lineStarts_.size()) return std::string_view::npos;
  const bool last = line + 1 == lineStarts_.size();
  const std::size_t lineEnd = last ? text_.size() : lineStarts_[line + 1];
  const std::size_t checkpointsEnd = last ? checkpoints_.size() : lineCheckpoints_[line + 1];

  // The nearest checkpoint at or before the column; the column one past the
  // line's last code point may lie beyond the last checkpoint.
  const auto steps = static_cast<std::size_t>(position.column - 1);
  const std::size_t first = lineCheckpoints_[line];
  const std::size_t checkpoint = std::min(first + steps / kCheckpointSpan, checkpointsEnd - 1);
  std::size_t offset = checkpoints_[checkpoint];
  for (std::size_t step = (checkpoint - first) * kCheckpointSpan; step < steps; ++step) {
    if (offset == lineEnd) return std::string_view::npos;
    ++offset;
    while (offset < lineEnd && !StartsCodePoint(text_[offset])) ++offset;
  }
  return offset;
}

std::string_view SourceText::Between(SourcePosition begin, SourcePosition end) const {
  if (begin.line != end.line || end.column < begin.column) return {};
  const std::size_t from = Offset(begin);
  const std::size_t to = Offset(end);
  if (from == std::string_view::npos || to == std::string_view::npos) return {};
  return text_.substr(from, to - from);
}

}  // namespace plans
