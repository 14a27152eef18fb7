// SPDX-License-Identifier: MIT
// NaN results, following the x87: an operation on a signalling NaN raises
// invalid, and every NaN result is quiet. Of two NaN operands a quiet one
// wins over a signalling one; otherwise the larger significand wins, and on a
// tie the positive one.
#include "calc/float80_internal.h"

namespace calc::f80 {

TExtended PropagateNaN(TExtended a, FpEnv& env) {
  if (IsSignalingNaN(a)) Raise(env, kFlagInvalid);
  return Quiet(a);
}

TExtended PropagateNaN(TExtended a, TExtended b, FpEnv& env) {
  const bool isSigNaNA = IsSignalingNaN(a);
  const bool isSigNaNB = IsSignalingNaN(b);
  if (isSigNaNA || isSigNaNB) Raise(env, kFlagInvalid);
  if (!IsNaN(b)) return Quiet(a);
  if (!IsNaN(a)) return Quiet(b);
  if (isSigNaNA != isSigNaNB) return Quiet(isSigNaNA ? b : a);
  const std::uint64_t sigA = a.Signif() & kFracMask;
  const std::uint64_t sigB = b.Signif() & kFracMask;
  if (sigA != sigB) return Quiet(sigA > sigB ? a : b);
  return Quiet(a.SignExp() <= b.SignExp() ? a : b);
}

}  // namespace calc::f80
