// SPDX-License-Identifier: MIT
// The comparison program's entry: compare/startup.h.
#include "compare/startup.h"

int main(int argc, char* argv[]) { return compare::Run(argc, argv); }
