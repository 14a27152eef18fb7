// SPDX-License-Identifier: MIT
#ifndef CALLS_PREFIX_RULES_H
#define CALLS_PREFIX_RULES_H

// A rules file: CSV with the columns prefix and class, each prefix the
// first digits of 10-digit national numbers. The longest matching prefix
// decides.

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calls/call.h"
#include "calls/diagnostic_list.h"

namespace calls {

class PrefixRules {
 public:
  // Reads the rules of `text`; its problems, if any, are added to `errors`.
  void Read(std::string_view text, DiagnosticList& errors);

  // The class of the longest prefix of `number`, or nothing.
  std::optional<PartyClass> Find(NationalNumber number) const;
  bool empty() const { return rules_.empty(); }

 private:
  struct Rule {
    PartyClass partyClass;
    int line;
  };
  std::unordered_map<std::uint64_t, Rule> rules_;  // by PrefixKey
  unsigned lengths_ = 0;                           // bit L set when a prefix of L digits is given
};

}  // namespace calls

#endif  // CALLS_PREFIX_RULES_H
