// SPDX-License-Identifier: MIT
#ifndef CALLS_TRIMMED_H
#define CALLS_TRIMMED_H

#include <string_view>

namespace calls {

// `text` without the spaces at either end.
inline std::string_view TrimmedSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace calls

#endif  // CALLS_TRIMMED_H
