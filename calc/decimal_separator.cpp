// The process-wide decimal separator and its source, the numeric locale.
#include "calc/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

#include "calc/money.h"

namespace calc {
namespace {

// Holds one decimal separator for the whole process, '.' until a caller sets it or has it read
// from the environment's numeric locale. A locale that cannot be created also gives '.'.
constexpr char kFallbackSeparator = '.';

std::atomic<char> separator{kFallbackSeparator};

}  // namespace

char LocaleDecimalSeparator(const char* localeName) noexcept {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return kFallbackSeparator;
  const char* point = nl_langinfo_l(RADIXCHAR, locale);
  char result = kFallbackSeparator;
  // An empty or multi-byte radix character does not fit one char, so '.' stays.
  if (point != nullptr && std::strlen(point) == 1) result = point[0];
  // The text at point may belong to the locale, so its character is copied before this.
  freelocale(locale);
  return result;
}

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

void ReadDecimalSeparator() { SetDecimalSeparator(LocaleDecimalSeparator("")); }

}  // namespace calc
