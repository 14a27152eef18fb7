// SPDX-License-Identifier: MIT
#ifndef TESTS_EXTENDED_MODEL_H
#define TESTS_EXTENDED_MODEL_H

// A second, plain rendering of the money text conversion and the plan cost
// in the host's long double, for hosts where that is the x87 80-bit format
// (64-bit significand, round to nearest even). No fast paths: every step of
// the rules is one long double operation, so the library's shortcuts and its
// software arithmetic are checked against it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/plan_cost.h"

namespace calc::testing {

inline constexpr bool kHostHasExtended = std::numeric_limits<long double>::digits == 64;

// The long double nearest to 10^n (the test process keeps the C locale).
inline long double ModelPowerOfTen(long long n) {
  const std::string text = "1e" + std::to_string(n);
  return std::strtold(text.c_str(), nullptr);
}

// The count a text converts to, or nothing when it is invalid.
inline std::optional<TMoney> ModelParseMoney(std::string_view t, char separator) {
  auto isDigit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  volatile long double a = 0;
  bool any = false;
  long long fraction = 0;
  for (; isDigit(i); ++i) {
    a = a * 10;
    a = a + (t[i] - '0');
    any = true;
  }
  if (i < t.size() && t[i] == separator) {
    any = true;
    for (++i; isDigit(i); ++i, ++fraction) {
      a = a * 10;
      a = a + (t[i] - '0');
    }
  }
  if (!any) return std::nullopt;
  long long x = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
    for (; x < 500 && isDigit(i); ++i) x = 10 * x + (t[i] - '0');
    if (negativeExponent) x = -x;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size()) return std::nullopt;
  if (std::isinf(a)) return std::nullopt;

  const long long p = x - fraction + 4;
  const long long n = p < 0 ? -p : p;
  if (n >= 5120) {
    if (p > 0) return std::nullopt;
    a = 0;
  } else {
    for (const long long power : {n % 32, 32 * ((n / 32) % 16), 512 * (n / 512)}) {
      const long double factor = ModelPowerOfTen(power);
      a = p > 0 ? a * factor : a / factor;
    }
  }
  if (negative) a = -a;
  if (std::isinf(a)) return std::nullopt;
  const long double count = std::nearbyintl(a);
  if (!(count >= -0x1p63L && count < 0x1p63L)) return std::nullopt;
  return static_cast<TMoney>(count);
}

// The plan cost by the steps, with the constants as the nearest long doubles.
inline TPlanOutcome ModelPlanCost(const TPlanInputs& in, char separator) {
  struct Failure {};
  auto parse = [&](const std::string& text) -> long double {
    const std::optional<TMoney> v = ModelParseMoney(text, separator);
    if (!v) throw Failure{};
    return static_cast<long double>(*v);
  };
  auto store = [](long double v) -> long double {
    const long double count = std::nearbyintl(v);
    if (!(count >= -0x1p63L && count < 0x1p63L)) throw Failure{};
    return count;
  };
  TPlanOutcome outcome;
  try {
    long double s[6];
    for (int i = 0; i < 6; ++i) s[i] = parse(in.Directions[static_cast<std::size_t>(i)].ShareText);
    volatile long double sum = s[0];
    for (int i = 1; i < 6; ++i) sum = sum + s[i];
    if (sum != 1000000.0L) {
      outcome.Kind = pkSharesNot100;
      return outcome;
    }
    const long double m = parse(in.MinutesText);
    const long double f = parse(in.FeeText);
    volatile long double x = f * 100000000.0L;
    for (int i = 0; i < 6; ++i) {
      const long double price = parse(in.Directions[static_cast<std::size_t>(i)].PriceText);
      volatile long double term = s[i] / 100.0L;
      term = term * m;
      term = term * price;
      x = x + term;
    }
    long double c = store(x / 100000000.0L);
    if (!in.PerSecond) {
      const long double h = parse(in.ShortShareText);
      volatile long double t = h * c;
      t = t * 0.01L;
      const long double k = store(t / 10000.0L);
      const long double l = store(c - k);
      const long double e = parse(in.ShortSecondsText);
      long double d = store(e / 60.0L);
      if (d == 0) d = 10000;
      volatile long double u = k / d;
      u = u * 10000.0L;
      c = store(u + l);
    } else {
      c = store(c * 1.04L);
    }
    c = store(c * 1.18L);
    const long double r = parse(in.RateText);
    volatile long double v = r * c;
    const long double roubles = store(v / 10000.0L);
    outcome.Kind = pkResult;
    outcome.Amount = static_cast<TMoney>(c);
    outcome.Roubles = static_cast<TMoney>(roubles);
  } catch (const Failure&) {
    outcome.Kind = pkInputError;
  }
  return outcome;
}

}  // namespace calc::testing

#endif  // TESTS_EXTENDED_MODEL_H
