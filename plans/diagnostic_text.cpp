// SPDX-License-Identifier: MIT
// The English of every diagnostic.
#include "plans/diagnostic_text.h"

#include <charconv>

#include "base/file_bytes.h"
#include "plans/figures.h"
#include "plans/message_text.h"
#include "plans/plan_reader.h"

namespace plans {
namespace {

// Turns a Diagnostic into English. DiagnosticText puts the place before DiagnosticMessage, which
// joins the package prefix to the sentence Message picks by kind. What key, value and number stand
// for depends on the kind, so whoever fills in a Diagnostic and the matching case here must agree.
// Range wording is looked up in the tables of figures.h by section and key, so it follows the
// limits set there. The functions keep no state between calls.
std::string Decimal(int number) {
  char digits[16];
  // to_chars writes no terminating zero, so the string is built up to the returned end pointer.
  // The longest 32-bit value, -2147483648, takes 11 of the 16 characters.
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// (Appended rather than added up: GCC 12 at -O3 warns wrongly of overlap
// in "\"" + std::string.)
std::string Quoted(std::string_view key) {
  std::string quoted(1, '"');
  quoted += CutForMessage(key);
  quoted += '"';
  return quoted;
}

// The views point at string literals, so they stay valid after the call.
std::string_view Where(Section section) {
  switch (section) {
    case Section::kTop: return "at the top level";
    case Section::kUsage: return "in [usage]";
    case Section::kShares: return "in [usage.shares]";
    case Section::kPlan: return "in [[plan]]";
    case Section::kPrices: return "in [plan.prices]";
    case Section::kBilling: return "in [plan.billing]";
    case Section::kPackage: return "in [[plan.package]]";
  }
  // The switch has no default, so a compiler that warns of unhandled enumerators can point out a
  // new Section. Only a value outside the enumerators gets here.
  return {};
}

// The key as a path from the table that holds a share or a price.
std::string DottedKey(Section section, std::string_view key) {
  // Shares and prices use the same direction keys, so a bare key would not tell which of the two
  // is meant: "out_own" becomes "shares.out_own" or "prices.out_own".
  if (section == Section::kShares) return "shares." + std::string(key);
  if (section == Section::kPrices) return "prices." + std::string(key);
  return std::string(key);
}

std::string_view TypeName(ValueType type) {
  switch (type) {
    // Leaves the switch for the final return, which also serves a value outside the enumerators.
    case ValueType::kNothing: break;
    case ValueType::kTable: return "a table";
    case ValueType::kArray: return "an array";
    case ValueType::kPlanTables: return "an array of tables ([[plan]])";
    case ValueType::kPackageTables: return "an array of tables ([[plan.package]])";
    case ValueType::kStrings: return "an array of strings";
    case ValueType::kString: return "a string";
    case ValueType::kInteger: return "an integer";
    case ValueType::kFloat: return "a float";
    case ValueType::kNumber: return "a number";
    case ValueType::kBoolean: return "a boolean";
    case ValueType::kDate: return "a date";
    case ValueType::kTime: return "a time";
    case ValueType::kDateTime: return "a date-time";
  }
  return "nothing";
}

// "from 0 to 100", "0 or more", "more than 0", "0, or from 60 to 86400".
std::string RangeText(const FigureRange& range) {
  // The inner range leaves out zeroToo, which is then false, so the recursion stops after one
  // step. {60, true, true, 86400, true} gives "0, or " followed by "from 60 to 86400".
  if (range.zeroToo) return "0, or " + RangeText({range.lowest, range.lowestIncluded, range.bounded, range.highest});
  // This wording includes both ends, and lowestIncluded is not looked at; the bounded ranges of
  // figures.h all include their lowest value.
  if (range.bounded) return "from " + Decimal(range.lowest) + " to " + Decimal(range.highest);
  // With a lowest value of 0, kNotNegative reads "0 or more" and kPositive "more than 0".
  return range.lowestIncluded ? Decimal(range.lowest) + " or more" : "more than " + Decimal(range.lowest);
}

// The diagnostic carries no limits, so they are found again from its section and key, which must
// be those of the figure's table entry. A "short_share" of 120 in kUsage reads: "short_share" must
// be from 0 to 100, not 120. A pair in neither table falls back to "in range".
std::string OutOfRange(const Diagnostic& d) {
  const FigureRange* range = FindRange(d.section, d.key);
  return Quoted(d.key) + " must be " + (range ? RangeText(*range) : std::string("in range")) + ", not " +
         CutForMessage(d.value);
}

// "plan \"NAME\", package 2: " before a message about an element.
std::string ElementPrefix(const Diagnostic& d) {
  // Elements count from 1, so 0 means that the problem does not lie in a package and needs no
  // prefix.
  if (d.element <= 0) return {};
  // A plan without a name is left out, and the prefix is then just "package 2: ".
  std::string prefix = d.plan.empty() ? std::string() : "plan " + Quoted(d.plan) + ", ";
  return prefix + "package " + Decimal(d.element) + ": ";
}

std::string Message(const Diagnostic& d) {
  switch (d.kind) {
    case DiagnosticKind::kNone: return {};
    case DiagnosticKind::kSyntax:
    case DiagnosticKind::kRedefinedKey:
    case DiagnosticKind::kUnexpectedEnd:
    // These kinds carry a ready message in value, which is passed on without naming the key.
    case DiagnosticKind::kTooDeep: return CutForMessage(d.value);
    case DiagnosticKind::kHeaderTooDeep: return "table header nested deeper than " + Decimal(d.number) + " tables";
    case DiagnosticKind::kKeyTooDeep: return "key nested deeper than " + Decimal(d.number) + " tables";
    case DiagnosticKind::kUnknownKey: return "unknown key " + Quoted(d.key) + " " + std::string(Where(d.section));
    case DiagnosticKind::kMissingKey: return "missing key " + Quoted(d.key) + " " + std::string(Where(d.section));
    case DiagnosticKind::kWrongType:
      return Quoted(d.key) + " must be " + std::string(TypeName(d.wanted)) + ", not " + std::string(TypeName(d.found));
    case DiagnosticKind::kNotFinite:
      // A diagnostic may come without the figure's text; "this" then keeps the sentence whole.
      return Quoted(d.key) + " must be a finite number, not " + (d.value.empty() ? "this" : CutForMessage(d.value));
    case DiagnosticKind::kOutOfRange: return OutOfRange(d);
    case DiagnosticKind::kEmptyName: return "the plan name is empty";
    case DiagnosticKind::kRepeatedName:
      // The repeated name is in value, not key, and number is the line of its first use.
      return "plan name " + Quoted(d.value) + " is used already on line " + Decimal(d.number);
    case DiagnosticKind::kNoPlans: return "no plans: the file needs at least one [[plan]] table";
    case DiagnosticKind::kSharesNot100: return "the shares do not add up to exactly 100";
    case DiagnosticKind::kNotInBilledPlan:
      return Quoted(d.key) + " may not stand in a billed plan: its [plan.billing] says how calls are billed";
    case DiagnosticKind::kOnlyInBilledPlan:
      return Quoted(d.key) + " belongs to a billed plan, which needs a [plan.billing] table";
    case DiagnosticKind::kNotAFeePeriod: return "\"fee_period\" must be \"month\" or \"day\", not " + Quoted(d.value);
    case DiagnosticKind::kNoDirections: return Quoted(d.key) + " must hold one or more direction keys";
    case DiagnosticKind::kNotADirection: return Quoted(d.key) + " holds " + Quoted(d.value) + ", which is no direction";
    case DiagnosticKind::kRepeatedDirection: return Quoted(d.key) + " holds " + Quoted(d.value) + " twice";
    case DiagnosticKind::kCannotOpen: return base::FileProblemMessage(base::FileProblem::kCannotOpen, d.number);
    case DiagnosticKind::kCannotRead: return base::FileProblemMessage(base::FileProblem::kCannotRead, d.number);
    // No errno goes with this kind, so 0 is passed and d.number is not read.
    case DiagnosticKind::kTooLarge: return base::FileProblemMessage(base::FileProblem::kTooLarge, 0);
    case DiagnosticKind::kFigureBeyondAmounts:
      // The dotted key is used because this sentence does not name the table otherwise.
      return Quoted(DottedKey(d.section, d.key)) + " " + CutForMessage(d.value) + " lies outside the range of amounts";
    case DiagnosticKind::kCostBeyondAmounts: return "the cost lies outside the range of amounts";
    case DiagnosticKind::kDifferenceBeyondAmounts:
      return "the difference to the cheapest plan lies outside the range of amounts";
    case DiagnosticKind::kRoublesBeyondAmounts: return "the cost in roubles lies outside the range of amounts";
    case DiagnosticKind::kAmountBeyondAmounts:
      // Here key holds the text of the rate, not the name of a key, and value holds the cost in
      // roubles.
      return "the cost of " + CutForMessage(d.value) + " roubles at the rate " + CutForMessage(d.key) +
             " lies outside the range of amounts";
    case DiagnosticKind::kRateRoundsToZero:
      return "the rate " + CutForMessage(d.value) + " is 0 to four decimals: a cost in roubles cannot be divided by it";
  }
  return {};
}

}  // namespace

// kNone is tested before the prefix is built; otherwise a diagnostic with an element set would
// give a prefix with no message after it.
std::string DiagnosticMessage(const Diagnostic& d) {
  if (d.kind == DiagnosticKind::kNone) return {};
  return ElementPrefix(d) + Message(d);
}

// For kNone the result is not empty: the place and ": " remain, so a caller that wants nothing for
// it must test the kind first.
std::string DiagnosticText(std::string_view fileName, const Diagnostic& diagnostic) {
  return PlaceText(fileName, diagnostic.position) + ": " + DiagnosticMessage(diagnostic);
}

}  // namespace plans
