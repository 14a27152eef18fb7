// SPDX-License-Identifier: MIT
#ifndef BASE_MESSAGE_TEXT_H
#define BASE_MESSAGE_TEXT_H

// Names and figures repeated in a message: a hostile file or command line
// can make them millions of characters long.

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// The most characters of a name or figure that a message repeats.
inline constexpr std::size_t kMostRepeatedCharacters = 200;

// `text` (UTF-8) itself, or its first 200 characters followed by "…" to say
// that it was cut. Every byte that does not continue a sequence counts as a
// character, so that a cut never splits one.
std::string CutForMessage(std::string_view text);

}  // namespace base

#endif  // BASE_MESSAGE_TEXT_H
