// SPDX-License-Identifier: MIT
// The program's own start-up, ended after the main window's first paint: the
// "zolvex" side of the start-up benchmark.
#include "bench/first_paint.h"
#include "ui/Unit1.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
  return RunZolvex(argc, argv, [] { new TQuitAfterFirstPaint(Form1); });
}
