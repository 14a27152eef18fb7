// SPDX-License-Identifier: MIT
// A scan of TOML's structure (statements, keys, strings, comments, arrays
// and inline tables) that adds up the key parts on the way to each value.
// Where it is not sure, it is lenient: it may read on past the parser's
// error, never stop short of text the parser reads.
#include "plans/key_depth.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace plans {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What Peek() gives at the end; no TOML has a NUL outside comments.
constexpr char kEnd = '\0';

// The bytes of numbers, dates, times, booleans, inf and nan, and of the
// blanks within them ("1979-05-27 07:32:00").
constexpr std::array<bool, 256> kScalarBytes = [] {
  std::array<bool, 256> bytes{};
  for (const char c : std::string_view("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_+-.: \t")) {
    bytes[static_cast<unsigned char>(c)] = true;
  }
  return bytes;
}();

// Every byte but those that end a bare key: more than TOML allows, so that
// the parser, not the scan, says what is wrong with a key.
constexpr std::array<bool, 256> kBareKeyBytes = [] {
  std::array<bool, 256> bytes;
  bytes.fill(true);
  for (const char c : std::string_view(" \t\r\n.=[]{},#\"'")) bytes[static_cast<unsigned char>(c)] = false;
  bytes[static_cast<unsigned char>(kEnd)] = false;
  return bytes;
}();

bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

class Scan {
 public:
  explicit Scan(std::string_view text) : text_(text) {}

  std::optional<TooDeepKey> Run() {
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    int tableDepth = 0;  // the parts of the last table header
    for (;;) {
      SkipSpace();
      if (at_ >= text_.size()) return std::nullopt;
      int parts = 0;
      if (Peek() == '[') {
        ++at_;
        const bool arrayOfTables = Take('[');
        if (!Key(0, true, parts) || !Take(']') || (arrayOfTables && !Take(']'))) return found_;
        tableDepth = parts;
      } else {
        if (!Key(tableDepth, false, parts) || !Take('=') || !Value(tableDepth + parts)) return found_;
      }
      if (!LineEnds()) return found_;
    }
  }

 private:
  struct Open {
    bool array;  // or an inline table
    int depth;   // the tables it lies in
  };

  char Peek() const { return at_ < text_.size() ? text_[at_] : kEnd; }

  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r') ++at_;
  }

  void SkipComment() { at_ = std::min(text_.find('\n', at_), text_.size()); }

  // Blanks, line ends and comments.
  void SkipSpace() {
    for (;;) {
      SkipBlanks();
      if (Peek() == '#') SkipComment();
      if (!Take('\n')) return;
    }
  }

  // After a statement: blanks, a comment, then the line's end.
  bool LineEnds() {
    SkipBlanks();
    if (Peek() == '#') SkipComment();
    return at_ >= text_.size() || Take('\n');
  }

  // A key's parts, each one more table below the `depth` it starts at.
  bool Key(int depth, bool inHeader, int& parts) {
    parts = 0;
    for (;;) {
      SkipBlanks();
      const std::size_t part = at_;
      if (Peek() == '"' || Peek() == '\'') {
        if (!LineString()) return false;
      } else {
        while (kBareKeyBytes[static_cast<unsigned char>(Peek())]) ++at_;
        if (at_ == part) return false;
      }
      if (depth + ++parts > kMaxKeyDepth) {
        found_ = TooDeepKey{PositionOf(part), inHeader};
        return false;
      }
      SkipBlanks();
      if (!Take('.')) return true;
    }
  }

  // "key =" in an inline table at `depth`; `depth` becomes its value's.
  bool InlineKey(int& depth) {
    int parts = 0;
    if (!Key(depth, false, parts) || !Take('=')) return false;
    depth += parts;
    return true;
  }

  // A value with the arrays and inline tables in it, without recursion.
  bool Value(int depth) {
    open_.clear();
    bool wantValue = true;
    for (;;) {
      if (open_.empty()) {
        SkipBlanks();
      } else {
        SkipSpace();
      }
      const char c = Peek();
      if (wantValue && !open_.empty() && c == (open_.back().array ? ']' : '}')) {
        wantValue = false;  // an empty one, or after a last comma
      }
      if (wantValue) {
        if (c == '[' || c == '{') {
          ++at_;
          open_.push_back({c == '[', depth});
          if (c == '{') {
            SkipSpace();
            if (Peek() != '}' && !InlineKey(depth)) return false;
          }
          continue;
        }
        if (!(c == '"' || c == '\'' ? String() : Scalar())) return false;
        wantValue = false;
        continue;
      }
      if (open_.empty()) return true;
      const Open around = open_.back();
      if (Take(around.array ? ']' : '}')) {
        open_.pop_back();
        continue;
      }
      if (!Take(',')) return false;
      depth = around.depth;
      if (!around.array) {
        SkipSpace();
        if (Peek() != '}' && !InlineKey(depth)) return false;
      }
      wantValue = true;
    }
  }

  bool Scalar() {
    const std::size_t begin = at_;
    while (kScalarBytes[static_cast<unsigned char>(Peek())]) ++at_;
    return at_ > begin;
  }

  // A basic or literal string on one line, at its opening quote.
  bool LineString() {
    const char quote = text_[at_++];
    const std::string_view stops = quote == '"' ? std::string_view("\"\\\n") : std::string_view("'\n");
    for (;;) {
      const std::size_t stop = text_.find_first_of(stops, at_);
      if (stop == std::string_view::npos || text_[stop] == '\n') return false;
      at_ = stop + (text_[stop] == '\\' ? 2 : 1);
      if (text_[stop] == quote) return true;
    }
  }

  // Any string, multi-line ones included, at its opening quote.
  bool String() {
    const char quote = text_[at_];
    const std::string_view triple = quote == '"' ? std::string_view("\"\"\"") : std::string_view("'''");
    if (text_.compare(at_, 3, triple) != 0) return LineString();
    at_ += 3;
    const std::string_view stops = quote == '"' ? std::string_view("\"\\") : std::string_view("'");
    for (;;) {
      const std::size_t stop = text_.find_first_of(stops, at_);
      if (stop == std::string_view::npos) return false;
      if (text_[stop] == '\\') {
        at_ = stop + 2;
      } else if (text_.compare(stop, 3, triple) == 0) {
        // Up to two quotes more end the string's text.
        at_ = stop + 3;
        for (int extra = 0; extra < 2 && Take(quote); ++extra) {
        }
        return true;
      } else {
        at_ = stop + 1;
      }
    }
  }

  // As the parser counts: lines from 1 at '\n', columns from 1 in code
  // points, none for a byte order mark.
  SourcePosition PositionOf(std::size_t offset) const {
    const std::string_view before = text_.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 when there is none
    std::size_t from = lineStart;
    if (lineStart == 0 && before.starts_with(kByteOrderMark)) from = kByteOrderMark.size();
    const auto lines = std::count(before.begin(), before.end(), '\n');
    const auto columns =
        std::count_if(before.begin() + static_cast<std::ptrdiff_t>(from), before.end(), StartsCodePoint);
    return {static_cast<int>(lines + 1), static_cast<int>(columns + 1)};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<Open> open_;
  std::optional<TooDeepKey> found_;
};

}  // namespace

std::optional<TooDeepKey> FindTooDeepKey(std::string_view text) { return Scan(text).Run(); }

}  // namespace plans
