// SPDX-License-Identifier: MIT
// The comparison program's start-up with a plan file, ended after its
// window's first paint: the "compare" side of the start-up benchmark.
#include "bench/first_paint.h"
#include "compare/startup.h"
#include "compare/widgets/compare_window.h"

int main(int argc, char* argv[]) {
  return compare::Run(argc, argv, [](compare::CompareWindow& window) { new TQuitAfterFirstPaint(&window); });
}
