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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/plan_cost.h"
#include "compare/document/imported_calls.h"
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
  // A billed plan's terms, which the table shows as one text each. Their
  // figures are whole numbers as the user typed them (the file's texts for
  // a plan read from one), checked as the cells are. A billed plan bills
  // per minute or second by its billing, never by the per-second box.
  std::optional<plans::Billing> billing;
  plans::FeePeriod feePeriod = plans::FeePeriod::kMonth;
  std::vector<plans::Package> packages;
  // A pasted «Billing» or «Packages» cell that does not read as one, or
  // packages pasted for a plan without billing: kept as pasted, to be
  // marked, until the terms are set again; empty otherwise.
  std::string pastedBilling;
  std::string pastedPackages;
  bool billed() const { return billing.has_value(); }
  friend bool operator==(const PlanRow&, const PlanRow&) = default;
};

// All the usage at once: the fields, and long_seconds, which no field shows,
// as a plan file writes it, so that it goes through open, import and save;
// with the calls that gave it, while it stands as an import left it. The
// calls are shared by the undo steps that bring this usage back.
struct UsageTexts {
  std::array<std::string, kUsageFields> fields;
  std::string longSeconds{plans::kDefaultFigure};
  std::shared_ptr<const ImportedCalls> calls;
  friend bool operator==(const UsageTexts&, const UsageTexts&) = default;
};

struct ComparisonDocument {
  std::array<std::string, kUsageFields> usage;
  std::string longSeconds{plans::kDefaultFigure};  // a plan file's figure text
  std::shared_ptr<const ImportedCalls> calls;      // never in a plan file
  std::vector<PlanRow> plans;

  UsageTexts usageTexts() const { return {usage, longSeconds, calls}; }
  // The call log billed plans are priced over, if any.
  const costs::CallLog* callLog() const { return calls ? &calls->callLog : nullptr; }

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
