// SPDX-License-Identifier: MIT
#ifndef CALLS_UTF8_H
#define CALLS_UTF8_H

// UTF-8 checks for the files read: call logs and rules must be UTF-8; a
// registry file that is not is read as Windows-1251.

#include <cstddef>
#include <string_view>

namespace calls {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that continue a UTF-8 sequence, 10xxxxxx, start no code point.
inline bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The offset of the first byte that is not well-formed UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view text);

// `text` without a leading byte order mark.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace calls

#endif  // CALLS_UTF8_H
