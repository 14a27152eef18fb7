// SPDX-License-Identifier: MIT
#include "calls/classifier.h"

#include <algorithm>
#include <string_view>

#include "calls/phone_number.h"
#include "calls/trimmed.h"

namespace calls {

// Matches the own operators once, into one flag per operator index, so that classifying a call by
// its range takes a lookup and no name comparison. The rules and the registry are held by
// reference: both must outlive the classifier, and the operators must keep their indexes.
Classifier::Classifier(const PrefixRules& rules, const NumberingRegistry& registry, const std::vector<std::string>& own)
    : rules_(rules), registry_(registry) {
  std::vector<std::string_view> names;
  for (const std::string& name : own) names.push_back(TrimmedSpaces(name));
  // A blank entry of `own` trims to nothing and would otherwise match an operator whose name or
  // tax number is empty.
  const auto isOwn = [&](std::string_view value) {
    return !value.empty() && std::find(names.begin(), names.end(), value) != names.end();
  };
  for (const RangeOperator& entry : registry.operators()) {
    ownOperator_.push_back(isOwn(entry.name) || std::any_of(entry.taxNumbers.begin(), entry.taxNumbers.end(), isOwn));
  }
}

Classification Classifier::Classify(const Call& call) const {
  if (call.givenClass) return {*call.givenClass, ClassSource::kColumn};
  if (const std::optional<PartyClass> rule = rules_.Find(call.number)) return {*rule, ClassSource::kRules};
  if (IsFreeNumber(call.number)) return {PartyClass::kSkip, ClassSource::kFreeNumber};
  if (const NumberRange* range = registry_.Find(call.number)) {
    if (!range->mobile()) return {PartyClass::kLandline, ClassSource::kRegistry};
    return {ownOperator_[range->operatorIndex] ? PartyClass::kOwn : PartyClass::kOther, ClassSource::kRegistry};
  }
  // Outside the registry's ranges no operator is known, so a mobile number counts as kOther, not
  // kOwn.
  return {IsMobileNumber(call.number) ? PartyClass::kOther : PartyClass::kLandline, ClassSource::kNumber};
}

}  // namespace calls
