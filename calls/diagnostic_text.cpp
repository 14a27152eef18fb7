// SPDX-License-Identifier: MIT
// The English of every call-log diagnostic.
#include "calls/diagnostic_text.h"

#include <string_view>

#include "base/file_bytes.h"
#include "base/message_text.h"
#include "base/source_position.h"
#include "calls/months.h"

namespace calls {
namespace {

// Turns a diagnostic held as data into its English sentence. FileDiagnosticText is the outer step:
// it puts the file and position in front of what DiagnosticMessage returns. DiagnosticMessage
// chooses the sentence by kind, and hands the kinds whose wording depends on lists or optional
// parts to helpers. The fields of Diagnostic have no fixed meaning of their own: number is a line
// for one kind, a count of fields for another and a system error for a third, so a kind's sentence
// and the code that fills it must agree.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string Overlap(const Diagnostic& d) {
  // For an overlap, number is the line of the range that comes first in file order; the
  // diagnostic's own position is that of the second.
  const std::string line = std::to_string(d.number);
  return "the range " + d.value + " overlaps the range " + d.other + " on " +
         (d.otherFile.empty() ? "line " + line : d.otherFile + ":" + line);
}

std::string UnknownOwnOperator(const Diagnostic& d) {
  std::string message = "--own " + Quoted(d.value) + " names no mobile operator of the registry";
  // Without candidates the sentence ends here, so that no list is announced and then left empty.
  if (d.operators.empty()) return message + ", and no operator's name contains it";
  message += "; operators whose name contains it: ";
  for (const NamedOperator& named : d.operators) {
    // The first element is known by its address, which works only while the loop variable is a
    // reference; with a copy, a comma would also precede the first name.
    if (&named != &d.operators.front()) message += ", ";
    message += named.name;
    // Registry files without the tax column give no number, and the brackets are then left out.
    if (!named.taxNumber.empty()) message += " (ИНН " + named.taxNumber + ")";
  }
  return message;
}

std::string NoCallCounts(const Diagnostic& d) {
  std::string message = "no call counts";
  // The value names where the calls were looked for and may be empty; the sentence reads on
  // without it.
  if (!d.value.empty()) message += " in " + d.value;
  return message + ": none is incoming or outgoing, longer than 0 seconds, to a known number and not skipped";
}

// "the calls are of 2 SIM cards: "1" (120 calls, 2026-01 to 2026-11), ...".
std::string SeveralSims(const Diagnostic& d) {
  std::string message = "the calls are of " + std::to_string(d.sims.size()) + " SIM cards: ";
  for (std::size_t i = 0; i < d.sims.size(); ++i) {
    const SimUse& use = d.sims[i];
    // The ID goes through CutForMessage before it is quoted, so the closing quote stands whatever
    // was cut.
    message += (i > 0 ? ", " : "") + Quoted(base::CutForMessage(use.sim)) + " (" + std::to_string(use.calls) +
               (use.calls == 1 ? " call, " : " calls, ") + MonthText(use.first);
    // A card used within one month shows that month once: "(1 call, 2026-03)".
    if (use.last != use.first) message += " to " + MonthText(use.last);
    message += ')';
  }
  return message + "; choose one with --sim ID";
}

}  // namespace

