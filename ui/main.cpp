// SPDX-License-Identifier: MIT
// The program's entry: the start-up of ui/startup.h, which runs the event
// loop until the application is ended.
#include "ui/startup.h"

int main(int argc, char* argv[]) { return RunZolvex(argc, argv); }
