// SPDX-License-Identifier: MIT
#ifndef TESTS_CALLS_DIAGNOSTIC_LINE_H
#define TESTS_CALLS_DIAGNOSTIC_LINE_H

#include <gtest/gtest.h>

#include <string>

#include "calls/diagnostic_text.h"

namespace calls::testing {

// "LINE:COLUMN: message".
inline std::string DiagnosticLine(const Diagnostic& diagnostic) {
  return std::to_string(diagnostic.position.line) + ":" + std::to_string(diagnostic.position.column) + ": " +
         DiagnosticMessage(diagnostic);
}

// A case name as a GoogleTest name: "a bad line" is "ABadLine".
inline std::string CamelCase(const char* name) {
  std::string camel;
  bool upper = true;
  for (const char* p = name; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (!std::isalnum(c)) {
      upper = true;
      continue;
    }
    camel += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    upper = false;
  }
  return camel;
}

// The name of a table case with a `name` member.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return CamelCase(param.param.name);
}

}  // namespace calls::testing

#endif  // TESTS_CALLS_DIAGNOSTIC_LINE_H
