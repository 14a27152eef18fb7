// SPDX-License-Identifier: MIT
// Money arithmetic: the flagged operations with their failures raised.
#include "calc/errors.h"
#include "calc/float80.h"

namespace calc {
namespace {

// env is a reference, so its flags are read after the operation passed as z has set them,
// whichever argument is evaluated first.
TExtended Raised(TExtended z, const FpEnv& env) {
  RaiseFailures(env);
  return z;
}

}  // namespace

// Underflow and inexact results pass without an exception, as does a quiet NaN operand, which sets
// no flag.
void RaiseFailures(const FpEnv& env) {
  if (env.flags & kFlagInvalid) throw EInvalidOp();
  if (env.flags & kFlagDivByZero) throw EZeroDivide();
  if (env.flags & kFlagOverflow) throw EOverflow();
}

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

// 1/0 sets only the division flag and throws EZeroDivide; 0/0 counts as invalid and throws
// EInvalidOp.
TExtended operator/(TExtended a, TExtended b) {
  FpEnv env;
  return Raised(ExtDiv(a, b, env), env);
}

}  // namespace calc
