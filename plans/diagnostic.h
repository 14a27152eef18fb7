// SPDX-License-Identifier: MIT
#ifndef PLANS_DIAGNOSTIC_H
#define PLANS_DIAGNOSTIC_H

// A problem found in a plan file or in pricing it, as data: what kind of
// problem, the key and the text at fault, and the place. Each program words
// it in its own language (diagnostic_text.h gives the English of
// zolvex-calc).

#include <string>
#include <utility>

#include "plans/plan_file.h"

namespace plans {

// The tables of a plan file, where a key stands.
enum class Section {
  kTop,
  kUsage,    // [usage]
  kShares,   // [usage.shares]
  kPlan,     // [[plan]]
  kPrices,   // [plan.prices]
  kBilling,  // [plan.billing]
  kPackage,  // [[plan.package]]
};

// What a value is, or must be.
enum class ValueType {
  kNothing,
  kTable,
  kArray,
  kPlanTables,     // an array of tables, [[plan]]
  kPackageTables,  // an array of tables, [[plan.package]]
  kStrings,        // an array of strings
  kString,
  kInteger,
  kFloat,
  kNumber,  // an integer or a float
  kBoolean,
  kDate,
  kTime,
  kDateTime,
};

enum class DiagnosticKind {
  kNone,
  // The TOML parser's own message, in `value`; the kinds after it are the
  // parser's messages that mean one of ours.
  kSyntax,
  kRedefinedKey,  // `key` given twice
  kUnexpectedEnd,
  kTooDeep,        // values nested beyond the parser's bound
  kHeaderTooDeep,  // a table header more than `number` tables deep (key_depth.h)
  kKeyTooDeep,     // a key more than `number` tables deep
  kUnknownKey,     // `key` in `section`
  kMissingKey,     // `key` in `section`
  kWrongType,      // `key` is `found`, not `wanted`
  kNotFinite,      // figure `key` is `value` (inf, nan)
  kOutOfRange,     // figure `key` of `section` is `value`, beyond its range (figures.h)
  kEmptyName,
  kRepeatedName,  // plan name `value`, first on line `number`
  kNoPlans,
  kSharesNot100,
  kNotInBilledPlan,    // `key` may not stand in a plan with [plan.billing]
  kOnlyInBilledPlan,   // `key` may stand only in a plan with [plan.billing]
  kNotAFeePeriod,      // fee_period is `value`
  kNoDirections,       // `key` holds no direction
  kNotADirection,      // `key` holds `value`, which is no direction key
  kRepeatedDirection,  // `key` holds `value` twice
  kCannotOpen,         // errno `number`
  kCannotRead,         // errno `number`
  kTooLarge,           // larger than kMaxPlanFileBytes
  // Pricing.
  kFigureBeyondAmounts,  // figure `key` of `section` is `value`, beyond TMoney
  kCostBeyondAmounts,
  kDifferenceBeyondAmounts,
  kRoublesBeyondAmounts,  // a billed plan's cost in roubles
  kAmountBeyondAmounts,   // `value` roubles ÷ the rate `key`, in conventional units
  kRateRoundsToZero,      // the rate `value`, which no cost in roubles can be divided by
};

struct Diagnostic {
  Diagnostic() = default;
  Diagnostic(SourcePosition at, DiagnosticKind what, Section in = Section::kTop, std::string keyText = {},
             std::string valueText = {})
      : position(at), kind(what), section(in), key(std::move(keyText)), value(std::move(valueText)) {}

  SourcePosition position;  // {0, 0} when it concerns the file as a whole
  DiagnosticKind kind = DiagnosticKind::kNone;
  Section section = Section::kTop;
  std::string key;    // as written in its table: "out_own", "fee"
  std::string value;  // the text at fault: a figure, a name, the parser's message
  ValueType wanted = ValueType::kNothing;
  ValueType found = ValueType::kNothing;
  int number = 0;  // a line, or an errno
  // In an array of tables inside a plan ([[plan.package]]): the element,
  // counted from 1 in its plan, and that plan's name (empty when it has
  // none); 0 elsewhere.
  int element = 0;
  std::string plan;
  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

}  // namespace plans

#endif  // PLANS_DIAGNOSTIC_H
