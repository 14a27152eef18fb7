// SPDX-License-Identifier: MIT
// The backup XML read a piece at a time: cuts only between nodes, and the
// same calls and errors, at the same places, wherever the pieces end.
#include "calls/xml_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/call_log_reader.h"
#include "calls/months.h"
#include "tests/calls/diagnostic_line.h"
#include "tests/calls/scoped_time_zone.h"

namespace calls {
namespace {

using testing::DiagnosticLine;

// Where the pieces after the first begin.
std::vector<std::size_t> CutOffsets(std::string_view text, std::size_t pieceBytes) {
  // Collects the begin of each piece and then drops the first. The erase needs at least one
  // element, so this relies on XmlPieces giving a piece for the texts used here; a text without
  // cuts then yields an empty vector.
  std::vector<std::size_t> offsets;
  for (const XmlPiece& piece : XmlPieces(text, pieceBytes)) offsets.push_back(piece.begin);
  offsets.erase(offsets.begin());
  return offsets;
}

// With a piece size of 1 the result shows each place where a cut is allowed. There is none at 21,
// before the root's start tag, and none at 73, before <d/>, as that is the first node of <c>, a
// child of the root. The '>' inside the value at 28 and the markup inside the comment and the
// CDATA section give no cuts either.
TEST(XmlCutsTest, CutsOnlyBetweenNodes) {
  // Offsets:       0         1         2         3         4         5         6         7         8
  //                012345678901234567890123456789012345678901234567890123456789012345678901234567890123
  const char* text = "<?xml version='1.0'?><calls><a x='>'/><!-- <b> --><![CDATA[</calls>]]><c><d/></c></calls>";
  EXPECT_EQ(CutOffsets(text, 1), (std::vector<std::size_t>{28, 38, 50, 70, 77, 81}));
  // A piece runs on to the first allowed cut at least 20 bytes after its begin. From 0 that is 28;
  // from 28 it is 50, since 38 is only 10 bytes on; from 50 it is 70. The next would have to be at
  // 90 or later, past the end of the 89-byte text.
  EXPECT_EQ(CutOffsets(text, 20), (std::vector<std::size_t>{28, 50, 70}));
}

// A piece is parsed inside the elements it closes and the one around
// them, and ends by closing those it leaves open.
TEST(XmlCutsTest, NamesTheElementsOpenAroundEachPiece) {
  // Offsets:     0         1         2         3
  //              0123456789012345678901234567890123456
  const std::string_view text = "<calls><c><d/><e><f/></e></c></calls><x><y/></x>";
  const std::vector<XmlPiece> pieces = XmlPieces(text, 1);
  // The lists hold offsets into the text, and the names are looked up there. Each name is followed
  // by a space, so an empty list shows as [].
  const auto names = [&](const std::vector<std::uint32_t>& offsets) {
    std::string joined;
    for (const std::uint32_t offset : offsets) joined += std::string(XmlNameAt(text, offset)) + " ";
    return joined;
  };
  std::vector<std::string> got;
  for (const XmlPiece& piece : pieces) {
    // One line per piece: begin, depth, F if it begins inside the first top-level element, then
    // the names opened before it and those closed after it.
    got.push_back(std::to_string(piece.begin) + " " + std::to_string(piece.depth) + (piece.inFirstElement ? "F" : "-") +
                  " [" + names(piece.opened) + "] [" + names(piece.closed) + "]");
  }
  // The opened names run from the outermost inwards, the closed ones from the innermost outwards.
  // The piece at 14, "<e>", is at depth 2 but closes nothing, so it is given only c, the element
  // around it, and must close e and c. The piece at 21, "</e>", is at depth 3 and needs e, which
  // it closes, and c around it; it leaves only c to close.
  EXPECT_EQ(got, (std::vector<std::string>{"0 0- [] [calls ]", "7 1F [calls ] [c calls ]", "14 2F [c ] [e c ]",
                                           "17 3F [e ] [e ]", "21 3F [c e ] [c ]", "25 2F [calls c ] [calls ]",
                                           "29 1F [calls ] []", "37 0- [] [x ]", "40 1- [x ] [x ]", "44 1- [x ] []"}));
}

// What the parser alone judges ends the cuts: the rest is one piece.
TEST(XmlCutsTest, MakesNoCutAfterWhatItCannotTell) {
  using namespace std::string_literals;
  // The texts are std::string literals because one of them holds a NUL byte, at which a plain C
  // string would end. Each has its last cut at 11, right after <a/>: the piece that begins with
  // the doubtful markup takes everything behind it, including places such as the one before <d/>
  // that would otherwise be cuts.
  for (const std::string& text : {"<calls><a/><!DOCTYPE x><b/><c/></calls>"s, "<calls><a/><!x><b/><c/></calls>"s,
                                  "<calls><a/>< b/><c/><d/></calls>"s, "<calls><a/><b x='\0'/><c/><d/></calls>"s,
                                  "<calls><a/><!-- <b/><c/><d/></calls>"s}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CutOffsets(text, 1), (std::vector<std::size_t>{7, 11}));
  }
  // The end tag </x> matches no open element. The cut before it stands, but there is none before
  // <a/> or <b/>.
  EXPECT_EQ(CutOffsets("<calls/></x><a/><b/>", 1), (std::vector<std::size_t>{8}));
  EXPECT_EQ(CutOffsets("<!DOCTYPE calls><calls><a/></calls>", 1), (std::vector<std::size_t>{23, 27}));
  // An internal subset: its declarations, quotes, comments and sections
  // hold '>' and '<' that end nothing.
  EXPECT_EQ(CutOffsets("<!DOCTYPE calls [<!ENTITY a 'b>'>]><calls><a/></calls>", 1),
            (std::vector<std::size_t>{42, 46}));
  // The section here is nested: the first "]]>" ends only the inner "<![", and the subset goes on
  // until the outer one is closed too.
  EXPECT_EQ(CutOffsets("<!DOCTYPE c [<!-- > --><?p >?><![ x <![ > ]]> ]]>]><calls><a/></calls>", 1),
            (std::vector<std::size_t>{58, 62}));
  // Markup the parser alone judges inside it: no cut after.
  for (const std::string& text : {"<!DOCTYPE c [<x>]><calls><a/></calls>"s, "<!DOCTYPE c [<!-x>]><calls><a/></calls>"s,
                                  "<!DOCTYPE c [<!ENTITY a 'b>]><calls><a/></calls>"s}) {
    SCOPED_TRACE(text);
    // The doubt arises before the root, so not even the usual cut before <a/> is made and the
    // whole text is one piece.
    EXPECT_EQ(CutOffsets(text, 1), (std::vector<std::size_t>{}));
  }
}

// Not before the first node of a child of the document element, which
// says whether a call is empty.
TEST(XmlCutsTest, CutsInsideAChildAfterItsFirstNode) {
  // Offsets:                0         1         2         3
  //                         0123456789012345678901234567890123
  EXPECT_EQ(CutOffsets("<calls><call> <!-- --><a/><b/></call></calls>", 1), (std::vector<std::size_t>{7, 26, 30, 37}));
  // Blank space and a comment do not count as the first node, so the text above has no cut until
  // 26, after <a/>. Here the "x" is a node, and the cut at 15, before the comment, is already
  // allowed.
  EXPECT_EQ(CutOffsets("<calls><call> x<!-- --><b/></call></calls>", 1), (std::vector<std::size_t>{7, 15, 23, 27, 34}));
}

// An input for the parameterized test. It has no expected result, because the reading of the whole
// text serves as that. The text is a std::string so that it can hold NUL bytes.
struct PieceCase {
  const char* name;
  std::string text;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

// Values go in unescaped, so a case can pass entities or a bad duration. What `more` holds goes
// right after the type attribute and must bring its own leading space.
std::string Call(const char* number, const char* duration, const char* more = "") {
  return std::string("<call number=\"") + number + "\" duration=\"" + duration +
         "\" date=\"1714550400000\" type=\"2\"" + more + "/>";
}

// The cases mix good calls, bad values and broken syntax. Many put a bad duration such as "x" or
// "y" before or after the unusual markup, so that a reading that loses, repeats or misplaces an
// error in a later piece differs from the whole.
const PieceCase kPieceCases[] = {
    {"good calls", "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<calls count=\"2\">\n  " +
                       Call("+79160000001", "61") + "\n  " + Call("89160000002", "5", " subscription_id=\"2\"") +
                       "\n</calls>\n"},
    {"a greater-than sign in a value", "<calls>" + Call("9160000001", "61", " contact_name=\"a > b\"") +
                                           Call("9160000002", "x", " readable_date='>'") + "</calls>"},
    {"entities", "<calls>" + Call("&#x39;160000001", "6&#49;", " contact_name=\"&quot;Иван&amp;Ко&quot;\"") +
                     Call("9160000002", "&amp;") + "</calls>"},
    {"a comment and CDATA", "<calls><!-- <call/> --><![CDATA[</calls>]]>\n" + Call("9160000001", "61") +
                                "<?pi <call/> ?>\n" + Call("9160000002", "y") + "</calls>"},
    {"errors on later lines", "<calls>\n" + Call("9160000001", "61") + "\n" + Call("9160000002", "1.5") + "\n" +
                                  Call("9160000003", "-") + "\n<sms/>\n text \n</calls>"},
    {"a syntax error in a later piece", "<calls>\n" + Call("9160000001", "x") + "\n" + Call("9160000002", "61") +
                                            "\n<call number=\"1\" duration=5/>\n</calls>"},
    {"an unclosed comment", "<calls>\n" + Call("9160000001", "x") + "\n<!-- " + Call("9160000002", "61") + "</calls>"},
    {"a mismatched end tag",
     "<calls>" + Call("9160000001", "x") + "<a><b></a></b>" + Call("9160000002", "y") + "</calls>"},
    {"a call not empty", "<calls>" + Call("9160000001", "x") + "<call><x/></call><call>text</call></calls>"},
    {"another root", "<sms>" + Call("9160000001", "x") + "<a/></sms>"},
    {"elements after the root", "<calls>" + Call("9160000001", "61") + "</calls><!-- -->\n<sms><a/>text</sms>end"},
    {"an error after the root", "<calls>" + Call("9160000001", "61") + "</calls><sms><a/></sm></sms>"},
    {"an unclosed root", "<calls>" + Call("9160000001", "61") + Call("9160000002", "x")},
    {"a byte order mark", "\xEF\xBB\xBF<calls>\r\n" + Call("9160000001", "x") + "\r\n</calls>\r\n"},
    {"a NUL byte", "<calls>" + Call("9160000001", "x") + std::string(1, '\0') + Call("9160000002", "y") + "</calls>"},
    {"a doctype", "<!DOCTYPE calls SYSTEM>\n<calls>" + Call("9160000001", "x") + Call("9160000002", "y") + "</calls>"},
    {"a doctype with a subset",
     "<!DOCTYPE calls [<!ENTITY a 'b>'>]><calls>" + Call("9160000001", "x") + Call("9160000002", "y") + "</calls>"},
    {"a doctype after the root", "<calls>" + Call("9160000001", "x") + "</calls><!DOCTYPE calls><a/>"},
    {"children of children", "<calls><sms><a>t<b/></a><c/>text</sms>" + Call("9160000001", "x") +
                                 "<call> <!-- --><a><b/></a>t</call><call> t<b/></call>" + Call("9160000002", "y") +
                                 "</calls>"},
    {"deep nesting", "<calls><a><a><a><a/>&amp;</a></a></a>" + Call("9160000001", "x") + "<b><b><b></b></b>" +
                         Call("9160000002", "y") + "</b></calls>"},
    {"a doctype in a child", "<calls><a><b/><!DOCTYPE x></a>" + Call("9160000002", "y") + "</calls>"},
    {"a doctype inside", "<calls>" + Call("9160000001", "x") + "<!DOCTYPE x>" + Call("9160000002", "y") + "</calls>"},
    {"a declaration inside",
     "<calls>" + Call("9160000001", "x") + "<?xml version='1.0'?>" + Call("9160000002", "y") + "</calls>"},
    {"non-ASCII values with entities", "<calls>" + Call("9160000001", "x", " contact_name=\"Я&amp;Я\"") +
                                           Call("9160000002", "y", " contact_name=\"Ж&lt;Ж\"") + "</calls>"},
    {"a NUL byte after a less-than sign", "<calls>\n@ <" + std::string(1, '\0') + "x"},
    {"a less-than sign before the last byte", "<calls>\n@ <x"},
    {"non-ASCII text between top-level elements", "<calls/>Я</sms>"},
    {"a stray less-than sign at the end", "<calls>" + Call("9160000001", "61") + "</calls><"},
};

class XmlPiecesTest : public ::testing::TestWithParam<PieceCase> {};

// The sizes are asserted before the loops index both logs. A failed ASSERT leaves only this
// function, so the caller goes on to the next piece size.
void ExpectSameLog(const CallLog& got, const CallLog& want) {
  ASSERT_EQ(got.calls.size(), want.calls.size());
  for (std::size_t i = 0; i < want.calls.size(); ++i) {
    EXPECT_EQ(got.calls[i].month, want.calls[i].month);
    EXPECT_EQ(got.calls[i].seconds, want.calls[i].seconds);
    EXPECT_EQ(got.calls[i].number, want.calls[i].number);
    EXPECT_EQ(got.calls[i].kind, want.calls[i].kind);
    EXPECT_EQ(got.calls[i].sim, want.calls[i].sim);
    EXPECT_EQ(got.calls[i].position, want.calls[i].position);
  }
  ASSERT_EQ(got.errors.size(), want.errors.size());
  for (std::size_t i = 0; i < want.errors.size(); ++i) {
    // The printed line makes a failure readable; the comparison after it is of the diagnostics
    // themselves.
    EXPECT_EQ(DiagnosticLine(got.errors[i]), DiagnosticLine(want.errors[i]));
    EXPECT_TRUE(got.errors[i] == want.errors[i]);
  }
  EXPECT_EQ(got.errors.notKept(), want.errors.notKept());
}

// Pieces of every size, so that a piece ends at each place in turn.
TEST_P(XmlPiecesTest, ReadsInPiecesWhatTheWholeTextGives) {
  const testing::ScopedTimeZone zone("UTC");
  // Must follow the setting of the zone, so that the months do not depend on the zone of the
  // machine running the test.
  ReadTimeZone();
  const std::string& text = GetParam().text;
  // A piece size above the text's length can reach no cut, so this is the reading in one piece
  // that the others are held to.
  const CallLog whole = ReadXmlCallLog(text, text.size() + 1);
  for (std::size_t pieceBytes = 1; pieceBytes <= text.size(); ++pieceBytes) {
    SCOPED_TRACE(pieceBytes);
    ExpectSameLog(ReadXmlCallLog(text, pieceBytes), whole);
  }
}

// googletest needs the generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, XmlPiecesTest, ::testing::ValuesIn(kPieceCases), testing::CaseName<PieceCase>);

// The places, written out, of problems found in pieces after the first.
TEST(XmlPieceErrorsTest, ReportsProblemsOfLaterPiecesAtTheirPlaces) {
  const testing::ScopedTimeZone zone("UTC");
  ReadTimeZone();
  const std::string calls = "<calls>\n" + Call("9160000001", "61") + "\n" + Call("9160000002", "1.5") + "\n<sms/>\n";
  // "<calls>\n" is 8 bytes long, so the calls come after the first cut, and their lines and
  // columns have to be carried over from the pieces before.
  const CallLog semantic = ReadXmlCallLog(calls + "</calls>\n", 8);
  ASSERT_EQ(semantic.errors.size(), 2U);
  // Column 37 is the first character of the value: 14 characters up to the number, 10 digits, and
  // 12 for the closing quote and the duration attribute's opening make 36.
  EXPECT_EQ(DiagnosticLine(semantic.errors[0]), "3:37: the duration must be a whole number of seconds, not \"1.5\"");
  EXPECT_EQ(DiagnosticLine(semantic.errors[1]), "4:1: unexpected element <sms> in <calls>");

  const CallLog syntax = ReadXmlCallLog(calls + "<call number=\"1\" duration=5/>\n</calls>\n", 8);
  // The text still holds the bad duration and the <sms/> of the first reading, but a syntax error
  // is reported alone, even when it lies in a later piece.
  ASSERT_EQ(syntax.errors.size(), 1U);
  EXPECT_EQ(DiagnosticLine(syntax.errors[0]), "5:27: malformed XML: Error parsing element attribute");

  // At what the call holds: a text where it starts, an element at its '<'.
  for (const auto& [inside, line] : {
           std::pair{"text", "3:7: a <call> element must be empty"},
           std::pair{" <x/>", "3:8: a <call> element must be empty"},
       }) {
    SCOPED_TRACE(inside);
    // The first two sizes cut the text, while 1000 bytes exceed its length and leave it whole; the
    // place reported must be the same.
    for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{8}, std::size_t{1000}}) {
      const CallLog notEmpty = ReadXmlCallLog(
          "<calls>\n" + Call("9160000001", "61") + "\n<call>" + inside + "</call>\n</calls>\n", pieceBytes);
      ASSERT_EQ(notEmpty.errors.size(), 1U);
      EXPECT_EQ(DiagnosticLine(notEmpty.errors[0]), line) << pieceBytes << "-byte pieces";
    }
  }

