// SPDX-License-Identifier: MIT
// Escaping and measuring with utf8proc's character data.
#include "cli/terminal_text.h"

#include <utf8proc.h>

#include <cstdint>

namespace cli {

namespace {

// One code point at a time; a byte that starts no valid sequence counts as
// U+FFFD, and one byte is skipped.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &codePoint);
    if (length <= 0) {
      codePoint = 0xFFFD;
      length = 1;
    }
    visit(codePoint, std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)));
    bytes += length;
    left -= length;
  }
}

// A lone byte of 0x80 or above is no UTF-8 sequence: a terminal in an 8-bit
// mode would take 0x9B for CSI.
bool IsStrayByte(std::string_view bytes) { return bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80; }

bool IsBidiControl(utf8proc_int32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

void AppendHex(std::string& text, std::uint32_t value, int digits) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  ForEachCodePoint(text, [&escaped](utf8proc_int32_t c, std::string_view bytes) {
    const auto code = static_cast<std::uint32_t>(c);
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if ((c < 0x80 && utf8proc_category(c) == UTF8PROC_CATEGORY_CC) || IsStrayByte(bytes)) {
      escaped += "\\x";
      AppendHex(escaped, static_cast<unsigned char>(bytes[0]), 2);
    } else if (utf8proc_category(c) == UTF8PROC_CATEGORY_CC || IsBidiControl(c)) {
      escaped += "\\u";
      AppendHex(escaped, code, 4);
    } else {
      escaped += bytes;
    }
  });
  return escaped;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  ForEachCodePoint(text, [&width](utf8proc_int32_t c, std::string_view) {
    width += static_cast<std::size_t>(utf8proc_charwidth(c));
  });
  return width;
}

}  // namespace cli
