// SPDX-License-Identifier: MIT
#ifndef CLI_EXIT_STATUS_H
#define CLI_EXIT_STATUS_H

namespace cli {

// The program's exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;  // a plan file that cannot be read or priced, or output that cannot be written
inline constexpr int kExitBadUsage = 2;  // a command line that does not parse

}  // namespace cli

#endif  // CLI_EXIT_STATUS_H
