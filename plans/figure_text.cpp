// SPDX-License-Identifier: MIT
// Figure texts: their syntax, and their translation to and from the
// process-wide decimal separator.
#include "plans/figure_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "calc/errors.h"

namespace plans {
namespace {

// Checks figure texts, compares them with whole numbers and converts them to and from money.
// Comparison works on the digits alone, with no floating point, so nothing is rounded. Conversion
// swaps the decimal point for the process-wide separator, which is read afresh in each call,
// before or after the money functions of calc. IsFigureText is the gate: CompareFigure parses
// without checking and relies on a text that has passed it.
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
  // A start at the end of the text gives 0, so callers may pass the position just after a point or
  // sign.
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

// A number as 0.DIGITS × 10^exponent, DIGITS without leading or trailing
// zeros; no digits for zero.
struct Magnitude {
  // This form is unique for each value, so equal numbers have equal members: "100" and "1e2" both
  // become digits "1" with exponent 3.
  std::string digits;
  std::int64_t exponent = 0;
};

// Beyond this an exponent changes no comparison with an int.
constexpr std::int64_t kExponentBound = std::int64_t{1} << 40;

// The point is taken to stand before all the digits, so the exponent starts at the integer part's
// length and drops by one for each leading zero removed. For "0.04" the digits "004" with exponent
// 1 become "4" with exponent -1.
Magnitude MagnitudeOf(std::string_view integerPart, std::string_view fraction, std::int64_t exponent) {
  Magnitude magnitude;
  magnitude.digits.reserve(integerPart.size() + fraction.size());
  magnitude.digits.append(integerPart).append(fraction);
  magnitude.exponent = static_cast<std::int64_t>(integerPart.size()) + exponent;
  const std::size_t first = magnitude.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  magnitude.digits.erase(0, first);
  magnitude.exponent -= static_cast<std::int64_t>(first);
  // Trailing zeros do not change 0.DIGITS, so the exponent stays. A digit other than 0 is known to
  // exist here.
  magnitude.digits.erase(magnitude.digits.find_last_not_of('0') + 1);
  return magnitude;
}

// -1, 0 or 1 for |a| against |b|.
int CompareMagnitudes(const Magnitude& a, const Magnitude& b) {
  // Zero must be settled before the exponents are compared: its exponent of 0 would otherwise
  // place it above 0.04, whose exponent is -1.
  if (a.digits.empty() || b.digits.empty()) return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
  // The first digit is never 0, so the larger exponent alone decides.
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  // Digits after a common point compare as text does: "12" is below "5", and "1" (100) is below
  // "1000001" (100.0001).
  const int order = a.digits.compare(b.digits);
  return (order > 0) - (order < 0);
}

}  // namespace

int CompareFigure(std::string_view figure, int whole) {
  std::size_t pos = 0;
  const bool negative = !figure.empty() && figure[0] == '-';
  if (!figure.empty() && (figure[0] == '-' || figure[0] == '+')) ++pos;
  const std::size_t integer = DigitRun(figure, pos);
  const std::string_view integerDigits = figure.substr(pos, integer);
  pos += integer;
  std::string_view fraction;
  if (pos < figure.size() && figure[pos] == kFigurePoint) {
    fraction = figure.substr(pos + 1, DigitRun(figure, pos + 1));
    pos += 1 + fraction.size();
  }
  std::int64_t exponent = 0;
  // In a valid figure, only an exponent can be left at this point.
  if (pos < figure.size()) {  // 'e' or 'E'
    ++pos;
    const bool negativeExponent = pos < figure.size() && figure[pos] == '-';
    if (pos < figure.size() && (figure[pos] == '-' || figure[pos] == '+')) ++pos;
    // The bound is applied at every digit, so an exponent of any length cannot overflow.
    for (; pos < figure.size(); ++pos) exponent = std::min(kExponentBound, exponent * 10 + (figure[pos] - '0'));
    if (negativeExponent) exponent = -exponent;
  }
  const Magnitude a = MagnitudeOf(integerDigits, fraction, exponent);
  char digits[16];
  // Negating in unsigned arithmetic keeps the lowest int, whose positive counterpart does not fit
  // an int, well defined.
  const unsigned absolute = whole < 0 ? 0u - static_cast<unsigned>(whole) : static_cast<unsigned>(whole);
  const Magnitude b = MagnitudeOf({digits, std::to_chars(digits, digits + sizeof digits, absolute).ptr}, {}, 0);
  // The sign comes from the digits, not just the minus, so "-0" equals 0.
  const int signA = a.digits.empty() ? 0 : (negative ? -1 : 1);
  const int signB = (whole > 0) - (whole < 0);
  if (signA != signB) return signA < signB ? -1 : 1;
  // Among negatives the larger magnitude is the lower number: -3.5 against -3 gives 1, turned into
  // -1.
  return signA * CompareMagnitudes(a, b);
}

// TOML: [+-] (0 | [1-9][0-9]*) [. [0-9]+] [(e|E) [+-] [0-9]+]
bool IsFigureText(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t integer = DigitRun(text, pos);
  // Rejects ".5", "inf" and "007", but lets a single "0" through.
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
  // Anything left over, such as the rest of "1_000" after its "1", makes the text invalid.
  return pos == text.size();
}

std::string FigureToFieldText(std::string_view figure) {
  return Replaced(figure, kFigurePoint, calc::DecimalSeparator());
}

std::optional<std::string> FieldTextToFigure(std::string_view fieldText) {
  // Read once, so that the check and the replacement use the same separator.
  const char separator = calc::DecimalSeparator();
  // Under ',' a typed '.' is not the decimal point.
  if (separator != kFigurePoint && fieldText.find(kFigurePoint) != std::string_view::npos) return std::nullopt;
  std::string figure = Replaced(fieldText, separator, kFigurePoint);
  // Checked after the swap: "1,000,5" under ',' becomes "1.000.5" and fails at its second point.
  if (!IsFigureText(figure)) return std::nullopt;
  return figure;
}

std::optional<calc::TMoney> FigureValue(std::string_view figure) {
  try {
    return calc::ParseMoney(FigureToFieldText(figure));
  } catch (const calc::EConvertError&) {
    // Only EConvertError becomes an empty result; other exceptions pass through.
    return std::nullopt;
  }
}

std::string MoneyToDotText(calc::TMoney value) {
  return Replaced(calc::MoneyToText(value), calc::DecimalSeparator(), kFigurePoint);
}

}  // namespace plans
