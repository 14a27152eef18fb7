// Money arithmetic: the flagged operations with their failures raised.
#include "calc/errors.h"
#include "calc/float80.h"

namespace calc {
namespace {

// Invalid outranks division by zero, which outranks overflow; inexact and
// underflow are not failures.
TExtended Raised(TExtended z, const FpEnv& env) {
  if (env.flags & kFlagInvalid) throw EInvalidOp();
  if (env.flags & kFlagDivByZero) throw EZeroDivide();
  if (env.flags & kFlagOverflow) throw EOverflow();
  return z;
}

}  // namespace

TExtended operator+(TExtended a, TExtended b) {
  FpEnv env;
  return Raised(ExtAdd(a, b, env), env);
}

TExtended operator-(TExtended a, TExtended b) {
  FpEnv env;
  return Raised(ExtSub(a, b, env), env);
}

TExtended operator*(TExtended a, TExtended b) {
  FpEnv env;
  return Raised(ExtMul(a, b, env), env);
}

TExtended operator/(TExtended a, TExtended b) {
  FpEnv env;
  return Raised(ExtDiv(a, b, env), env);
}

}  // namespace calc