  const CallLog good =
      ReadXmlCallLog("<calls>\n" + Call("9160000001", "61") + "\n  " + Call("9160000002", "7") + "\n</calls>\n", 8);
  ASSERT_TRUE(good.ok());
  ASSERT_EQ(good.calls.size(), 2U);
  EXPECT_EQ(good.calls[1].seconds, 7U);
  EXPECT_EQ(good.calls[1].position, (base::SourcePosition{3, 3}));
}

// More bad calls than are kept, over many pieces.
TEST(XmlPieceErrorsTest, KeepsAHundredProblemsOverAllPieces) {
  std::string text = "<calls>\n";
  for (int i = 0; i < 500; ++i) text += Call("9160000001", "x") + "\n";
  text += "</calls>\n";
  // A call with its line break takes 71 bytes, so a piece holds about 14 and the first hundred
  // problems are spread over several pieces. The limit must therefore hold for the joined log, not
  // for each piece.
  const CallLog log = ReadXmlCallLog(text, 1000);
  EXPECT_EQ(log.errors.size(), kMostDiagnosticsKept);
  EXPECT_EQ(log.errors.notKept(), 500 - kMostDiagnosticsKept);
  EXPECT_EQ(DiagnosticLine(log.errors[99]), "101:37: the duration must be a whole number of seconds, not \"x\"");
}

}  // namespace
}  // namespace calls
