// SPDX-License-Identifier: MIT
#ifndef CLI_PROGRESS_BAR_H
#define CLI_PROGRESS_BAR_H

// A progress bar for a long run: one line on a terminal, redrawn with a
// carriage return and cleared at the end; nothing at all when the output is
// not a terminal (a pipe, a file), so that logs stay clean.

#include <cstddef>
#include <string>

namespace cli {

class ProgressBar {
 public:
  // Draws on the file descriptor `fd` if it is a terminal.
  explicit ProgressBar(int fd);
  // Clears the line, if anything was drawn.
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` from 0 to 1; redrawn when the whole per cent changes.
  void Show(double done);

 private:
  void Write(const std::string& text) const;

  int fd_;
  bool terminal_;
  int shown_ = -1;  // the per cent drawn last, -1 before the first
};

// Whether pricing `plans` plans at minutes 0..upTo on `cores` cores takes
// over a second, at the speed cheapest_bench measures on one core.
bool CheapestTakesOverASecond(std::size_t plans, int upTo, std::size_t cores);

// Whether pricing `billedPlans` billed plans call by call over `calls`
// counted calls on `cores` cores takes over a second, at the speed
// calls_bench measures on one core.
bool CallLogTakesOverASecond(std::size_t billedPlans, std::size_t calls, std::size_t cores);

}  // namespace cli

#endif  // CLI_PROGRESS_BAR_H
