// SPDX-License-Identifier: MIT
#include "calls/csv_reader.h"

#include <algorithm>

#include "calls/utf8.h"

namespace calls {
namespace {

// Walks the text once with a single cursor, pos_, while line_ follows the line ends it passes.
// Next skips blank lines, then reads field after field, plain or quoted, each helper leaving the
// cursor on what ended the field. That byte decides between another field, the end of the record
// and an error. An error is final: later calls of Next return false.
constexpr char kQuote = '"';

}  // namespace

// The mark is stepped over, not cut off, so offsets still count from the start of the text.
CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator), positions_(text) {
  if (text.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
}

void CsvReader::EndLine(std::size_t nextLineStart) {
  ++line_;
  pos_ = nextLineStart;
}

// Returns false so that a caller can record the error and leave in one statement.
bool CsvReader::Fail(std::size_t offset, DiagnosticKind kind) {
  error_ = Diagnostic(positions_.PositionAt(offset), kind);
  return false;
}

base::SourcePosition CsvReader::PositionOf(const CsvField& field) const { return positions_.PositionAt(field.offset); }

base::SourcePosition CsvReader::EndOf(const std::vector<CsvField>& fields) const {
  return positions_.PositionAt(fields.back().end);
}

bool CsvReader::Next(std::vector<CsvField>& fields, std::size_t most) {
  fields.clear();
  fieldCount_ = 0;
  // Frees the strings of the last record for reuse, which is why its views end here.
  unquotedUsed_ = 0;
  if (error_) return false;
  // Blank lines between records.
  while (pos_ < text_.size()) {
    if (text_[pos_] == '\n') {
      EndLine(pos_ + 1);
    } else if (text_.substr(pos_, 2) == "\r\n") {
      EndLine(pos_ + 2);
    } else {
      break;
    }
  }
  if (pos_ >= text_.size()) return false;
  while (true) {
    const bool kept = fieldCount_++ < most;
    // Fields past `most` are parsed by the same rules into one scratch field, so they are still
    // counted and checked for quoting errors.
    CsvField& field = kept ? fields.emplace_back() : notKept_;
    field.offset = pos_;
    field.line = line_;
    if (pos_ < text_.size() && text_[pos_] == kQuote) {
      if (!ReadQuoted(field, kept)) return false;
    } else {
      ReadPlain(field);
      if (error_) return false;
    }
    field.end = pos_;
    if (pos_ < text_.size() && text_[pos_] == separator_) {
      ++pos_;
      // A separator promises another field even at the end of the text: "a,b," has three, the last
      // one empty.
      continue;
    }
    if (pos_ >= text_.size()) return true;
    if (text_[pos_] == '\n') {
      EndLine(pos_ + 1);
      return true;
    }
    if (text_.substr(pos_, 2) == "\r\n") {
      EndLine(pos_ + 2);
      return true;
    }
    // Reached only after a quoted field, since a plain one runs on to a separator, a line end or
    // the end of the text.
    return Fail(pos_, DiagnosticKind::kTextAfterQuote);
  }
}

void CsvReader::ReadPlain(CsvField& field) {
  const std::size_t begin = pos_;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == separator_ || c == '\n') break;
    if (c == kQuote) {
      Fail(pos_, DiagnosticKind::kQuoteInField);
      return;
    }
    ++pos_;
  }
  // Only a CR right before the LF is cut off; one elsewhere, or at the very end of the text, stays
  // in the field.
  std::size_t end = pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n' && end > begin && text_[end - 1] == '\r') {
    // The CR of a CRLF line end; EndLine steps over both.
    --end;
    --pos_;
  }
  field.text = text_.substr(begin, end - begin);
}

bool CsvReader::ReadQuoted(CsvField& field, bool kept) {
  const std::size_t opening = pos_;
  const int openingLine = line_;
  ++pos_;
  std::string* unquoted = nullptr;
  std::size_t chunk = pos_;
  while (true) {
    const std::size_t quote = text_.find(kQuote, pos_);
    if (quote == std::string_view::npos) {
      line_ = openingLine;
      return Fail(opening, DiagnosticKind::kUnclosedQuote);
    }
    // Line ends inside the quotes are counted here, or the records after this one would carry too
    // low a line.
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
    if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
      if (!kept) {
        pos_ = quote + 2;
        continue;
      }
      if (!unquoted) {
        // A deque doesn't move its strings as it grows, so the views of earlier fields in this
        // record stay valid.
        if (unquotedUsed_ == unquoted_.size()) unquoted_.emplace_back();
        unquoted = &unquoted_[unquotedUsed_++];
        unquoted->clear();
      }
      // Takes the first quote of the pair and skips the second: for "a""b" this appends a", and
      // the closing quote then adds b, giving a"b.
      unquoted->append(text_.substr(chunk, quote + 1 - chunk));
      pos_ = quote + 2;
      chunk = pos_;
      continue;
    }
    pos_ = quote + 1;
    if (unquoted) {
      unquoted->append(text_.substr(chunk, quote - chunk));
      field.text = *unquoted;
    } else {
      field.text = text_.substr(chunk, quote - chunk);
    }
    return true;
  }
}

}  // namespace calls
