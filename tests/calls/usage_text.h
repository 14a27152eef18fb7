// SPDX-License-Identifier: MIT
#ifndef TESTS_CALLS_USAGE_TEXT_H
#define TESTS_CALLS_USAGE_TEXT_H

// A usage's figures on one line, to compare with a literal.

#include <string>

#include "plans/plan_file.h"

namespace calls::testing {

// "minutes short_share short_seconds long_seconds | out_own out_other ...
// in_landline"
inline std::string UsageLine(const plans::Usage& usage) {
  std::string line = usage.minutes.text + " " + usage.shortShare.text + " " + usage.shortSeconds.text + " " +
                     usage.longSeconds.text + " |";
  for (const plans::Figure& share : usage.shares) line += " " + share.text;
  return line;
}

}  // namespace calls::testing

#endif  // TESTS_CALLS_USAGE_TEXT_H
