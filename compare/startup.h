// SPDX-License-Identifier: MIT
#ifndef COMPARE_STARTUP_H
#define COMPARE_STARTUP_H

// zolvex-compare [FILE] [--export-csv OUT.csv] [--export-chart OUT.png|OUT.svg]
//                [--calls CALLS]... [--numbering FILE]... [--own X]...
//                [--rules FILE] [--sim ID]... [--month YYYY-MM]
//
// Without an export, shows the comparison window (with FILE opened) until it
// is closed. With one, writes the exports of FILE without showing a window
// (on the offscreen platform unless QT_QPA_PLATFORM names another) and ends:
// 0 when every file was written, 1 with a message when FILE does not read or
// an export cannot be written or would be written over FILE or the other
// export, 2 on bad usage. For an export, FILE "-" is standard input and the
// CSV's OUT "-" standard output. The call-log options are zolvex-calc's,
// for an export only: their usage stands for FILE's.

#include <functional>

namespace compare {

class CompareWindow;

// `shown`, when given, runs once the window is shown (the start-up
// benchmark ends the run from there).
int Run(int argc, char* argv[], const std::function<void(CompareWindow&)>& shown = {});

}  // namespace compare

#endif  // COMPARE_STARTUP_H
