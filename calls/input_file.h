// SPDX-License-Identifier: MIT
#ifndef CALLS_INPUT_FILE_H
#define CALLS_INPUT_FILE_H

// The bytes of a call log, a registry or a rules file, with a problem of
// the calls' own kinds when they cannot be read.

#include <optional>
#include <string>
#include <string_view>

#include "calls/diagnostic_list.h"

namespace calls {

// The file name that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

// The file's bytes, or nothing after adding to `errors` why they cannot be
// read.
std::optional<std::string> ReadInputFile(const std::string& path, FileDiagnostics& errors);

}  // namespace calls

#endif  // CALLS_INPUT_FILE_H
