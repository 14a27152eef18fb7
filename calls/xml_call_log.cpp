// The call-log backup XML, read with pugixml. The text is parsed in place,
// so that every value points at its own offset. Parsing writes only inside
// and at the end of values, so the lines stay where they were and the
// columns, counted in code points, too where the text before them is ASCII.
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "calls/call_log_reader.h"
#include "calls/digits.h"
#include "calls/months.h"
#include "calls/phone_number.h"
#include "calls/text_position.h"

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

class XmlReader {
 public:
  explicit XmlReader(std::string text) : buffer_(std::move(text)), lines_(buffer_) {}

  CallLog Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (!parsed) {
      Error(static_cast<std::size_t>(parsed.offset), std::string("malformed XML: ") + parsed.description());
      return Result();
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
      Error(0, "no <calls> element");
      return Result();
    }
    if (std::string_view(root.name()) != "calls"sv) {
      Error(ElementOffset(root), "the root element is <" + std::string(root.name()) + ">, not <calls>");
      return Result();
    }
    for (const pugi::xml_node node : root.children()) {
      if (node.type() == pugi::node_element && std::string_view(node.name()) == "call"sv) {
        ReadCall(node);
      } else if (node.type() == pugi::node_element) {
        Error(ElementOffset(node), "unexpected element <" + std::string(node.name()) + "> in <calls>");
      } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        Error(Offset(node.value()), "unexpected text in <calls>");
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

  void Error(std::size_t offset, std::string message) {
    log_.errors.push_back({lines_.PositionAt(offset), std::move(message)});
  }

  void ReadCall(const pugi::xml_node& node) {
    if (node.first_child()) {
      Error(ElementOffset(node.first_child()), "a <call> element must be empty");
      return;
    }
    const pugi::xml_attribute number = Required(node, "number");
    const pugi::xml_attribute duration = Required(node, "duration");
    const pugi::xml_attribute date = Required(node, "date");
    const pugi::xml_attribute type = Required(node, "type");
    if (!number || !duration || !date || !type) return;

    Call call;
    call.position = lines_.PositionAt(ElementOffset(node));
    bool ok = true;
    if (!ParseWhole(duration.value(), call.seconds)) {
      Error(Offset(duration.value()),
            "the duration must be a whole number of seconds, not \"" + std::string(duration.value()) + "\"");
      ok = false;
    }
    std::int64_t milliseconds = 0;
    std::optional<MonthIndex> month;
    if (!ParseWhole(date.value(), milliseconds)) {
      Error(Offset(date.value()),
            "the date must be whole milliseconds since 1970, not \"" + std::string(date.value()) + "\"");
      ok = false;
    } else if (!(month = LocalMonthOfUtc(WholeSeconds(milliseconds)))) {
      Error(Offset(date.value()), "the date lies outside the years 1 to 9999");
      ok = false;
    }
    int code = 0;
    if (!ParseWhole(type.value(), code) || code < 1 || code > 7) {
      Error(Offset(type.value()), "unknown call type \"" + std::string(type.value()) + "\" (1 to 7)");
      ok = false;
    }
    if (!ok) return;
    call.month = *month;
    call.kind = code == 1 ? CallKind::kIncoming : code == 2 ? CallKind::kOutgoing : CallKind::kNotTalkTime;
    call.number = NormaliseNumber(number.value());
    log_.calls.push_back(call);
  }

  pugi::xml_attribute Required(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) Error(ElementOffset(node), std::string("the <call> element has no attribute \"") + name + '"');
    return attribute;
  }

  std::string buffer_;
  LineIndex lines_;
  CallLog log_;
};

}  // namespace

CallLog ReadXmlCallLog(std::string text) { return XmlReader(std::move(text)).Read(); }

}  // namespace calls
