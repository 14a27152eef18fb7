// SPDX-License-Identifier: MIT
// The decimal point of a numeric locale, looked up without switching to it.
#include "calc/locale_decimal_separator.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstring>

namespace calc {
namespace {

constexpr char kFallbackSeparator = '.';

}  // namespace

#if defined(_WIN32)
// Windows names its locales "ru-RU" and keeps the user's choice in its own
// settings, not in the environment: "" reads that.
char LocaleDecimalSeparator(const char* localeName) noexcept {
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  const wchar_t* which = LOCALE_NAME_USER_DEFAULT;
  if (*localeName != '\0') {
    if (MultiByteToWideChar(CP_UTF8, 0, localeName, -1, name, LOCALE_NAME_MAX_LENGTH) == 0) return kFallbackSeparator;
    which = name;
  }
  wchar_t point[4];
  // The length counts the terminating null.
  if (GetLocaleInfoEx(which, LOCALE_SDECIMAL, point, 4) == 2 && point[0] < 0x80) return static_cast<char>(point[0]);
  return kFallbackSeparator;
}
#else
char LocaleDecimalSeparator(const char* localeName) noexcept {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return kFallbackSeparator;
  const char* point = nl_langinfo_l(RADIXCHAR, locale);
  char result = kFallbackSeparator;
  if (point != nullptr && std::strlen(point) == 1) result = point[0];
  freelocale(locale);
  return result;
}
#endif

}  // namespace calc
