// SPDX-License-Identifier: MIT
// Any bytes as a money text, under ',' and under '.': either a count that
// writes and reads back to itself, or EConvertError naming the whole text.
// Where long double is the 80-bit format, the count is also checked against
// the plain rendering of the conversion steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/money.h"
#include "tests/calc/extended_model.h"

namespace {

void Check(std::string_view text, char separator) {
  calc::SetDecimalSeparator(separator);
  std::optional<calc::TMoney> count;
  try {
    count = calc::ParseMoney(text);
  } catch (const calc::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value") std::abort();
  }
  if constexpr (calc::testing::kHostHasExtended) {
    if (count != calc::testing::ModelParseMoney(text, separator)) std::abort();
  }
  if (count && calc::ParseMoney(calc::MoneyToText(*count)) != *count) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, ',');
  Check(text, '.');
  return 0;
}
