// SPDX-License-Identifier: MIT
#include "compare/document/typed_number.h"

#include <array>
#include <cstddef>

#include "calc/money.h"

namespace compare {
namespace {

// The blanks that may stand around a number or between its thousands, in
// UTF-8: space, tab, no-break space, narrow no-break space, thin space.
constexpr std::array<std::string_view, 5> kBlanks = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};

// The length of the blank at `pos`, 0 when there is none.
std::size_t BlankAt(std::string_view text, std::size_t pos) {
  for (std::string_view blank : kBlanks) {
    if (text.substr(pos, blank.size()) == blank) return blank.size();
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t blank = BlankAt(text, begin);
    if (blank == 0) break;
    begin += blank;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t blank = 0;
    for (std::string_view b : kBlanks) {
      if (end - begin >= b.size() && text.substr(end - b.size(), b.size()) == b) blank = b.size();
    }
    if (blank == 0) break;
    end -= blank;
  }
  return text.substr(begin, end - begin);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` without the blanks between its groups of thousands, when its digits
// before the first non-digit are grouped as 1 to 3, then 3 and 3: "1 000 000,5"
// is "1000000,5". Nothing when they are not grouped so.
std::string Ungrouped(std::string_view text) {
  std::string result;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) result += text[pos++];
  std::size_t group = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    result += text[pos++];
    ++group;
  }
  if (group == 0 || group > 3) return {};
  bool grouped = false;
  while (const std::size_t blank = pos < text.size() ? BlankAt(text, pos) : 0) {
    std::size_t digits = 0;
    while (digits < 4 && pos + blank + digits < text.size() && IsDigit(text[pos + blank + digits])) ++digits;
    if (digits != 3) return {};
    result.append(text.substr(pos + blank, 3));
    pos += blank + 3;
    grouped = true;
  }
  if (!grouped || (pos < text.size() && IsDigit(text[pos]))) return {};
  result.append(text.substr(pos));
  return result;
}

}  // namespace

std::string TypedNumberToFieldText(std::string_view typed) {
  std::string text(Trimmed(typed));
  if (std::string ungrouped = Ungrouped(text); !ungrouped.empty()) text = std::move(ungrouped);
  const char separator = calc::DecimalSeparator();
  if (separator != '.' && text.find(separator) == std::string::npos) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.find('.', point + 1) == std::string::npos) text[point] = separator;
  }
  return text;
}

}  // namespace compare
