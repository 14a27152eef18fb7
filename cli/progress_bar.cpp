// SPDX-License-Identifier: MIT
#include "cli/progress_bar.h"

#include <unistd.h>

#include <algorithm>

namespace cli {
namespace {

constexpr int kBarWidth = 30;
// A plan at one minute, on one core, with some room above the measured
// 30 ns for slower machines.
constexpr double kSecondsPerCost = 60e-9;
// A call of a billed plan priced, on one core, likewise with room above
// the measured time.
constexpr double kSecondsPerCallPriced = 20e-9;

// Whether `work` items at `seconds` each, on `cores` cores, take over a
// second.
bool OverASecond(double work, double seconds, std::size_t cores) {
  return work * seconds / static_cast<double>(std::max<std::size_t>(cores, 1)) > 1.0;
}

}  // namespace

ProgressBar::ProgressBar(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

ProgressBar::~ProgressBar() {
  if (shown_ >= 0) Write("\r\x1b[K");
}

void ProgressBar::Show(double done) {
  if (!terminal_) return;
  const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100);
  if (percent == shown_) return;
  shown_ = percent;
  const int filled = percent * kBarWidth / 100;
  Write("\rzolvex-calc: [" + std::string(static_cast<std::size_t>(filled), '#') +
        std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " + std::to_string(percent) + "%");
}

void ProgressBar::Write(const std::string& text) const {
  // A bar that cannot be drawn is no reason to stop the work.
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd_, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

bool CheapestTakesOverASecond(std::size_t plans, int upTo, std::size_t cores) {
  const double costs = static_cast<double>(plans) * (static_cast<double>(std::max(upTo, 0)) + 1);
  return OverASecond(costs, kSecondsPerCost, cores);
}

bool CallLogTakesOverASecond(std::size_t billedPlans, std::size_t calls, std::size_t cores) {
  return OverASecond(static_cast<double>(billedPlans) * static_cast<double>(calls), kSecondsPerCallPriced, cores);
}

}  // namespace cli
