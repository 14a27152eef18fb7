// The comparison program's start-up with a plan file, ended after its
// window's first paint: the "compare" side of the start-up benchmark.
#include "bench/first_paint.h"
#include "compare/startup.h"
#include "compare/widgets/compare_window.h"

int main(int argc, char* argv[]) {
  return RunCompare(argc, argv, [](TCompareWindow& window) { new TQuitAfterFirstPaint(&window); });
}
