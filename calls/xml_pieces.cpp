// SPDX-License-Identifier: MIT
#include "calls/xml_pieces.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace calls {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// A byte that may begin an element's name for pugixml: a letter, '_', ':'
// or any byte of a non-ASCII code point.
bool StartsName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || c == '_' || c == ':';
}

bool InName(char c) { return StartsName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The white space the parser skips without making a text node.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Lexer {
 public:
  Lexer(std::string_view text, std::size_t pieceBytes)
      : whole_(text), text_(text.substr(0, text.find('\0'))), pieceBytes_(pieceBytes) {}

  std::vector<XmlPiece> Pieces() {
    // Names are kept as 32-bit offsets, so that deep nesting costs little.
    if (whole_.size() > std::numeric_limits<std::uint32_t>::max()) {
      piece_.end = whole_.size();
      return {piece_};
    }
    std::size_t at = 0;
    while (true) {
      const void* found = std::memchr(text_.data() + at, '<', text_.size() - at);
      if (found == nullptr) break;
      const auto tag = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      if (open_.size() == 2 && !childSeen_) {
        childSeen_ = std::any_of(text_.begin() + static_cast<std::ptrdiff_t>(at),
                                 text_.begin() + static_cast<std::ptrdiff_t>(tag), [](char c) { return !IsSpace(c); });
      }
      // The parser reaches a '<' after text by another way than after a
      // tag, and the two part where the byte after it ends the text.
      if (seenElement_ && (open_.size() <= 1 || childSeen_) && tag - piece_.begin >= pieceBytes_ &&
          tag + 2 < text_.size()) {
        Cut(tag);
      }
      at = After(tag);
      if (at == kNotFound) {
        Finish(true);
        return std::move(pieces_);
      }
    }
    Finish(false);
    return std::move(pieces_);
  }

 private:
  // The elements of the piece's top level and the one around them, open
  // at its start; all of them after a place the parser alone judges.
  std::vector<std::uint32_t> Opened(bool all) const {
    const std::size_t outer = all || lowest_ == 0 ? 0 : lowest_ - 1;
    std::vector<std::uint32_t> opened(open_.begin() + static_cast<std::ptrdiff_t>(outer),
                                      open_.begin() + static_cast<std::ptrdiff_t>(lowest_));
    opened.insert(opened.end(), closedHere_.rbegin(), closedHere_.rend());
    return opened;
  }

  void Cut(std::size_t tag) {
    piece_.end = tag;
    piece_.opened = Opened(false);
    const std::size_t outer = lowest_ == 0 ? 0 : lowest_ - 1;
    piece_.closed.assign(open_.rbegin(), open_.rend() - static_cast<std::ptrdiff_t>(outer));
    pieces_.push_back(std::move(piece_));
    piece_ = XmlPiece{tag, 0, {}, {}, open_.size(), !open_.empty() && openIsFirst_};
    lowest_ = open_.size();
    closedHere_.clear();
  }

  void Finish(bool gaveUp) {
    piece_.end = whole_.size();
    piece_.opened = Opened(gaveUp);
    pieces_.push_back(std::move(piece_));
  }

  // The offset after the markup at `tag`, or kNotFound where no cut may
  // follow.
  std::size_t After(std::size_t tag) {
    const std::string_view rest = text_.substr(tag);
    if (rest.starts_with("</")) {
      if (open_.empty()) return kNotFound;
      const std::uint32_t name = open_.back();
      open_.pop_back();
      if (open_.size() < lowest_) {
        closedHere_.push_back(name);
        lowest_ = open_.size();
      }
      return End(tag + 2, ">");
    }
    if (rest.starts_with("<?")) return End(tag + 2, "?>");
    if (rest.starts_with("<!--")) return End(tag + 4, "-->");
    if (rest.starts_with("<![CDATA[")) return End(tag + 9, "]]>");
    if (rest.starts_with("<!DOCTYPE") && !seenElement_) return AfterPlainDoctype(tag);
    if (rest.size() < 2 || !StartsName(rest[1])) return kNotFound;
    return AfterStartTag(tag);
  }

  std::size_t End(std::size_t from, std::string_view terminator) const {
    const std::size_t end = text_.find(terminator, from);
    return end == kNotFound ? kNotFound : end + terminator.size();
  }

  // A document type declaration without quotes, markup or an internal
  // subset ends at its first '>'; what the others hold is for the parser.
  std::size_t AfterPlainDoctype(std::size_t tag) const {
    const std::size_t end = text_.find_first_of("[<'\">", tag + 1);
    return end != kNotFound && text_[end] == '>' ? end + 1 : kNotFound;
  }

  // A start tag ends at the first '>' outside its quoted values.
  std::size_t AfterStartTag(std::size_t tag) {
    for (std::size_t at = tag + 1; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '"' || c == '\'') {
        at = text_.find(c, at + 1);
        if (at == kNotFound) return kNotFound;
      } else if (c == '>') {
        if (open_.size() == 2) childSeen_ = true;
        if (text_[at - 1] != '/') Open(static_cast<std::uint32_t>(tag + 1));
        seenElement_ = true;
        return at + 1;
      }
    }
    return kNotFound;
  }

  void Open(std::uint32_t name) {
    if (open_.empty()) openIsFirst_ = !seenElement_;
    if (open_.size() == 1) childSeen_ = false;
    open_.push_back(name);
  }

  std::string_view whole_;
  std::string_view text_;  // up to a NUL, where the parser stops
  std::size_t pieceBytes_;
  std::vector<XmlPiece> pieces_;
  XmlPiece piece_;                         // the one being lexed
  std::vector<std::uint32_t> open_;        // the open elements' names, outermost first
  std::size_t lowest_ = 0;                 // the fewest elements open since the piece began
  std::vector<std::uint32_t> closedHere_;  // those open at its start it closed, innermost first
  bool seenElement_ = false;
  bool openIsFirst_ = false;  // the open top-level element is the document's first
  bool childSeen_ = false;    // the open child of a top-level element has a node
};

}  // namespace

std::vector<XmlPiece> XmlPieces(std::string_view text, std::size_t pieceBytes) {
  return Lexer(text, pieceBytes).Pieces();
}

std::string_view XmlNameAt(std::string_view text, std::size_t offset) {
  std::size_t end = offset;
  while (end < text.size() && InName(text[end])) ++end;
  return text.substr(offset, end - offset);
}

}  // namespace calls