std::string DiagnosticMessage(const Diagnostic& d) {
  // The switch has no default on purpose of use: compilers that check enum switches can then warn
  // when a new kind has no sentence.
  switch (d.kind) {
    case DiagnosticKind::kNone: return {};
    // Here number is the system error number that ReadInputFile copied from the failed reading.
    case DiagnosticKind::kCannotOpen: return base::FileProblemMessage(base::FileProblem::kCannotOpen, d.number);
    case DiagnosticKind::kCannotRead: return base::FileProblemMessage(base::FileProblem::kCannotRead, d.number);
    // The 0 stands in place of d.number, so no system error reaches the sentence about size.
    case DiagnosticKind::kTooLarge: return base::FileProblemMessage(base::FileProblem::kTooLarge, 0);
    case DiagnosticKind::kNotUtf8: return "the file is not UTF-8";
    case DiagnosticKind::kEmptyFile: return "the file is empty";
    case DiagnosticKind::kEmptyCallLog: return "the file is empty: it holds no call log";
    case DiagnosticKind::kUnclosedQuote: return "a quoted field is not closed";
    case DiagnosticKind::kQuoteInField: return "a quote inside a field that does not start with one";
    case DiagnosticKind::kTextAfterQuote:
      return "a closing quote must be followed by a separator or the end of the line";
    case DiagnosticKind::kRepeatedColumn: return "the column " + Quoted(d.name) + " is named twice";
    case DiagnosticKind::kUnknownColumn: return "unknown column " + Quoted(d.name);
    case DiagnosticKind::kMissingColumn: return "the header names no column " + Quoted(d.name);
    case DiagnosticKind::kFieldCount:
      // number is what the line has and wanted what the header has: 8 and 6 give "the line has 8
      // fields, the header 6".
      return "the line has " + std::to_string(d.number) + " fields, the header " + std::to_string(d.wanted);
    case DiagnosticKind::kTooManyColumns:
      // Here wanted is the largest number of columns allowed, not the one expected.
      return "the header has " + std::to_string(d.number) + " columns, more than " + std::to_string(d.wanted);
    case DiagnosticKind::kBadStart:
      return "the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not " + Quoted(d.value);
    case DiagnosticKind::kBadDirection: return "the direction must be \"in\" or \"out\", not " + Quoted(d.value);
    case DiagnosticKind::kBadSeconds: return "the seconds must be a whole number, not " + Quoted(d.value);
    case DiagnosticKind::kUnknownClass: return "unknown class " + Quoted(d.value) + " (own, other, landline or skip)";
    case DiagnosticKind::kMalformedXml: return "malformed XML: " + d.value;
    case DiagnosticKind::kNoCallsElement: return "no <calls> element";
    case DiagnosticKind::kWrongRoot: return "the root element is <" + d.name + ">, not <calls>";
    case DiagnosticKind::kUnexpectedElement: return "unexpected element <" + d.name + "> in <calls>";
    case DiagnosticKind::kUnexpectedText: return "unexpected text in <calls>";
    case DiagnosticKind::kCallNotEmpty: return "a <call> element must be empty";
    case DiagnosticKind::kMissingAttribute: return "the <call> element has no attribute " + Quoted(d.name);
    case DiagnosticKind::kBadDuration: return "the duration must be a whole number of seconds, not " + Quoted(d.value);
    case DiagnosticKind::kBadDate: return "the date must be whole milliseconds since 1970, not " + Quoted(d.value);
    case DiagnosticKind::kDateOutOfYears: return "the date lies outside the years 1 to 9999";
    case DiagnosticKind::kUnknownCallType: return "unknown call type " + Quoted(d.value) + " (1 to 7)";
    case DiagnosticKind::kBadPrefix: return "a prefix must be 1 to 10 digits, not " + Quoted(d.value);
    case DiagnosticKind::kRepeatedPrefix:
      return "the prefix " + d.value + " is given already on line " + std::to_string(d.number);
    case DiagnosticKind::kNotRegistry:
      // These names repeat the ones TaxNumberColumn compares with in numbering_registry.cpp; a
      // change to the accepted headers has to be made in both places.
      return "not a numbering-plan registry file: the header must be \"АВС/ DEF;От;До;Емкость;Оператор;Регион\", "
             "followed by \";ИНН\" or \";Территория ГАР;ИНН\"";
    case DiagnosticKind::kBadCode: return "the code must be 3 digits";
    case DiagnosticKind::kBadRangeStart: return "\"От\" must be 7 digits";
    case DiagnosticKind::kBadRangeEnd: return "\"До\" must be 7 digits";
    case DiagnosticKind::kRangeEndBeforeStart: return "\"До\" is less than \"От\"";
    case DiagnosticKind::kBadCapacity: return "the capacity must be a whole number";
    case DiagnosticKind::kOverlappingRanges: return Overlap(d);
    case DiagnosticKind::kUnknownOwnOperator: return UnknownOwnOperator(d);
    case DiagnosticKind::kNoCallCounts: return NoCallCounts(d);
    case DiagnosticKind::kSeveralSims: return SeveralSims(d);
    case DiagnosticKind::kUnknownTimeZone:
      return "the time zone TZ=" + Quoted(base::CutForMessage(d.value)) +
             " is neither a zone of the system's database (such as Europe/Moscow) nor a POSIX rule (such as MSK-3)";
  }
  // Reached only by a value that matches no case above; it gives the same empty text as kNone.
  return {};
}

std::string FileDiagnosticText(const FileDiagnostic& error) {
  // Without a file the position is dropped too, since a line number alone would point nowhere.
  if (error.file.empty()) return DiagnosticMessage(error.diagnostic);
  return base::PlaceText(error.file, error.diagnostic.position) + ": " + DiagnosticMessage(error.diagnostic);
}

}  // namespace calls
