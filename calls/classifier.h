// SPDX-License-Identifier: MIT
#ifndef CALLS_CLASSIFIER_H
#define CALLS_CLASSIFIER_H

// The class of a call's other party, by the first rule that knows it: the
// call's own class column, the rules file's longest prefix, a free 800
// number, the numbering registry with the own operators, and last the
// number itself.

#include <cstdint>
#include <string>
#include <vector>

#include "calls/call.h"
#include "calls/numbering_registry.h"
#include "calls/prefix_rules.h"

namespace calls {

enum class ClassSource : std::uint8_t { kColumn, kRules, kFreeNumber, kRegistry, kNumber };

struct Classification {
  PartyClass partyClass;
  ClassSource source;
  friend bool operator==(const Classification&, const Classification&) = default;
};

class Classifier {
 public:
  // `own`: operator names or tax numbers (ИНН) of one's own network.
  Classifier(const PrefixRules& rules, const NumberingRegistry& registry, const std::vector<std::string>& own);

  // For a call whose number is known.
  Classification Classify(const Call& call) const;

 private:
  const PrefixRules& rules_;
  const NumberingRegistry& registry_;
  std::vector<bool> ownOperator_;  // by operator index
};

}  // namespace calls

#endif  // CALLS_CLASSIFIER_H
