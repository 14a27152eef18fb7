// The decimal point of a numeric locale, looked up without switching to it.
#include "calc/locale_decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace calc {
namespace {

constexpr char kFallbackSeparator = '.';

}  // namespace

char LocaleDecimalSeparator(const char* localeName) noexcept {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return kFallbackSeparator;
  const char* point = nl_langinfo_l(RADIXCHAR, locale);
  char result = kFallbackSeparator;
  if (point != nullptr && std::strlen(point) == 1) result = point[0];
  freelocale(locale);
  return result;
}

}  // namespace calc
