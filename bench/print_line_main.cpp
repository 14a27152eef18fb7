// SPDX-License-Identifier: MIT
// The least a C++ program does: print one line with the C++ library's
// stream and exit; the yardstick for zolvex-calc's start-up.
#include <iostream>

int main() {
  std::cout << "1,Тариф,6.018,172.1148,0,\n";
  return std::cout.good() ? 0 : 1;
}
