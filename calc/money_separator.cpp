// SPDX-License-Identifier: MIT
// The process-wide decimal separator of the money texts.
#include <atomic>

#include "calc/locale_decimal_separator.h"
#include "calc/money.h"

namespace calc {
namespace {

std::atomic<char> separator{'.'};

}  // namespace

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

void ReadDecimalSeparator() { SetDecimalSeparator(LocaleDecimalSeparator("")); }

}  // namespace calc
