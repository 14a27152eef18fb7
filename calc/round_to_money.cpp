// The store rule: an intermediate value into a count.
#include <optional>

#include "calc/money.h"

namespace calc {

TMoney RoundToMoney(TExtended value) {
  FpEnv env;
  const TExtended rounded = ExtRoundToInt(value, env);
  if (const std::optional<std::int64_t> count = ExtToInt64(rounded)) return *count;
  throw EInvalidOp();
}

}  // namespace calc
