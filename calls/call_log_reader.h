// SPDX-License-Identifier: MIT
#ifndef CALLS_CALL_LOG_READER_H
#define CALLS_CALL_LOG_READER_H

// Call logs: the call-log backup XML of Android backup programs, or a CSV
// call list (start,direction,number,seconds[,class]), told apart by their
// first character that is not blank ('<' for XML). Every call is kept,
// those that are no talk time too, so that they can be counted.

#include <cstddef>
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

// The two formats, for ReadCallLogText. The XML is taken over, since the
// parser changes the bytes of its values: its places are counted in the
// text as parsed.
CallLog ReadXmlCallLog(std::string text);
CallLog ReadCsvCallLog(std::string_view text);

// The XML as ReadXmlCallLog reads it, a piece of about `pieceBytes` at a
// time (see xml_pieces.h): the same calls and errors, in the memory of one
// piece's tree.
inline constexpr std::size_t kXmlPieceBytes = std::size_t{1} << 20;
// Up to this size a text with a syntax error is parsed whole again, so that
// the error stands where the parser of the whole text puts it: its tree
// takes at most some 70 MB.
inline constexpr std::size_t kXmlWholeAgainBytes = std::size_t{4} << 20;
CallLog ReadXmlCallLog(std::string text, std::size_t pieceBytes);

}  // namespace calls

#endif  // CALLS_CALL_LOG_READER_H
