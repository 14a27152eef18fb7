// SPDX-License-Identifier: MIT
#include "compare/model/diagnostic_texts.h"

#include <cerrno>

#include "plans/plan_reader.h"

namespace compare {
namespace {

// Turns the structured problems of plans/ into translated sentences. Message picks the sentence by
// the diagnostic's kind and fills it from the fields that kind uses, so that key, value and number
// carry different things from one kind to the next. The helpers word a section, a type, a range or
// a system error for it, and FileMessage puts the place in front. No state is kept between calls.
// The free helpers call DiagnosticTexts::tr, which keeps their texts in the translation context of
// the class.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// A range that allows 0 besides its span is worded by a second call on the same span with zeroToo
// left out, which ends the recursion after one step: 1 to 60 with zeroToo gives "0, or from 1 to
// 60".
QString DiagnosticTexts::Range(const plans::FigureRange& range) {
  if (range.zeroToo) {
    return tr("0, or %1").arg(Range({range.lowest, range.lowestIncluded, range.bounded, range.highest}));
  }
  if (range.bounded) return tr("from %1 to %2").arg(range.lowest).arg(range.highest);
  // lowestIncluded decides the wording only where there is no upper end: with a lowest of 0 it is
  // "0 or more" when set and "more than 0" when not.
  return range.lowestIncluded ? tr("%1 or more").arg(range.lowest) : tr("more than %1").arg(range.lowest);
}

// Message passes the diagnostic's number here when a file cannot be opened or read. Codes that
// come to the same thing for the user share one text.
QString DiagnosticTexts::SystemError(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return tr("there is no such file");
    case ENOTDIR: return tr("a part of the path is not a folder");
    case EACCES:
    case EPERM: return tr("permission denied");
    case EISDIR: return tr("it is a folder");
    case ENOSPC: return tr("there is no space left on the disk");
    case EFBIG:
    case EOVERFLOW: return tr("the file is too large");
    // The number is kept in the text, so that an error without wording of its own can still be
    // looked up.
    default: return tr("system error %1").arg(errorNumber);
  }
}

namespace {

// The table headers go in as arguments, so that translators get only "in %1" and cannot change the
// TOML syntax the user has to find in the file.
QString Where(plans::Section section) {
  switch (section) {
    case plans::Section::kTop: return DiagnosticTexts::tr("at the top level");
    case plans::Section::kUsage: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[usage]"));
    case plans::Section::kShares: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[usage.shares]"));
    case plans::Section::kPlan: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[[plan]]"));
    case plans::Section::kPrices: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[plan.prices]"));
    case plans::Section::kBilling: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[plan.billing]"));
    case plans::Section::kPackage: return DiagnosticTexts::tr("in %1").arg(QStringLiteral("[[plan.package]]"));
  }
  // Reached only by a value outside the enumerators above. Without a default label the compiler
  // can warn when a section is added and not worded here.
  return {};
}

// What a value is or must be, as the complement of "must be".
QString TypeName(plans::ValueType type) {
  switch (type) {
    // Leaves the switch for the "nothing" at the end, which also serves a value outside the
    // enumerators.
    case plans::ValueType::kNothing: break;
    case plans::ValueType::kTable: return DiagnosticTexts::tr("a table");
    case plans::ValueType::kArray: return DiagnosticTexts::tr("an array");
    case plans::ValueType::kPlanTables: return DiagnosticTexts::tr("an array of tables ([[plan]])");
    case plans::ValueType::kPackageTables: return DiagnosticTexts::tr("an array of tables ([[plan.package]])");
    case plans::ValueType::kStrings: return DiagnosticTexts::tr("an array of strings");
    case plans::ValueType::kString: return DiagnosticTexts::tr("a string");
    case plans::ValueType::kInteger: return DiagnosticTexts::tr("an integer");
    case plans::ValueType::kFloat: return DiagnosticTexts::tr("a float");
    case plans::ValueType::kNumber: return DiagnosticTexts::tr("a number");
    case plans::ValueType::kBoolean: return DiagnosticTexts::tr("a boolean (true or false)");
    case plans::ValueType::kDate: return DiagnosticTexts::tr("a date");
    case plans::ValueType::kTime: return DiagnosticTexts::tr("a time");
    case plans::ValueType::kDateTime: return DiagnosticTexts::tr("a date and time");
  }
  return DiagnosticTexts::tr("nothing");
}

// A share or a price with its table, as "shares.out_own".
QString DottedKey(const plans::Diagnostic& d) {
  // The shares and the prices use the same keys, out_own for one, so the bare key would not tell
  // which of the two figures is meant.
  if (d.section == plans::Section::kShares) return QStringLiteral("shares.") + Text(d.key);
  if (d.section == plans::Section::kPrices) return QStringLiteral("prices.") + Text(d.key);
  return Text(d.key);
}

// The range is looked up by section and key together, and the message names what is allowed as
// well as what was given.
QString OutOfRange(const plans::Diagnostic& d) {
  const plans::FigureRange* range = plans::FindRange(d.section, d.key);
  // With no range found for the key, the message still names the key and the value and only leaves
  // out the limits.
  if (!range) return DiagnosticTexts::tr("“%1” %2 is out of its range").arg(Text(d.key), Text(d.value));
  // One arg call with three strings fills the places in a single pass, so a "%2" inside the value
  // from the file is shown as it is; chained calls would replace it.
  return DiagnosticTexts::tr("“%1” must be %2, not %3").arg(Text(d.key), DiagnosticTexts::Range(*range), Text(d.value));
}

}  // namespace

QString DiagnosticTexts::Message(const plans::Diagnostic& d) {
  using plans::DiagnosticKind;
  // A problem inside a package gets the package's number in front, and the plan's name when there
  // is one: element 2 of plan A gives "plan “A”, package 2: " and then the message. kNone is kept
  // out so that its text stays empty instead of becoming a bare prefix.
  if (d.element > 0 && d.kind != DiagnosticKind::kNone) {
    plans::Diagnostic inside = d;
    // Clearing the element in the copy makes the inner call go straight to the switch; with it
    // left set, the recursion would not end.
    inside.element = 0;
    const QString element =
        d.plan.empty() ? tr("package %1").arg(d.element) : tr("plan “%1”, package %2").arg(Text(d.plan)).arg(d.element);
    return element + QStringLiteral(": ") + Message(inside);
  }
  switch (d.kind) {
    case DiagnosticKind::kNone: return {};
    case DiagnosticKind::kSyntax: return tr("error in the TOML text: %1").arg(Text(d.value));
    case DiagnosticKind::kRedefinedKey:
      // Without a key there is nothing to quote, and the general wording avoids an empty pair of
      // quotation marks.
      if (d.key.empty()) return tr("a table or key is given a second time");
      return tr("“%1” is given a second time").arg(Text(d.key));
    case DiagnosticKind::kUnexpectedEnd: return tr("the file ends in the middle of a value");
    case DiagnosticKind::kTooDeep: return tr("values are nested too deep");
    // Here and for kKeyTooDeep the number is the depth limit, not a line or an error code.
    case DiagnosticKind::kHeaderTooDeep: return tr("table header nested deeper than %1 tables").arg(d.number);
    case DiagnosticKind::kKeyTooDeep: return tr("key nested deeper than %1 tables").arg(d.number);
    case DiagnosticKind::kUnknownKey: return tr("unknown key “%1” %2").arg(Text(d.key), Where(d.section));
    case DiagnosticKind::kMissingKey: return tr("the key “%1” is missing %2").arg(Text(d.key), Where(d.section));
    case DiagnosticKind::kWrongType:
      return tr("“%1” must be %2, not %3").arg(Text(d.key), TypeName(d.wanted), TypeName(d.found));
    case DiagnosticKind::kNotFinite: return tr("“%1” must be a finite number, not %2").arg(Text(d.key), Text(d.value));
    case DiagnosticKind::kOutOfRange: return OutOfRange(d);
    case DiagnosticKind::kEmptyName: return tr("the plan name is empty");
    case DiagnosticKind::kRepeatedName:
      // The number is the line where the name was used before; the place of the repeated name
      // itself comes from the diagnostic's position in FileMessage.
      return tr("the plan name “%1” is used already on line %2").arg(Text(d.value)).arg(d.number);
    case DiagnosticKind::kNoPlans: return tr("there are no plans: the file needs at least one [[plan]] table");
    case DiagnosticKind::kSharesNot100: return tr("the shares do not add up to exactly 100");
    case DiagnosticKind::kNotInBilledPlan:
      return tr("“%1” may not stand in a billed plan: its [plan.billing] says how calls are billed").arg(Text(d.key));
    case DiagnosticKind::kOnlyInBilledPlan:
      return tr("“%1” belongs to a billed plan, which needs a [plan.billing] table").arg(Text(d.key));
    case DiagnosticKind::kNotAFeePeriod:
      // The key and its two permitted words are arguments because they must appear as the file
      // spells them, in whatever language the sentence is.
      return tr("“%1” must be “%2” or “%3”, not “%4”")
          .arg(QStringLiteral("fee_period"), QStringLiteral("month"), QStringLiteral("day"), Text(d.value));
    case DiagnosticKind::kNoDirections: return tr("“%1” must hold one or more direction keys").arg(Text(d.key));
    case DiagnosticKind::kNotADirection:
      return tr("“%1” holds “%2”, which is no direction").arg(Text(d.key), Text(d.value));
    case DiagnosticKind::kRepeatedDirection: return tr("“%1” holds “%2” twice").arg(Text(d.key), Text(d.value));
    case DiagnosticKind::kCannotOpen: return tr("the file cannot be opened: %1").arg(SystemError(d.number));
    case DiagnosticKind::kCannotRead: return tr("the file cannot be read: %1").arg(SystemError(d.number));
    case DiagnosticKind::kTooLarge:
      // The limit is written out in the translated text, so a change of the constant stops the
      // build until the text is changed too. 64 << 20 is 67108864 bytes.
      static_assert(plans::kMaxPlanFileBytes == 64 << 20, "the message names the limit");
      return tr("the file is larger than 64 MiB");
    case DiagnosticKind::kFigureBeyondAmounts:
      return tr("“%1” %2 lies outside the range of amounts").arg(DottedKey(d), Text(d.value));
    case DiagnosticKind::kCostBeyondAmounts: return tr("the cost lies outside the range of amounts");
    case DiagnosticKind::kDifferenceBeyondAmounts:
      return tr("the difference to the cheapest plan lies outside the range of amounts");
    case DiagnosticKind::kRoublesBeyondAmounts: return tr("the cost in roubles lies outside the range of amounts");
    case DiagnosticKind::kAmountBeyondAmounts:
      // For this kind the key field holds the rate and the value field the amount in roubles, so
      // neither is a name from the file.
      return tr("the cost of %1 roubles at the rate %2 lies outside the range of amounts")
          .arg(Text(d.value), Text(d.key));
    case DiagnosticKind::kRateRoundsToZero:
      return tr("the rate %1 is 0 to four decimals: a cost in roubles cannot be divided by it").arg(Text(d.value));
  }
  return {};
}

QString DiagnosticTexts::Place(const QString& fileName, plans::SourcePosition position) {
  // Lines count from 1, so 0 or less stands for a problem without a position, and the file name
  // goes alone.
  if (position.line <= 0) return fileName;
  return fileName + QStringLiteral(":%1:%2").arg(position.line).arg(position.column);
}

// Place leaves out the numbers when there is no position, so the same joining gives both
// "FILE:12:5: message" and "FILE: message".
QString DiagnosticTexts::FileMessage(const QString& fileName, const plans::Diagnostic& diagnostic) {
  return Place(fileName, diagnostic.position) + QStringLiteral(": ") + Message(diagnostic);
}

}  // namespace compare
