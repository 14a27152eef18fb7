// SPDX-License-Identifier: MIT
#include "calls/call_log_reader.h"

#include <utility>

#include "calls/months.h"
#include "calls/text_position.h"
#include "calls/utf8.h"

namespace calls {

// Checks the text before any parsing: bytes that are not UTF-8, then a text of blanks alone, each
// end the read with an error and no calls.
CallLog ReadCallLogText(std::string text) {
  ReadTimeZone();
  CallLog log;
  if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    log.errors.emplace_back(LineIndex(text).PositionAt(bad), DiagnosticKind::kNotUtf8);
    return log;
  }
  const std::string_view body = WithoutByteOrderMark(text);
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    log.errors.emplace_back(base::SourcePosition{1, 1}, DiagnosticKind::kEmptyCallLog);
    return log;
  }
  // The whole text is handed on, mark and leading blanks included, so that places are counted from
  // its true start.
  if (body[first] == '<') return ReadXmlCallLog(std::move(text));
  return ReadCsvCallLog(text);
}

}  // namespace calls
