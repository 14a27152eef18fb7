#include "calls/utf8.h"

#include <cstdint>

namespace calls {

// Well-formed sequences as Unicode's table 3-7 gives them: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t FirstInvalidUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) -> std::uint8_t {
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
  };
  const auto inRange = [](std::uint8_t b, std::uint8_t low, std::uint8_t high) { return b >= low && b <= high; };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    std::size_t length = 0;
    if (inRange(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (!inRange(byte(i + 1), low, high)) return i;
    for (std::size_t k = 2; k < length; ++k) {
      if (!inRange(byte(i + k), 0x80, 0xBF)) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

}  // namespace calls
