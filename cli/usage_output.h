// SPDX-License-Identifier: MIT
#ifndef CLI_USAGE_OUTPUT_H
#define CLI_USAGE_OUTPUT_H

// The usage of call logs as zolvex-calc usage prints it: a [usage] block
// (TOML) for a plan file, JSON for other programs, a table for a person.
// Numbers of the call log appear only in the list of unclassified numbers,
// which is made only when asked for.

#include <string>

#include "calls/usage_tally.h"

namespace cli {

std::string UsageToml(const calls::UsageSummary& summary);
std::string UsageJson(const calls::UsageSummary& summary);
std::string UsageTable(const calls::UsageSummary& summary);

}  // namespace cli

#endif  // CLI_USAGE_OUTPUT_H
