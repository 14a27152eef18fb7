// SPDX-License-Identifier: MIT
// Every kind of call-log problem in zolvex-calc's English.
#include "calls/diagnostic_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "calls/months.h"

namespace calls {
namespace {

// Checks how DiagnosticMessage words each kind of problem and what FileDiagnosticText puts before
// that wording. Small builders fill in the parts of a Diagnostic that the message of its kind
// uses, and kTextCases pairs each result with the full text wanted. The first test walks the table
// once, comparing texts and following the numeric values of the kinds, so the table has to keep
// the order of the enum. The second test builds its own diagnostics, to vary the file name and the
// position.
struct TextCase {
  Diagnostic diagnostic;
  // The message alone. No "2:5" stands in these texts although Named, Valued and Numbered set that
  // position, because DiagnosticMessage leaves the place out.
  const char* want;
};

// For kinds whose message names a column, an element or an attribute; these are made by
// NamedDiagnostic, not by the constructor that takes a value.
Diagnostic Named(DiagnosticKind kind, const char* name) { return NamedDiagnostic({2, 5}, kind, name); }
// The value is the text quoted back to the user, as "-5" in the message on seconds. Kinds with a
// fixed sentence get "" here. For kNoCallCounts the value decides the wording: "2024-05" adds "in
// 2024-05", while "" leaves that part out.
Diagnostic Valued(DiagnosticKind kind, const char* value) { return Diagnostic({2, 5}, kind, value); }
// What the number means depends on the kind: an errno value for kCannotOpen and kCannotRead, an
// earlier line for kRepeatedPrefix and kOverlappingRanges, a count of fields for kFieldCount.
Diagnostic Numbered(DiagnosticKind kind, int number, const char* value = "") {
  Diagnostic diagnostic({2, 5}, kind, value);
  diagnostic.number = number;
  return diagnostic;
}
Diagnostic FieldCount() {
  Diagnostic diagnostic = Numbered(DiagnosticKind::kFieldCount, 3);
  // The number is what the line has and wanted is what the header has: 3 and 4 give "the line has
  // 3 fields, the header 4".
  diagnostic.wanted = 4;
  return diagnostic;
}
Diagnostic TooManyColumns() {
  Diagnostic diagnostic({}, DiagnosticKind::kTooManyColumns);
  diagnostic.number = 5000;
  // Here wanted is the upper limit, not an exact count: 5000 and 1000 give "5000 columns, more
  // than 1000".
  diagnostic.wanted = 1000;
  return diagnostic;
}

// The operators are suggestions whose names contain the value given to --own. An empty list
// changes the end of the message to say that there are none, and an operator with an empty tax
// number is listed without the brackets.
Diagnostic UnknownOwn(std::vector<NamedOperator> operators) {
  Diagnostic diagnostic = Valued(DiagnosticKind::kUnknownOwnOperator, "МТС");
  diagnostic.operators = std::move(operators);
  return diagnostic;
}

Diagnostic Overlap(const char* otherFile) {
  Diagnostic diagnostic = Numbered(DiagnosticKind::kOverlappingRanges, 7, "9160000000-9169999999");
  diagnostic.other = "9160500000-9160599999";
  diagnostic.otherFile = otherFile;
  return diagnostic;
}
// Each SimUse gives an ID, a count of calls, and the first and last month. The table's second SIM
// covers the short forms: a count of 1 reads "1 call", and equal months are written once, as
// "2026-03".
Diagnostic Sims(std::vector<SimUse> sims) {
  Diagnostic diagnostic({}, DiagnosticKind::kSeveralSims);
  diagnostic.sims = std::move(sims);
  return diagnostic;
}

// In the order of DiagnosticKind, every kind at least once.
const TextCase kTextCases[] = {
    {Numbered(DiagnosticKind::kCannotOpen, ENOENT), "cannot open the file: No such file or directory"},
    {Numbered(DiagnosticKind::kCannotRead, EISDIR), "cannot read the file: Is a directory"},
    {Valued(DiagnosticKind::kTooLarge, ""), "the file is larger than 64 MiB"},
    {Valued(DiagnosticKind::kNotUtf8, ""), "the file is not UTF-8"},
    {Valued(DiagnosticKind::kEmptyFile, ""), "the file is empty"},
    {Valued(DiagnosticKind::kEmptyCallLog, ""), "the file is empty: it holds no call log"},
    {Valued(DiagnosticKind::kUnclosedQuote, ""), "a quoted field is not closed"},
    {Valued(DiagnosticKind::kQuoteInField, ""), "a quote inside a field that does not start with one"},
    {Valued(DiagnosticKind::kTextAfterQuote, ""),
     "a closing quote must be followed by a separator or the end of the line"},
    {Named(DiagnosticKind::kRepeatedColumn, "start"), "the column \"start\" is named twice"},
    {Named(DiagnosticKind::kUnknownColumn, "note"), "unknown column \"note\""},
    {Named(DiagnosticKind::kMissingColumn, "seconds"), "the header names no column \"seconds\""},
    {FieldCount(), "the line has 3 fields, the header 4"},
    {TooManyColumns(), "the header has 5000 columns, more than 1000"},
    {Valued(DiagnosticKind::kBadStart, "2024-13-01"),
     "the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not \"2024-13-01\""},
    {Valued(DiagnosticKind::kBadDirection, "up"), "the direction must be \"in\" or \"out\", not \"up\""},
    {Valued(DiagnosticKind::kBadSeconds, "-5"), "the seconds must be a whole number, not \"-5\""},
    {Valued(DiagnosticKind::kUnknownClass, "friend"), "unknown class \"friend\" (own, other, landline or skip)"},
    {Valued(DiagnosticKind::kMalformedXml, "Error parsing element attribute"),
     "malformed XML: Error parsing element attribute"},
    {Valued(DiagnosticKind::kNoCallsElement, ""), "no <calls> element"},
    {Named(DiagnosticKind::kWrongRoot, "sms"), "the root element is <sms>, not <calls>"},
    {Named(DiagnosticKind::kUnexpectedElement, "sms"), "unexpected element <sms> in <calls>"},
    {Valued(DiagnosticKind::kUnexpectedText, ""), "unexpected text in <calls>"},
    {Valued(DiagnosticKind::kCallNotEmpty, ""), "a <call> element must be empty"},
    {Named(DiagnosticKind::kMissingAttribute, "date"), "the <call> element has no attribute \"date\""},
    {Valued(DiagnosticKind::kBadDuration, "1.5"), "the duration must be a whole number of seconds, not \"1.5\""},
    {Valued(DiagnosticKind::kBadDate, "yesterday"),
     "the date must be whole milliseconds since 1970, not \"yesterday\""},
    {Valued(DiagnosticKind::kDateOutOfYears, ""), "the date lies outside the years 1 to 9999"},
    {Valued(DiagnosticKind::kUnknownCallType, "9"), "unknown call type \"9\" (1 to 7)"},
    {Valued(DiagnosticKind::kBadPrefix, "91a"), "a prefix must be 1 to 10 digits, not \"91a\""},
    {Numbered(DiagnosticKind::kRepeatedPrefix, 2, "916"), "the prefix 916 is given already on line 2"},
    {Valued(DiagnosticKind::kNotRegistry, ""),
     "not a numbering-plan registry file: the header must be \"АВС/ DEF;От;До;Емкость;Оператор;Регион\", "
     "followed by \";ИНН\" or \";Территория ГАР;ИНН\""},
    {Valued(DiagnosticKind::kBadCode, ""), "the code must be 3 digits"},
    {Valued(DiagnosticKind::kBadRangeStart, ""), "\"От\" must be 7 digits"},
    {Valued(DiagnosticKind::kBadRangeEnd, ""), "\"До\" must be 7 digits"},
    {Valued(DiagnosticKind::kRangeEndBeforeStart, ""), "\"До\" is less than \"От\""},
    {Valued(DiagnosticKind::kBadCapacity, ""), "the capacity must be a whole number"},
    {Overlap(""), "the range 9160000000-9169999999 overlaps the range 9160500000-9160599999 on line 7"},
    {Overlap("DEF-9xx.csv"),
     "the range 9160000000-9169999999 overlaps the range 9160500000-9160599999 on DEF-9xx.csv:7"},
    {UnknownOwn({{"ПАО \"Мобильные ТелеСистемы\"", "7740000076"}, {"ООО \"МТС-Тест\"", ""}}),
     "--own \"МТС\" names no mobile operator of the registry; operators whose name contains it: ПАО \"Мобильные "
     "ТелеСистемы\" (ИНН 7740000076), ООО \"МТС-Тест\""},
    {UnknownOwn({}), "--own \"МТС\" names no mobile operator of the registry, and no operator's name contains it"},
    {Valued(DiagnosticKind::kNoCallCounts, ""),
     "no call counts: none is incoming or outgoing, longer than 0 seconds, to a known number and not skipped"},
    {Valued(DiagnosticKind::kNoCallCounts, "2024-05"),
     "no call counts in 2024-05: none is incoming or outgoing, longer than 0 seconds, to a known number and not "
     "skipped"},
    {Sims({{"1", 120, MakeMonth(2026, 1), MakeMonth(2026, 11)}, {"2", 1, MakeMonth(2026, 3), MakeMonth(2026, 3)}}),
     "the calls are of 2 SIM cards: \"1\" (120 calls, 2026-01 to 2026-11), \"2\" (1 call, 2026-03); choose one "
     "with --sim ID"},
    {Valued(DiagnosticKind::kUnknownTimeZone, "Europe/Moskow"),
     "the time zone TZ=\"Europe/Moskow\" is neither a zone of the system's database (such as Europe/Moscow) nor a "
     "POSIX rule (such as MSK-3)"},
};

TEST(CallDiagnosticTextTest, WordsEveryKindInEnglish) {
  // The first kind expected is the one after kNone, which has no row in the table and is checked
  // on its own at the end.
  int next = static_cast<int>(DiagnosticKind::kNone) + 1;
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.want);
    const int kind = static_cast<int>(c.diagnostic.kind);
    // A case may have the next kind or repeat the one before it, as the two cases of kNoCallCounts
    // do. If a kind has no case, the following one is next + 1 and fails here.
    EXPECT_TRUE(kind == next || kind == next - 1) << "a kind left out before " << kind;
    // Set from the kind just seen, not counted up, so one gap gives one failure and not one for
    // each later case.
    next = kind + 1;
    EXPECT_EQ(DiagnosticMessage(c.diagnostic), c.want);
  }
  // The loop can't notice kinds missing at the end of the table, so the last one is checked by
  // name. A kind added after kUnknownTimeZone has to replace it here, besides getting its own
  // case.
  EXPECT_EQ(next, static_cast<int>(DiagnosticKind::kUnknownTimeZone) + 1) << "kinds after the last case";
  EXPECT_EQ(DiagnosticMessage({}), "");
}

TEST(CallDiagnosticTextTest, PlacesTheMessageAfterItsFile) {
  const Diagnostic bad({2, 21}, DiagnosticKind::kBadDirection, "up");
  EXPECT_EQ(FileDiagnosticText({"calls.csv", bad}),
            "calls.csv:2:21: the direction must be \"in\" or \"out\", not \"up\"");
  // With an empty position the line and column are dropped, and the file name is followed by the
  // message directly.
  EXPECT_EQ(FileDiagnosticText({"calls.csv", Diagnostic({}, DiagnosticKind::kTooLarge)}),
            "calls.csv: the file is larger than 64 MiB");
  // With neither a file name nor a position, the message stands alone, with no colon left in
  // front.
  EXPECT_EQ(FileDiagnosticText({"", Diagnostic({}, DiagnosticKind::kNoCallCounts)}),
            "no call counts: none is incoming or outgoing, longer than 0 seconds, to a known number and not skipped");
}

}  // namespace
}  // namespace calls
