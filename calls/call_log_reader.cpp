#include "calls/call_log_reader.h"

#include "calls/months.h"
#include "calls/text_position.h"
#include "calls/utf8.h"

namespace calls {

CallLog ReadCallLogText(std::string_view text) {
  ReadTimeZone();
  CallLog log;
  if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    log.errors.push_back({LineIndex(text).PositionAt(bad), "the file is not UTF-8"});
    return log;
  }
  const std::string_view body = WithoutByteOrderMark(text);
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    log.errors.push_back({{1, 1}, "the file is empty: it holds no call log"});
    return log;
  }
  return body[first] == '<' ? ReadXmlCallLog(text) : ReadCsvCallLog(text);
}

}  // namespace calls
