// SPDX-License-Identifier: MIT
#ifndef CALLS_CALL_LOG_READER_H
#define CALLS_CALL_LOG_READER_H

// Call logs: the call-log backup XML of Android backup programs, or a CSV
// call list (start,direction,number,seconds[,class]), told apart by their
// first character that is not blank ('<' for XML). Every call is kept,
// those that are no talk time too, so that they can be counted.

#include <string>
#include <string_view>
#include <vector>

#include "calls/call.h"
#include "calls/diagnostic_list.h"

namespace calls {

struct CallLog {
  std::vector<Call> calls;  // in file order
  DiagnosticList errors;    // in file order; no calls when there are any
  bool ok() const { return errors.empty(); }
};

// Local times are taken in the time zone of TZ as it is now.
CallLog ReadCallLogText(std::string text);

// The two formats, for ReadCallLogText. The XML is parsed in its own
// bytes, which it changes, so that its values keep their offsets without a
// copy of a file that may be large.
CallLog ReadXmlCallLog(std::string text);
CallLog ReadCsvCallLog(std::string_view text);

}  // namespace calls

#endif  // CALLS_CALL_LOG_READER_H
