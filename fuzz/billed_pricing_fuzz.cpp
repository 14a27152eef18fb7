// SPDX-License-Identifier: MIT
// Random billed plans priced call by call over random logs and from random
// typed usages: the engine never crashes and gives the plain reference's
// figures, or a problem exactly where the reference's figures leave 64 bits.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pricing/call_log_pricing.h"
#include "pricing/typed_pricing.h"
#include "tests/pricing/billed_reference.h"
#include "tests/pricing/random_billed.h"

namespace {

class BytesDraw {
 public:
  explicit BytesDraw(FuzzedDataProvider& fuzz) : fuzz_(fuzz) {}
  std::int64_t operator()(std::int64_t lo, std::int64_t hi) { return fuzz_.ConsumeIntegralInRange(lo, hi); }

 private:
  FuzzedDataProvider& fuzz_;
};

void CheckLog(const pricing::BilledTerms& terms, BytesDraw& draw) {
  const std::vector<reference::Month> log = random_billed::Log(draw);
  std::vector<pricing::MonthCalls> months;
  for (const reference::Month& month : log) months.push_back({month.month, month.calls});
  const auto got = pricing::PriceCallLog(terms, months);
  const std::optional<reference::LogCost> want = reference::PriceLog(terms, log);
  if (got.ok() != want.has_value()) std::abort();
  if (want && (got.value->monthCosts != want->months || got.value->roubles != want->roubles)) std::abort();
}

void CheckUsage(const pricing::BilledTerms& terms, BytesDraw& draw) {
  const pricing::TypedUsage usage = random_billed::Usage(draw);
  const auto got = pricing::PriceTypedUsage(terms, usage);
  const std::optional<std::int64_t> want = reference::PriceUsage(terms, usage);
  if (got.ok() != want.has_value()) std::abort();
  if (want && *got.value != *want) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzz(data, size);
  BytesDraw draw(fuzz);
  const pricing::BilledTerms terms = random_billed::Terms(draw);
  if (fuzz.ConsumeBool()) {
    CheckLog(terms, draw);
  } else {
    CheckUsage(terms, draw);
  }
  return 0;
}
