// SPDX-License-Identifier: MIT
// The call-log backup XML, read with pugixml. The text is parsed in place,
// so that every value points at its own offset. Parsing writes only inside
// and at the end of values: the line ends, taken before, stay where they
// were, and the columns, counted in code points, too where the text before
// them is ASCII.
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "calls/call_log_reader.h"
#include "calls/digits.h"
#include "calls/months.h"
#include "calls/phone_number.h"
#include "calls/text_position.h"
#include "calls/unknown_number.h"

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
  explicit XmlReader(std::string text) : buffer_(std::move(text)), positions_(buffer_) {}

  CallLog Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed) {
      Error(static_cast<std::size_t>(parsed.offset), DiagnosticKind::kMalformedXml, parsed.description(), "",
            SyntaxOf(parsed.status));
      return Result();
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
      Error(0, DiagnosticKind::kNoCallsElement);
      return Result();
    }
    if (std::string_view(root.name()) != "calls"sv) {
      Named(ElementOffset(root), DiagnosticKind::kWrongRoot, root.name());
      return Result();
    }
    for (const pugi::xml_node node : root.children()) {
      if (node.type() == pugi::node_element && std::string_view(node.name()) == "call"sv) {
        ReadCall(node);
      } else if (node.type() == pugi::node_element) {
        Named(ElementOffset(node), DiagnosticKind::kUnexpectedElement, node.name());
      } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        Error(Offset(node.value()), DiagnosticKind::kUnexpectedText);
      }
    }
    return Result();
  }

 private:
  CallLog Result() {
    if (!log_.errors.empty()) log_.calls.clear();
    return std::move(log_);
  }

  std::size_t Offset(const char* inBuffer) const { return static_cast<std::size_t>(inBuffer - buffer_.data()); }
  // The '<' before the element's name.
  std::size_t ElementOffset(const pugi::xml_node& node) const {
    const std::size_t name = Offset(node.name());
    return name > 0 ? name - 1 : 0;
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
    if (node.first_child()) {
      Error(ElementOffset(node.first_child()), DiagnosticKind::kCallNotEmpty);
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
  CallLog log_;
};

}  // namespace

CallLog ReadXmlCallLog(std::string text) { return XmlReader(std::move(text)).Read(); }

}  // namespace calls
