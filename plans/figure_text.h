// SPDX-License-Identifier: MIT
#ifndef PLANS_FIGURE_TEXT_H
#define PLANS_FIGURE_TEXT_H

// Figure texts, which always use "." for the decimal point, beside the texts
// of the process-wide decimal separator (calc::DecimalSeparator) that the
// money conversions read and write. Translating the text, rather than
// switching the separator, keeps every conversion safe to run beside others.
// The separator is taken to be a character a locale uses for its decimal
// point: not a digit, sign, blank, 'e' or 'E'.

#include <optional>
#include <string>
#include <string_view>

#include "calc/money.h"

namespace plans {

// True for a TOML decimal integer or float without digit separators, which
// is not inf or nan: "0", "-3", "0.04", "1.5e-2", "+1E6".
bool IsFigureText(std::string_view text);

// -1, 0 or 1 as the figure text (IsFigureText) is below, equal to or above
// `whole`, compared exactly on its digits: "1e2" equals 100, "-0" equals 0.
int CompareFigure(std::string_view figure, int whole);

// A figure as the main window's field would hold it: "0.04" is "0,04" under
// ','.
std::string FigureToFieldText(std::string_view figure);

// A number the user typed with the current separator as a figure ("0,04" is
// "0.04" under ','), or nothing when it is not one.
std::optional<std::string> FieldTextToFigure(std::string_view fieldText);

// The money count of a figure, or nothing when it lies outside TMoney.
std::optional<calc::TMoney> FigureValue(std::string_view figure);

// MoneyToText with "." for the separator: "6.018", "0", "-3.25".
std::string MoneyToDotText(calc::TMoney value);

}  // namespace plans

#endif  // PLANS_FIGURE_TEXT_H
