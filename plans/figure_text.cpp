// Figure texts: their syntax, and their translation to and from the
// process-wide decimal separator.
#include "plans/figure_text.h"

#include <cstddef>

#include "calc/errors.h"

namespace plans {
namespace {

constexpr char kFigurePoint = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with every `from` replaced by `to`.
std::string Replaced(std::string_view text, char from, char to) {
  std::string result(text);
  if (from != to) {
    for (char& c : result) {
      if (c == from) c = to;
    }
  }
  return result;
}

// A run of digits from `pos`; its length.
std::size_t DigitRun(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

}  // namespace

// TOML: [+-] (0 | [1-9][0-9]*) [. [0-9]+] [(e|E) [+-] [0-9]+]
bool IsFigureText(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t integer = DigitRun(text, pos);
  if (integer == 0 || (integer > 1 && text[pos] == '0')) return false;
  pos += integer;
  if (pos < text.size() && text[pos] == kFigurePoint) {
    const std::size_t fraction = DigitRun(text, ++pos);
    if (fraction == 0) return false;
    pos += fraction;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t exponent = DigitRun(text, pos);
    if (exponent == 0) return false;
    pos += exponent;
  }
  return pos == text.size();
}

std::string FigureToFieldText(std::string_view figure) {
  return Replaced(figure, kFigurePoint, calc::DecimalSeparator());
}

std::optional<std::string> FieldTextToFigure(std::string_view fieldText) {
  const char separator = calc::DecimalSeparator();
  // Under ',' a typed '.' is not the decimal point.
  if (separator != kFigurePoint && fieldText.find(kFigurePoint) != std::string_view::npos) return std::nullopt;
  std::string figure = Replaced(fieldText, separator, kFigurePoint);
  if (!IsFigureText(figure)) return std::nullopt;
  return figure;
}

std::optional<calc::TMoney> FigureValue(std::string_view figure) {
  try {
    return calc::ParseMoney(FigureToFieldText(figure));
  } catch (const calc::EConvertError&) {
    return std::nullopt;
  }
}

std::string MoneyToDotText(calc::TMoney value) {
  return Replaced(calc::MoneyToText(value), calc::DecimalSeparator(), kFigurePoint);
}

}  // namespace plans
