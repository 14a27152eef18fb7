// SPDX-License-Identifier: MIT
#include "base/message_text.h"

namespace base {

// Shortens long UTF-8 text in one pass over its bytes.
std::string CutForMessage(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continues = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    // The 201st character trips this, so exactly 200 come back whole.
    if (!continues && ++characters > kMostRepeatedCharacters) return std::string(text.substr(0, i)) + "\u2026";
  }
  return std::string(text);
}

}  // namespace base
