// SPDX-License-Identifier: MIT
#include "calls/utf8.h"

#include <cstdint>
#include <cstring>

namespace calls {
namespace {

bool Continues(std::uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Well-formed sequences as Unicode's table 3-7 gives them: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t FirstInvalidUtf8(std::string_view text) {
  const auto* const begin = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto* const end = begin + text.size();
  const std::uint8_t* p = begin;
  while (p < end) {
    // Eight ASCII bytes at a time: most of every file is ASCII.
    if (end - p >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p, sizeof word);
      if ((word & 0x8080808080808080ULL) == 0) {
        p += 8;
        continue;
      }
    }
    const std::uint8_t lead = *p;
    const std::ptrdiff_t left = end - p;
    if (lead < 0x80) {
      ++p;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      if (left < 2 || !Continues(p[1])) break;
      p += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      const std::uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
      const std::uint8_t high = lead == 0xED ? 0x9F : 0xBF;
      if (left < 3 || p[1] < low || p[1] > high || !Continues(p[2])) break;
      p += 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      const std::uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
      const std::uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
      if (left < 4 || p[1] < low || p[1] > high || !Continues(p[2]) || !Continues(p[3])) break;
      p += 4;
    } else {
      break;
    }
  }
  return p == end ? std::string_view::npos : static_cast<std::size_t>(p - begin);
}

}  // namespace calls
