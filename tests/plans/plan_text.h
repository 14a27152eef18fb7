// SPDX-License-Identifier: MIT
#ifndef TESTS_PLAN_TEXT_H
#define TESTS_PLAN_TEXT_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "plans/diagnostic_text.h"
#include "plans/plan_reader.h"

namespace plans {

// Failures show the place and the message.
inline void PrintTo(const Diagnostic& diagnostic, std::ostream* out) { *out << DiagnosticText("", diagnostic); }

// A diagnostic as zolvex-calc words it, to compare with a literal.
struct Message {
  SourcePosition position;
  std::string text;
  friend bool operator==(const Message&, const Message&) = default;
};

inline void PrintTo(const Message& message, std::ostream* out) {
  *out << message.position.line << ':' << message.position.column << ": " << message.text;
}

inline Message MessageOf(const Diagnostic& diagnostic) { return {diagnostic.position, DiagnosticMessage(diagnostic)}; }

inline std::vector<Message> Messages(const std::vector<Diagnostic>& diagnostics) {
  std::vector<Message> messages;
  for (const Diagnostic& diagnostic : diagnostics) messages.push_back(MessageOf(diagnostic));
  return messages;
}

}  // namespace plans

namespace plans::testing {

// A plan file with one plan, its lines numbered for the expected positions.
inline constexpr std::string_view kOnePlan =
    "rate = 28.6\n"          //  1
    "\n"                     //  2
    "[usage]\n"              //  3
    "minutes = 100\n"        //  4
    "\n"                     //  5
    "[usage.shares]\n"       //  6
    "out_own = 40\n"         //  7
    "out_other = 15\n"       //  8
    "out_landline = 5\n"     //  9
    "in_own = 25\n"          // 10
    "in_other = 10\n"        // 11
    "in_landline = 5\n"      // 12
    "\n"                     // 13
    "[[plan]]\n"             // 14
    "name = \"Простой\"\n"   // 15
    "fee = 0\n"              // 16
    "[plan.prices]\n"        // 17
    "out_own = 0.04\n"       // 18
    "out_other = 0.14\n"     // 19
    "out_landline = 0.14\n"  // 20
    "in_own = 0\n"           // 21
    "in_other = 0\n"         // 22
    "in_landline = 0.14\n";  // 23

// `text` with its first `from` replaced by `to`.
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  const std::size_t at = result.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the text has no \"" << from << "\"";
    return result;
  }
  result.replace(at, from.size(), to);
  return result;
}

// A [[plan]] table to append, with every price the same.
inline std::string PlanTable(std::string_view name, std::string_view fee, std::string_view price,
                             bool perSecond = false) {
  std::string text = "\n[[plan]]\nname = \"" + std::string(name) + "\"\nfee = " + std::string(fee) +
                     "\nper_second = " + (perSecond ? "true" : "false") + "\n[plan.prices]\n";
  for (const char* key : {"out_own", "out_other", "out_landline", "in_own", "in_other", "in_landline"}) {
    text += std::string(key) + " = " + std::string(price) + "\n";
  }
  return text;
}

// `parts` key parts `part` joined by dots: "a.a.a".
inline std::string DottedKey(int parts, std::string_view part = "a") {
  std::string key(part);
  for (int i = 1; i < parts; ++i) (key += '.') += part;
  return key;
}

}  // namespace plans::testing

#endif  // TESTS_PLAN_TEXT_H
