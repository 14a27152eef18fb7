// SPDX-License-Identifier: MIT
#include "pricing/calendar.h"

namespace pricing {

int DaysInMonth(MonthIndex month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int kFebruary = 1;
  // Floor division, so that the proleptic calendar holds before year 0 too.
  const int year = month >= 0 ? month / 12 : -((-month + 11) / 12);
  const int inYear = month - year * 12;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return inYear == kFebruary && leap ? 29 : kDays[inYear];
}

}  // namespace pricing
