// SPDX-License-Identifier: MIT
#include "compare/model/call_diagnostic_texts.h"

#include <QStringList>

#include "calls/months.h"
#include "compare/model/diagnostic_texts.h"
#include "compare/model/long_texts.h"
#include "compare/model/sim_texts.h"
#include "plans/message_text.h"

namespace compare {
namespace {

using calls::DiagnosticKind;
using calls::XmlSyntax;

// A text of the file, which may be of any length.
QString Quoted(const std::string& text) {
  // The limit comes from the plan files' message texts, so one long field cannot swell a message
  // about a call log.
  return CutText(QString::fromStdString(text), static_cast<int>(plans::kMostRepeatedCharacters));
}

// The file-reading problems word as a plan file's do.
QString FileProblem(plans::DiagnosticKind kind, int errorNumber) {
  // The position stays empty because only the wording is wanted here; FileMessage puts the place
  // in front of it.
  plans::Diagnostic diagnostic({}, kind);
  diagnostic.number = errorNumber;
  return DiagnosticTexts::Message(diagnostic);
}

// Words a syntax problem of an XML file. The named kinds return from inside the switch with a
// fixed text. kOther leaves the switch and gets the general text at the end, the only one here
// that shows the diagnostic's value. As there is no default, a compiler can warn when a new kind
// is added without a text.
QString MalformedXml(const calls::Diagnostic& d) {
  switch (d.syntax) {
    case XmlSyntax::kOther: break;
    case XmlSyntax::kUnrecognizedTag: return CallDiagnosticTexts::tr("malformed XML: a tag that cannot be read");
    case XmlSyntax::kBadProcessingInstruction:
      return CallDiagnosticTexts::tr("malformed XML: a bad processing instruction");
    case XmlSyntax::kBadComment: return CallDiagnosticTexts::tr("malformed XML: a bad comment");
    case XmlSyntax::kBadCdata: return CallDiagnosticTexts::tr("malformed XML: a bad CDATA section");
    case XmlSyntax::kBadDoctype: return CallDiagnosticTexts::tr("malformed XML: a bad document type declaration");
    case XmlSyntax::kBadText: return CallDiagnosticTexts::tr("malformed XML: bad text between the elements");
    case XmlSyntax::kBadStartTag: return CallDiagnosticTexts::tr("malformed XML: a bad start tag");
    case XmlSyntax::kBadAttribute: return CallDiagnosticTexts::tr("malformed XML: a bad attribute");
    case XmlSyntax::kBadEndTag: return CallDiagnosticTexts::tr("malformed XML: a bad end tag");
    case XmlSyntax::kEndTagMismatch:
      return CallDiagnosticTexts::tr("malformed XML: the end tag does not match the start tag");
    case XmlSyntax::kNoElement: return CallDiagnosticTexts::tr("malformed XML: there is no element");
  }
  return CallDiagnosticTexts::tr("error in the XML text: %1").arg(Quoted(d.value));
}

// Words two number ranges that overlap: value is the one reported, other the one it meets, and
// number the line where that one stands. An empty otherFile leaves the file's name out of the
// message.
QString Overlap(const calls::Diagnostic& d) {
  if (d.otherFile.empty()) {
    return CallDiagnosticTexts::tr("the range %1 overlaps the range %2 on line %3")
        .arg(Quoted(d.value), Quoted(d.other))
        .arg(d.number);
  }
  return CallDiagnosticTexts::tr("the range %1 overlaps the range %2 on line %3 of %4")
      .arg(Quoted(d.value), Quoted(d.other))
      .arg(d.number)
      .arg(Quoted(d.otherFile));
}

QString Month(calls::MonthIndex month) { return QString::fromStdString(calls::MonthText(month)); }

// Each SIM card with its calls and months.
QString SeveralSims(const calls::Diagnostic& d) {
  QStringList cards;
  for (const calls::SimUse& use : d.sims) {
    const QString calls = QString::number(static_cast<qulonglong>(use.calls));
    // A card whose first and last months are equal shows that month once; otherwise the two are
    // joined by “to”. The count stands behind “calls:”, so that 1 and 20 need no different
    // wording.
    cards << (use.first == use.last
                  ? CallDiagnosticTexts::tr("“%1” (calls: %2, %3)").arg(SimText(use.sim), calls, Month(use.first))
                  : CallDiagnosticTexts::tr("“%1” (calls: %2, %3 to %4)")
                        .arg(SimText(use.sim), calls, Month(use.first), Month(use.last)));
  }
  // The list of cards goes in last, so that a percent sign with a digit in the name of a SIM card
  // is not taken for a place marker by a later arg.
  return CallDiagnosticTexts::tr(
             "the calls are of %1 SIM cards: %2; tick those whose calls to import under “SIM cards”")
      .arg(d.sims.size())
      .arg(cards.join(QStringLiteral(", ")));
}

// Words an own operator that was given by a name the registry does not have. Without candidates
// the message says that no name contains the text either; with them it lists each one, so that the
// user can pick the full name or tell like names apart by their tax numbers.
QString UnknownOwnOperator(const calls::Diagnostic& d) {
  if (d.operators.empty()) {
    return CallDiagnosticTexts::tr("“%1” names no mobile operator of the registry, and no operator’s name contains it")
        .arg(Quoted(d.value));
  }
  QStringList operators;
  for (const calls::NamedOperator& named : d.operators) {
    // An operator without a tax number is listed by its name alone, so that no empty brackets
    // appear.
    operators << (named.taxNumber.empty()
                      ? Quoted(named.name)
                      : CallDiagnosticTexts::tr("%1 (tax number %2)").arg(Quoted(named.name), Quoted(named.taxNumber)));
  }
  // Both texts go in by one call of arg, which replaces the markers in one pass. With two calls, a
  // “%2” inside the first text would be taken for the marker of the second.
  return CallDiagnosticTexts::tr("“%1” names no mobile operator of the registry; operators whose name contains it: %2")
      .arg(Quoted(d.value), operators.join(QStringLiteral(", ")));
}

}  // namespace

// Picks the text by the kind, and the kind decides which fields of the diagnostic are read: name
// for columns, elements and attributes, value for the text found in the file, number and wanted
// for counts. A new kind needs a case here, and whoever makes the diagnostic must fill the fields
// that the case uses. File text put into these messages goes through Quoted, so its length is
// bounded.
QString CallDiagnosticTexts::Message(const calls::Diagnostic& d) {
  switch (d.kind) {
    case DiagnosticKind::kNone: return {};
    case DiagnosticKind::kCannotOpen: return FileProblem(plans::DiagnosticKind::kCannotOpen, d.number);
    case DiagnosticKind::kCannotRead: return FileProblem(plans::DiagnosticKind::kCannotRead, d.number);
    // No system error lies behind this kind, so 0 is passed for its number.
    case DiagnosticKind::kTooLarge: return FileProblem(plans::DiagnosticKind::kTooLarge, 0);
    case DiagnosticKind::kNotUtf8: return tr("the file is not in UTF-8");
    case DiagnosticKind::kEmptyFile: return tr("the file is empty");
    case DiagnosticKind::kEmptyCallLog: return tr("the file is empty: it holds no call log");
    case DiagnosticKind::kUnclosedQuote: return tr("a quoted field is not closed");
    case DiagnosticKind::kQuoteInField: return tr("a quote inside a field that does not start with one");
    case DiagnosticKind::kTextAfterQuote:
      return tr("a closing quote must be followed by a separator or the end of the line");
    case DiagnosticKind::kRepeatedColumn: return tr("the column “%1” is named twice").arg(Quoted(d.name));
    case DiagnosticKind::kUnknownColumn: return tr("unknown column “%1”").arg(Quoted(d.name));
    case DiagnosticKind::kMissingColumn: return tr("the header names no column “%1”").arg(Quoted(d.name));
    // number is what the line holds and wanted what the header asks for: 5 and 6 give “the line
    // has 5 fields, the header 6”.
    case DiagnosticKind::kFieldCount: return tr("the line has %1 fields, the header %2").arg(d.number).arg(d.wanted);
    // Here wanted is the greatest number of columns allowed, not an expected count.
    case DiagnosticKind::kTooManyColumns:
      return tr("the header has %1 columns, more than %2").arg(d.number).arg(d.wanted);
    case DiagnosticKind::kBadStart:
      return tr("the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not “%1”").arg(Quoted(d.value));
    case DiagnosticKind::kBadDirection:
      // The two words are put in as arguments because a file must hold exactly them; inside the
      // sentence a translation could change them.
      return tr("the direction must be “%1” or “%2”, not “%3”")
          .arg(QStringLiteral("in"), QStringLiteral("out"), Quoted(d.value));
    case DiagnosticKind::kBadSeconds: return tr("the seconds must be a whole number, not “%1”").arg(Quoted(d.value));
    case DiagnosticKind::kUnknownClass:
      return tr("unknown class “%1” (own, other, landline or skip)").arg(Quoted(d.value));
    case DiagnosticKind::kMalformedXml: return MalformedXml(d);
    case DiagnosticKind::kNoCallsElement: return tr("there is no <calls> element");
    case DiagnosticKind::kWrongRoot: return tr("the root element is <%1>, not <calls>").arg(Quoted(d.name));
    case DiagnosticKind::kUnexpectedElement: return tr("unexpected element <%1> in <calls>").arg(Quoted(d.name));
    case DiagnosticKind::kUnexpectedText: return tr("unexpected text in <calls>");
    case DiagnosticKind::kCallNotEmpty: return tr("a <call> element must be empty");
    case DiagnosticKind::kMissingAttribute: return tr("the <call> element has no attribute “%1”").arg(Quoted(d.name));
    case DiagnosticKind::kBadDuration:
      return tr("the duration must be a whole number of seconds, not “%1”").arg(Quoted(d.value));
    case DiagnosticKind::kBadDate:
      return tr("the date must be whole milliseconds since 1970, not “%1”").arg(Quoted(d.value));
    case DiagnosticKind::kDateOutOfYears: return tr("the date lies outside the years 1 to 9999");
    case DiagnosticKind::kUnknownCallType: return tr("unknown call type “%1” (1 to 7)").arg(Quoted(d.value));
    case DiagnosticKind::kBadPrefix: return tr("a prefix must be 1 to 10 digits, not “%1”").arg(Quoted(d.value));
    case DiagnosticKind::kRepeatedPrefix:
      // The number is the line on which the prefix was given first; the place of the repeated one
      // comes from FileMessage.
      return tr("the prefix %1 is given already on line %2").arg(Quoted(d.value)).arg(d.number);
    // The header is given in the registry's own words, outside the translated sentence, since the
    // file must match it letter for letter. The second and third arguments are two endings of
    // which either may follow the common beginning.
    case DiagnosticKind::kNotRegistry:
      return tr("not a numbering-plan registry file: the header must be “%1”, followed by “%2” or “%3”")
          .arg(QStringLiteral(u"АВС/ DEF;От;До;Емкость;Оператор;Регион"), QStringLiteral(u";ИНН"),
               QStringLiteral(u";Территория ГАР;ИНН"));
    case DiagnosticKind::kBadCode: return tr("the code must be 3 digits");
    // “От” and “До” are the registry's column names for the start and the end of a range. They
    // stay as they are in each language, so that the user finds them in the file.
    case DiagnosticKind::kBadRangeStart: return tr("“%1” must be 7 digits").arg(QStringLiteral(u"От"));
    case DiagnosticKind::kBadRangeEnd: return tr("“%1” must be 7 digits").arg(QStringLiteral(u"До"));
    case DiagnosticKind::kRangeEndBeforeStart:
      return tr("“%1” is less than “%2”").arg(QStringLiteral(u"До"), QStringLiteral(u"От"));
    case DiagnosticKind::kBadCapacity: return tr("the capacity must be a whole number");
    case DiagnosticKind::kOverlappingRanges: return Overlap(d);
    case DiagnosticKind::kUnknownOwnOperator: return UnknownOwnOperator(d);
    // A value, when there is one, says where no call counts. The two cases are whole sentences
    // rather than one put together from pieces, because a translation may need another order of
    // words.
    case DiagnosticKind::kNoCallCounts:
      if (d.value.empty()) {
        return tr(
            "no call counts: none is incoming or outgoing, longer than 0 seconds, to a known number and not "
            "skipped");
      }
      return tr("no call counts in %1: none is incoming or outgoing, longer than 0 seconds, to a known number and "
                "not skipped")
          .arg(Quoted(d.value));
    case DiagnosticKind::kSeveralSims: return SeveralSims(d);
    case DiagnosticKind::kUnknownTimeZone:
      return tr("the time zone TZ=“%1” is neither a zone of the system's database (such as Europe/Moscow) nor a "
                "POSIX rule (such as MSK-3)")
          .arg(Quoted(d.value));
  }
  // Each case above returns, so only a kind without a case gets here, and its message is empty.
  return {};
}

// Puts the place in front of the message. A diagnostic without a file gives the bare message, even
// if its position is set, since a line number means nothing without a file. The parts are joined
// with + and not with arg, so a percent sign in a file's name does no harm.
QString CallDiagnosticTexts::FileMessage(const calls::FileDiagnostic& error) {
  if (error.file.empty()) return Message(error.diagnostic);
  return DiagnosticTexts::Place(QString::fromStdString(error.file), error.diagnostic.position) + QStringLiteral(": ") +
         Message(error.diagnostic);
}

}  // namespace compare
