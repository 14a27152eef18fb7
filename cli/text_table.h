// SPDX-License-Identifier: MIT
#ifndef CLI_TEXT_TABLE_H
#define CLI_TEXT_TABLE_H

// A table for the terminal: columns padded to their widest cell as shown
// (DisplayWidth), two spaces between them, no trailing blanks.

#include <string>
#include <vector>

namespace cli {

class TextTable {
 public:
  enum class Align { kLeft, kRight };

  explicit TextTable(std::vector<Align> columns) : columns_(std::move(columns)) {}

  // A row of one cell per column. A row with fewer cells ends in a note: its
  // last cell is written as it is, neither padded nor measured.
  void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

  std::string Text() const;

 private:
  std::vector<Align> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace cli

#endif  // CLI_TEXT_TABLE_H
