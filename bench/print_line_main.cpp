// The least a C++ program does: print one line and exit; the yardstick for
// zolvex-calc's start-up.
#include <cstdio>

int main() { return std::puts("1,Тариф,6.018,172.1148,0,") < 0 ? 1 : 0; }
