// SPDX-License-Identifier: MIT
// The escaping of texts bound for a terminal, at the edges of every range it
// escapes and just outside them.
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};

TEST(TerminalText, EscapesEachRangeToItsEdgesAndNoFurther) {
  using namespace std::string_literals;
  const EscapeCase cases[] = {
      {"U+0000, first of C0", "a\0b"s, "a\\x00b"},
      {"U+0001", "\x01", "\\x01"},
      {"U+0009 tab", "\t", "\\t"},
      {"U+000A line feed", "\n", "\\n"},
      {"U+000D carriage return", "\r", "\\r"},
      {"U+001B escape", "\x1B[31m", "\\x1B[31m"},
      {"U+001F, last of C0", "\x1F", "\\x1F"},
      {"U+0020 after C0", " ", " "},
      {"U+007E before DEL", "~", "~"},
      {"U+007F DEL", "\x7F", "\\x7F"},
      {"U+0080, first of C1", "\u0080", "\\u0080"},
      {"U+009B, C1's CSI", "\u009B", "\\u009B"},
      {"U+009F, last of C1", "\u009F", "\\u009F"},
      {"U+00A0 after C1", "\u00A0", "\u00A0"},
      {"U+2029 before the embeddings", "\u2029", "\u2029"},
      {"U+202A, first embedding", "\u202A", "\\u202A"},
      {"U+202C pop", "\u202C", "\\u202C"},
      {"U+202E, last override", "\u202E", "\\u202E"},
      {"U+202F after the overrides", "\u202F", "\u202F"},
      {"U+2065 before the isolates", "\xE2\x81\xA5", "\xE2\x81\xA5"},
      {"U+2066, first isolate", "\u2066", "\\u2066"},
      {"U+2069, last isolate", "\u2069", "\\u2069"},
      {"U+206A after the isolates", "\u206A", "\u206A"},
      {"Cyrillic and wide letters as they are", "Простой 一二", "Простой 一二"},
      {"a byte that starts nothing",
       "a\xFF"
       "b",
       "a\\xFFb"},
      {"C1's CSI as a bare byte",
       "\x9B"
       "31m",
       "\\x9B31m"},
      {"a sequence cut short", "\xE2\x80", "\\xE2\\x80"},
      {"an overlong NUL", "\xC0\x80", "\\xC0\\x80"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cli::EscapeControls(c.text), c.escaped);
  }
}

}  // namespace
