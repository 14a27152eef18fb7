// SPDX-License-Identifier: MIT
#ifndef CALC_LOCALE_DECIMAL_SEPARATOR_H
#define CALC_LOCALE_DECIMAL_SEPARATOR_H

namespace calc {

// The decimal point of the LC_NUMERIC category of the locale `localeName`
// ("" names the one the environment selects: LC_ALL, LC_NUMERIC, LANG) when
// it is one byte; '.' when it is empty, longer, or the locale is unknown.
// Changes no locale of the process or thread.
char LocaleDecimalSeparator(const char* localeName) noexcept;

}  // namespace calc

#endif  // CALC_LOCALE_DECIMAL_SEPARATOR_H
