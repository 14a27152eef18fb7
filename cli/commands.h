// SPDX-License-Identifier: MIT
#ifndef CLI_COMMANDS_H
#define CLI_COMMANDS_H

// The four commands of zolvex-calc; each fills a Report.

#include "cli/command_line.h"
#include "cli/report.h"

namespace cli {

// Each plan's name and its two result lines as the result window shows them.
void RunCost(const Options& options, Report& report);
// The plans ranked by monthly cost.
void RunCompare(const Options& options, Report& report);
// The cheapest plan over the minutes 0..upTo, as ranges.
void RunCheapest(const Options& options, Report& report);
// The [usage] figures of call logs.
void RunUsage(const Options& options, Report& report);

}  // namespace cli

#endif  // CLI_COMMANDS_H
