// SPDX-License-Identifier: MIT
// The reference side of the start-up benchmark: an empty QMainWindow of the
// main window's size, shown and ended after its first paint.
#include <QApplication>
#include <QMainWindow>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(734, 545);  // the inside of the main window's frame
  new TQuitAfterFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
