// SPDX-License-Identifier: MIT
#ifndef CALLS_CSV_READER_H
#define CALLS_CSV_READER_H

// Records of an RFC 4180 text: fields split at a separator, a field in
// double quotes may hold the separator, line ends and "" for a quote; lines
// end in LF or CRLF; a leading byte order mark and blank lines are passed
// over. The fields are views into the text, or into the reader for a quoted
// field that holds "": they last until the next record is read.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calls/diagnostic.h"
#include "calls/text_position.h"

namespace calls {

struct CsvField {
  std::string_view text;   // without its quotes
  std::size_t offset = 0;  // of its first byte in the text
  std::size_t end = 0;     // one past its last byte, closing quote included
  int line = 0;
};

class CsvReader {
 public:
  CsvReader(std::string_view text, char separator);

  // The next record, its first `most` fields kept, so that a line of a
  // million separators costs no memory; false at the end of the text or at
  // a quoting error (error() then holds it).
  bool Next(std::vector<CsvField>& fields, std::size_t most = std::string_view::npos);
  // The fields of the record read last, those not kept too.
  std::size_t fieldCount() const { return fieldCount_; }
  const std::optional<Diagnostic>& error() const { return error_; }

  // Places asked for in about the order of the text cost one walk over it.
  base::SourcePosition PositionOf(const CsvField& field) const;
  // The place just after the last field of `fields`, for what is missing.
  base::SourcePosition EndOf(const std::vector<CsvField>& fields) const;

 private:
  bool ReadQuoted(CsvField& field, bool kept);
  void ReadPlain(CsvField& field);
  bool Fail(std::size_t offset, DiagnosticKind kind);
  void EndLine(std::size_t nextLineStart);

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::deque<std::string> unquoted_;  // fields that held "", reused record by record
  std::size_t unquotedUsed_ = 0;
  std::optional<Diagnostic> error_;
  std::size_t fieldCount_ = 0;
  CsvField notKept_;  // a field read past those kept
  mutable TextPositions positions_;
};

}  // namespace calls

#endif  // CALLS_CSV_READER_H
