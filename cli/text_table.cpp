// SPDX-License-Identifier: MIT
// Laying out a terminal table.
#include "cli/text_table.h"

#include <algorithm>
#include <cstddef>

#include "cli/terminal_text.h"

namespace cli {

namespace {

// Lays out the rows in two passes: the first finds each column's width, the second writes the
// cells. Both ask IsPadded, so a cell that was not measured is not padded either.
constexpr std::string_view kGap = "  ";

// Whether cell `column` of `row` is padded to its column.
bool IsPadded(const std::vector<std::string>& row, std::size_t column, std::size_t columns) {
  // With five columns, a row of three cells pads cells 0 and 1 and leaves cell 2, its note, as it
  // is.
  return row.size() == columns || column + 1 < row.size();
}

}  // namespace

std::string TextTable::Text() const {
  std::vector<std::size_t> widths(columns_.size(), 0);
  for (const auto& row : rows_) {
    for (std::size_t c = 0; c < row.size() && c < columns_.size(); ++c) {
      if (IsPadded(row, c, columns_.size())) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  }

  std::string text;
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t c = 0; c < row.size() && c < columns_.size(); ++c) {
      if (c > 0) line += kGap;
      if (!IsPadded(row, c, columns_.size())) {
        line += row[c];
        continue;
      }
      // Cannot go below zero: the first pass raised widths[c] to at least this cell's width.
      const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
      if (columns_[c] == Align::kRight) line += padding;
      line += row[c];
      if (columns_[c] == Align::kLeft) line += padding;
    }
    // For a line of blanks alone, npos + 1 is 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace cli
