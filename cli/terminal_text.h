// SPDX-License-Identifier: MIT
#ifndef CLI_TERMINAL_TEXT_H
#define CLI_TERMINAL_TEXT_H

// Texts from a plan file on their way to a terminal: made harmless and
// measured as the terminal will show them.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// `text` (UTF-8) with every control character and every bidirectional
// embedding, override or isolate written as an escape ("\x1B", "\n",
// "\u202E"), and every byte that is not UTF-8 as "\xFF", so that a file
// cannot move the cursor, recolour or reorder what the user sees.
std::string EscapeControls(std::string_view text);

// The number of terminal columns `text` (UTF-8) takes: wide characters two,
// combining marks none.
std::size_t DisplayWidth(std::string_view text);

}  // namespace cli

#endif  // CLI_TERMINAL_TEXT_H
