// SPDX-License-Identifier: MIT
// The call-log backup XML, read with pugixml, a piece at a time so that
// the tree of a large file costs no more memory than that of a small one.
// Each piece is parsed in a copy that maps back to the text by offset, and
// the bytes the parser changed are written back, as a parse of the whole
// text in place would leave them. Parsing writes only inside and at the
// end of values: the line ends, taken before, stay where they were, and the
// columns, counted in code points, too where the text before them is
// ASCII.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "calls/call_log_reader.h"
#include "calls/digits.h"
#include "calls/months.h"
#include "calls/phone_number.h"
#include "calls/text_position.h"
#include "calls/unknown_number.h"
#include "calls/xml_pieces.h"

namespace calls {
namespace {

using namespace std::string_view_literals;

constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Milliseconds cut down to the whole second, also before 1970.
std::int64_t WholeSeconds(std::int64_t milliseconds) {
  std::int64_t seconds = milliseconds / kMillisecondsPerSecond;
  if (milliseconds % kMillisecondsPerSecond < 0) --seconds;
  return seconds;
}

XmlSyntax SyntaxOf(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_unrecognized_tag: return XmlSyntax::kUnrecognizedTag;
    case pugi::status_bad_pi: return XmlSyntax::kBadProcessingInstruction;
    case pugi::status_bad_comment: return XmlSyntax::kBadComment;
    case pugi::status_bad_cdata: return XmlSyntax::kBadCdata;
    case pugi::status_bad_doctype: return XmlSyntax::kBadDoctype;
    case pugi::status_bad_pcdata: return XmlSyntax::kBadText;
    case pugi::status_bad_start_element: return XmlSyntax::kBadStartTag;
    case pugi::status_bad_attribute: return XmlSyntax::kBadAttribute;
    case pugi::status_bad_end_element: return XmlSyntax::kBadEndTag;
    case pugi::status_end_element_mismatch: return XmlSyntax::kEndTagMismatch;
    case pugi::status_no_document_element: return XmlSyntax::kNoElement;
    default: return XmlSyntax::kOther;
  }
}

class XmlReader {
 public:
  XmlReader(std::string text, std::size_t pieceBytes)
      : buffer_(std::move(text)), positions_(buffer_), cutter_(buffer_, pieceBytes) {}

  CallLog Read() {
    while (const std::optional<XmlPiece> piece = cutter_.Next()) {
      if (!ReadPiece(*piece)) return Result();
    }
    if (!rootFound_) {
      Error(0, DiagnosticKind::kNoCallsElement);
    } else if (rootName_ != "calls"sv) {
      Named(rootOffset_, DiagnosticKind::kWrongRoot, rootName_.c_str());
    }
    return Result();
  }

