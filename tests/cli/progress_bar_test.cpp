// SPDX-License-Identifier: MIT
// zolvex-calc's progress bar: drawn on a terminal (a pseudo-terminal here),
// nothing on a pipe; and when a run is long enough to show it.
#include "cli/progress_bar.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace cli {
namespace {

// Whatever `fd` holds within a bounded wait for `expected` bytes; less if
// no more comes.
std::string ReadUpTo(int fd, std::size_t expected) {
  std::string text;
  char buffer[256];
  pollfd ready{fd, POLLIN, 0};
  while (text.size() < expected && poll(&ready, 1, 5000) == 1) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(ProgressBar, RedrawsOneLineOnATerminalAndClearsIt) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  {
    ProgressBar bar(slave);
    bar.Show(0.0);
    bar.Show(0.001);  // still 0 %: not drawn again
    bar.Show(0.5);
    bar.Show(1.0);
  }
  const std::string want =
      "\rzolvex-calc: [                              ] 0%"
      "\rzolvex-calc: [###############               ] 50%"
      "\rzolvex-calc: [##############################] 100%"
      "\r\x1b[K";
  EXPECT_EQ(ReadUpTo(master, want.size()), want);
  close(slave);
  close(master);
}

TEST(ProgressBar, DrawsNothingWhereTheOutputIsNoTerminal) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  {
    ProgressBar bar(ends[1]);
    bar.Show(0.5);
  }
  close(ends[1]);
  EXPECT_EQ(ReadUpTo(ends[0], 1), "");
  close(ends[0]);
}

TEST(ProgressBar, ShowsForRunsOfOverASecond) {
  struct Case {
    std::size_t plans;
    int upTo;
    std::size_t cores;
    bool shown;
  };
  const Case cases[] = {
      {10, 1000, 1, false},     // the example's size
      {10, 10000, 1, false},    // 100 000 costs
      {50000, 1000, 1, true},   // 50 million costs
      {50000, 1000, 8, false},  // the same on eight cores
      {200000, 1000, 8, true}, {20, 1000000, 1, true}, {0, 1000000, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheapestTakesOverASecond(c.plans, c.upTo, c.cores), c.shown)
        << c.plans << " plans, " << c.upTo << " minutes, " << c.cores << " cores";
  }
}

// 20 ns a call priced: 50 million calls priced on one core take a second.
TEST(ProgressBar, ShowsForCallLogsOfOverASecond) {
  struct Case {
    std::size_t billedPlans;
    std::size_t calls;
    std::size_t cores;
    bool shown;
  };
  const Case cases[] = {
      {100, 100000, 1, false},   // 10 million calls priced
      {100, 1000000, 1, true},   // 100 million
      {100, 1000000, 8, false},  // the same on eight cores
      {0, 1000000, 1, false},    // old plans only
      {1000, 1000000, 8, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallLogTakesOverASecond(c.billedPlans, c.calls, c.cores), c.shown)
        << c.billedPlans << " plans, " << c.calls << " calls, " << c.cores << " cores";
  }
}

}  // namespace
}  // namespace cli
