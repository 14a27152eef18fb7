// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_COMPARISON_DOCUMENT_H
#define COMPARE_DOCUMENT_COMPARISON_DOCUMENT_H

// What the comparison window edits: the usage and the plans as the user
// typed them. Figures are field texts in the user's decimal separator
// ("0,04" under ','), kept even when they do not convert, so that a bad cell
// keeps its text; they become a plan file's figures only when checked
// (document_check.h).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/plan_cost.h"
#include "plans/plan_file.h"

namespace compare {

// The usage panel's fields, in the order of the screen.
enum class UsageField {
  kMinutes,
  kOutOwnShare,
  kOutOtherShare,
  kOutLandlineShare,
  kInOwnShare,
  kInOtherShare,
  kInLandlineShare,
  kShortShare,
  kShortSeconds,
  kRate,
};
inline constexpr std::size_t kUsageFields = 10;

// The share field of call direction `direction` (0..5, TPlanInputs order).
constexpr UsageField ShareField(std::size_t direction) {
  return static_cast<UsageField>(static_cast<std::size_t>(UsageField::kOutOwnShare) + direction);
}

struct PlanRow {
  std::string name;  // UTF-8
  std::string fee;
  bool perSecond = false;
  // A pasted per-second cell that is neither yes nor no, kept to be marked
  // until the box is set; empty otherwise.
  std::string perSecondWord;
  std::array<std::string, calc::kCallDirections> prices;
  friend bool operator==(const PlanRow&, const PlanRow&) = default;
};

struct ComparisonDocument {
  std::array<std::string, kUsageFields> usage;
  std::vector<PlanRow> plans;

  std::string& Usage(UsageField field) { return usage[static_cast<std::size_t>(field)]; }
  const std::string& Usage(UsageField field) const { return usage[static_cast<std::size_t>(field)]; }
  friend bool operator==(const ComparisonDocument&, const ComparisonDocument&) = default;
};

// A plan file's contents as field texts.
ComparisonDocument DocumentFromPlanFile(const plans::PlanFile& file);

// A new plan with the main window's default fee and prices.
PlanRow DefaultPlan(std::string name);

// The main window's default usage, with one default plan named `planName`.
ComparisonDocument DefaultDocument(std::string planName);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_COMPARISON_DOCUMENT_H
