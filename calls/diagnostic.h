// SPDX-License-Identifier: MIT
#ifndef CALLS_DIAGNOSTIC_H
#define CALLS_DIAGNOSTIC_H

// A problem found in a call log, a registry or a rules file, as data: what
// kind of problem, the names and texts at fault, and the place. Each
// program words it in its own language (diagnostic_text.h gives the English
// of zolvex-calc).

#include <string>
#include <utility>
#include <vector>

#include "base/source_position.h"
#include "calls/sim_use.h"

namespace calls {

enum class DiagnosticKind {
  kNone,
  // Reading a file.
  kCannotOpen,  // errno `number`
  kCannotRead,  // errno `number`
  kTooLarge,    // larger than base::kMaxFileBytes
  kNotUtf8,
  kEmptyFile,     // a registry or rules file
  kEmptyCallLog,  // a call log
  // CSV quoting.
  kUnclosedQuote,
  kQuoteInField,
  kTextAfterQuote,
  // CSV columns.
  kRepeatedColumn,  // `name`
  kUnknownColumn,   // `name`
  kMissingColumn,   // `name`
  kFieldCount,      // `number` fields on the line, `wanted` in the header
  kTooManyColumns,  // `number` columns in the header, more than `wanted`
  // The values of the CSV call list, the text in `value`.
  kBadStart,
  kBadDirection,
  kBadSeconds,
  kUnknownClass,  // also of a rules file
  // The backup XML.
  kMalformedXml,  // `syntax`, and the parser's own English in `value`
  kNoCallsElement,
  kWrongRoot,          // element `name`
  kUnexpectedElement,  // element `name`
  kUnexpectedText,
  kCallNotEmpty,
  kMissingAttribute,  // attribute `name`
  kBadDuration,       // `value`
  kBadDate,           // `value`
  kDateOutOfYears,
  kUnknownCallType,  // `value`
  // Rules files.
  kBadPrefix,       // `value`
  kRepeatedPrefix,  // prefix `value`, first on line `number`
  // Registry files.
  kNotRegistry,
  kBadCode,
  kBadRangeStart,
  kBadRangeEnd,
  kRangeEndBeforeStart,
  kBadCapacity,
  kOverlappingRanges,  // range `value` overlaps range `other` on line `number` of `otherFile`
  // An --own `value` that no mobile range names; `operators` whose names contain it.
  kUnknownOwnOperator,
  // The calls as a whole.
  kNoCallCounts,  // in the month `value`, when one was asked for
  kSeveralSims,   // the calls of several SIM cards, listed in `sims`, and none chosen
  // The environment.
  kUnknownTimeZone,  // TZ `value` is neither a zone of the system's database nor a POSIX rule
};

// What the XML parser found wrong.
enum class XmlSyntax {
  kOther,
  kUnrecognizedTag,
  kBadProcessingInstruction,
  kBadComment,
  kBadCdata,
  kBadDoctype,
  kBadText,
  kBadStartTag,
  kBadAttribute,
  kBadEndTag,
  kEndTagMismatch,
  kNoElement,
};

// An operator as a registry's rows name it, for a message.
struct NamedOperator {
  std::string name;
  std::string taxNumber;  // empty where the file gives none
  friend bool operator==(const NamedOperator&, const NamedOperator&) = default;
};

struct Diagnostic {
  Diagnostic() = default;
  Diagnostic(base::SourcePosition at, DiagnosticKind what, std::string valueText = {})
      : position(at), kind(what), value(std::move(valueText)) {}

  base::SourcePosition position;  // {0, 0} when it concerns the file as a whole
  DiagnosticKind kind = DiagnosticKind::kNone;
  std::string name;       // a column, element or attribute name
  std::string value;      // the text at fault, as written
  std::string other;      // the range that another overlaps
  std::string otherFile;  // the file of the other range; empty when it is this one
  int number = 0;         // an errno, a line, or the fields of a line
  int wanted = 0;         // the fields of the header
  XmlSyntax syntax = XmlSyntax::kOther;
  std::vector<SimUse> sims;  // by SIM value
  std::vector<NamedOperator> operators;
  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// A problem that names a column, an element or an attribute.
inline Diagnostic NamedDiagnostic(base::SourcePosition at, DiagnosticKind what, std::string nameText) {
  Diagnostic diagnostic(at, what);
  diagnostic.name = std::move(nameText);
  return diagnostic;
}

// A problem in one of several files read together.
struct FileDiagnostic {
  std::string file;  // empty for what concerns no one file
  Diagnostic diagnostic;
};

}  // namespace calls

#endif  // CALLS_DIAGNOSTIC_H