 private:
  // Parses the piece inside the elements open around it, so that the
  // parser sees what it sees in the whole text, and takes the calls of the
  // document element's children that begin in it. False after a syntax
  // error, which the whole text's parse would report alone.
  bool ReadPiece(const XmlPiece& piece) {
    pieceText_.clear();
    for (const std::uint32_t name : piece.opened) pieceText_.append("<").append(XmlNameAt(buffer_, name)).append(">");
    const std::size_t prefix = pieceText_.size();
    pieceText_.append(buffer_, piece.begin, piece.end - piece.begin);
    for (const std::uint32_t name : piece.closed) pieceText_.append("</").append(XmlNameAt(buffer_, name)).append(">");
    pieceStart_ = pieceText_.data() + prefix;
    pieceEnd_ = pieceStart_ + (piece.end - piece.begin);
    pieceOffset_ = piece.begin;

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(pieceText_.data(), pieceText_.size(), pugi::parse_escapes, pugi::encoding_utf8);
    // The parser changes the bytes of values, and positions are counted in
    // the changed text, as after a parse of the whole. It also ends its
    // text with a NUL in place of the last byte, which a parse of the whole
    // leaves alone short of the text's end.
    const bool lastByteKept = piece.closed.empty() && piece.end < buffer_.size();
    std::copy(pieceStart_, pieceEnd_ - (lastByteKept ? 1 : 0),
              buffer_.begin() + static_cast<std::ptrdiff_t>(piece.begin));
    const bool onlyOutsideElements =
        piece.begin > 0 && piece.opened.empty() && parsed.status == pugi::status_no_document_element;
    if (!parsed && !onlyOutsideElements) {
      log_.errors = {};
      log_.calls.clear();
      Error(Offset(pieceText_.data() + parsed.offset), DiagnosticKind::kMalformedXml, parsed.description(), "",
            SyntaxOf(parsed.status));
      return false;
    }
    const pugi::xml_node element = document.document_element();
    pugi::xml_node first = element.first_child();
    if (piece.begin == 0) {
      if (!element) return true;
      rootFound_ = true;
      rootName_ = element.name();
      rootOffset_ = ElementOffset(element);
    } else if (piece.depth == 0 || !piece.inFirstElement || piece.opened.size() < piece.depth) {
      return true;  // outside the document element, or inside one of its children
    } else if (piece.depth >= 2) {
      first = first.next_sibling();  // the child it began in, taken already
    }
    if (rootName_ != "calls"sv) return true;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
      if (node.type() == pugi::node_element && std::string_view(node.name()) == "call"sv) {
        ReadCall(node);
      } else if (node.type() == pugi::node_element) {
        Named(ElementOffset(node), DiagnosticKind::kUnexpectedElement, node.name());
      } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        Error(Offset(node.value()), DiagnosticKind::kUnexpectedText);
      }
    }
    return true;
  }

  CallLog Result() {
    if (!log_.errors.empty()) log_.calls.clear();
    return std::move(log_);
  }

  // The offset in the text of a place in the piece; the text's end for what
  // the parser did not take from it (the empty name of a text node).
  std::size_t Offset(const char* inPiece) const {
    if (inPiece < pieceStart_ || inPiece > pieceEnd_) return buffer_.size();
    return pieceOffset_ + static_cast<std::size_t>(inPiece - pieceStart_);
  }
  // The '<' before the element's name.
  std::size_t ElementOffset(const pugi::xml_node& node) const {
    const std::size_t name = Offset(node.name());
    return name > 0 && name < buffer_.size() ? name - 1 : name;
  }

  void Error(std::size_t offset, DiagnosticKind kind, std::string value = {}, const char* name = "",
             XmlSyntax syntax = XmlSyntax::kOther) {
    log_.errors.AddMade([&] {
      Diagnostic diagnostic(positions_.PositionAt(offset), kind, std::move(value));
      diagnostic.name = name;
      diagnostic.syntax = syntax;
      return diagnostic;
    });
  }
  void Named(std::size_t offset, DiagnosticKind kind, const char* name) { Error(offset, kind, {}, name); }

  void ReadCall(const pugi::xml_node& node) {
    if (const pugi::xml_node child = node.first_child()) {
      // At the child's '<', or where its text starts: a text has no name.
      Error(child.type() == pugi::node_element ? ElementOffset(child) : Offset(child.value()),
            DiagnosticKind::kCallNotEmpty);
      return;
    }
    const pugi::xml_attribute number = Required(node, "number");
    const pugi::xml_attribute duration = Required(node, "duration");
    const pugi::xml_attribute date = Required(node, "date");
    const pugi::xml_attribute type = Required(node, "type");
    if (!number || !duration || !date || !type) return;

    Call call;
    call.position = positions_.PositionAt(ElementOffset(node));
    bool ok = true;
    if (!ParseWhole(duration.value(), call.seconds)) {
      Error(Offset(duration.value()), DiagnosticKind::kBadDuration, duration.value());
      ok = false;
    }
    std::int64_t milliseconds = 0;
    std::optional<LocalSeconds> start;
    if (!ParseWhole(date.value(), milliseconds)) {
      Error(Offset(date.value()), DiagnosticKind::kBadDate, date.value());
      ok = false;
    } else if (!(start = LocalTimeOfUtc(WholeSeconds(milliseconds)))) {
      Error(Offset(date.value()), DiagnosticKind::kDateOutOfYears);
      ok = false;
    }
    int code = 0;
    if (!ParseWhole(type.value(), code) || code < 1 || code > 7) {
      Error(Offset(type.value()), DiagnosticKind::kUnknownCallType, type.value());
      ok = false;
    }
    if (!ok) return;
    call.start = *start;
    call.month = MonthOf(*start);
    call.kind = code == 1 ? CallKind::kIncoming : code == 2 ? CallKind::kOutgoing : CallKind::kNotTalkTime;
    call.number = NormaliseNumber(number.value());
    if (call.number == kUnknownNumber) call.unknownKind = KindOfUnknownNumber(number.value());
    call.sim = node.attribute("subscription_id").value();
    log_.calls.push_back(std::move(call));
  }

  pugi::xml_attribute Required(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) Named(ElementOffset(node), DiagnosticKind::kMissingAttribute, name);
    return attribute;
  }

  std::string buffer_;
  TextPositions positions_;
  XmlPieceCutter cutter_;
  std::string pieceText_;  // the piece parsed, inside its open element
  const char* pieceStart_ = nullptr;
  const char* pieceEnd_ = nullptr;
  std::size_t pieceOffset_ = 0;  // of pieceStart_ in the text
  bool rootFound_ = false;
  std::string rootName_;
  std::size_t rootOffset_ = 0;
  CallLog log_;
};

}  // namespace

// Read in pieces, a syntax error can be placed a column from where the
// parser of the whole text places it; a text small enough to parse whole
// within the memory of any other is read whole again for it.
CallLog ReadXmlCallLog(std::string text, std::size_t pieceBytes) {
  if (text.size() < pieceBytes || text.size() > kXmlWholeAgainBytes) {
    return XmlReader(std::move(text), pieceBytes).Read();
  }
  std::string copy = text;
  CallLog log = XmlReader(std::move(text), pieceBytes).Read();
  const bool syntaxError = std::any_of(log.errors.begin(), log.errors.end(), [](const Diagnostic& error) {
    return error.kind == DiagnosticKind::kMalformedXml;
  });
  if (!syntaxError) return log;
  const std::size_t whole = copy.size() + 1;
  return XmlReader(std::move(copy), whole).Read();
}

CallLog ReadXmlCallLog(std::string text) { return ReadXmlCallLog(std::move(text), kXmlPieceBytes); }

}  // namespace calls
