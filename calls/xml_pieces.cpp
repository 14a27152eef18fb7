// SPDX-License-Identifier: MIT
#include "calls/xml_pieces.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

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

}  // namespace

XmlPieceCutter::XmlPieceCutter(std::string_view text, std::size_t pieceBytes)
    : whole_(text), text_(text.substr(0, text.find('\0'))), pieceBytes_(pieceBytes) {}

std::optional<XmlPiece> XmlPieceCutter::Next() {
  if (finished_) return std::nullopt;
  // Names are kept as 32-bit offsets, so that deep nesting costs little.
  if (gaveUp_ || whole_.size() > std::numeric_limits<std::uint32_t>::max()) return Finish(true);
  while (true) {
    const void* found = std::memchr(text_.data() + at_, '<', text_.size() - at_);
    if (found == nullptr) return Finish(false);
    const auto tag = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    if (open_.size() == 2 && !childSeen_) {
      childSeen_ = std::any_of(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                               text_.begin() + static_cast<std::ptrdiff_t>(tag), [](char c) { return !IsSpace(c); });
    }
    // The parser reaches a '<' after text by another way than after a
    // tag, and the two part where the byte after it ends the text.
    std::optional<XmlPiece> cut;
    if (seenElement_ && (open_.size() <= 1 || childSeen_) && tag - piece_.begin >= pieceBytes_ &&
        tag + 2 < text_.size()) {
      cut = Cut(tag);
    }
    at_ = After(tag);
    gaveUp_ = at_ == kNotFound;
    if (cut) return cut;
    if (gaveUp_) return Finish(true);
  }
}

// The elements of the piece's top level and the one around them, open
// at its start; all of them after a place the parser alone judges.
std::vector<std::uint32_t> XmlPieceCutter::Opened(bool all) const {
  const std::size_t outer = all || lowest_ == 0 ? 0 : lowest_ - 1;
  std::vector<std::uint32_t> opened(open_.begin() + static_cast<std::ptrdiff_t>(outer),
                                    open_.begin() + static_cast<std::ptrdiff_t>(lowest_));
  opened.insert(opened.end(), closedHere_.rbegin(), closedHere_.rend());
  return opened;
}

XmlPiece XmlPieceCutter::Cut(std::size_t tag) {
  XmlPiece piece = std::move(piece_);
  piece.end = tag;
  piece.opened = Opened(false);
  const std::size_t outer = lowest_ == 0 ? 0 : lowest_ - 1;
  piece.closed.assign(open_.rbegin(), open_.rend() - static_cast<std::ptrdiff_t>(outer));
  piece_ = XmlPiece{tag, 0, {}, {}, open_.size(), !open_.empty() && openIsFirst_};
  lowest_ = open_.size();
  closedHere_.clear();
  return piece;
}

XmlPiece XmlPieceCutter::Finish(bool gaveUp) {
  finished_ = true;
  piece_.end = whole_.size();
  piece_.opened = Opened(gaveUp);
  return std::move(piece_);
}

// The offset after the markup at `tag`, or kNotFound where no cut may
// follow.
std::size_t XmlPieceCutter::After(std::size_t tag) {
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
  if (rest.starts_with("<!DOCTYPE") && !seenElement_) return AfterDoctype(tag);
  if (rest.size() < 2 || !StartsName(rest[1])) return kNotFound;
  return AfterStartTag(tag);
}

std::size_t XmlPieceCutter::End(std::size_t from, std::string_view terminator) const {
  const std::size_t end = text_.find(terminator, from);
  return end == kNotFound ? kNotFound : end + terminator.size();
}

// A document type declaration ends at the '>' that closes it as the
// parser reads it: quoted literals, comments and processing instructions
// hold no markup, a "<![" section ends at its own "]]>" (nested ones too),
// and each other "<!" opens a declaration that a '>' closes. Anything else
// that starts with '<' is for the parser to judge.
std::size_t XmlPieceCutter::AfterDoctype(std::size_t tag) const {
  std::size_t open = 0;  // declarations inside it not yet closed
  for (std::size_t at = tag + 2; at < text_.size();) {
    const std::string_view rest = text_.substr(at);
    if (rest.front() == '"' || rest.front() == '\'') {
      at = End(at + 1, rest.substr(0, 1));
    } else if (rest.starts_with("<!--")) {
      at = End(at + 4, "-->");
    } else if (rest.starts_with("<?")) {
      at = End(at + 2, "?>");
    } else if (rest.starts_with("<![")) {
      at = AfterIgnoredSection(at + 3);
    } else if (rest.starts_with("<!") && !rest.starts_with("<!-")) {
      ++open;
      at += 2;
    } else if (rest.front() == '<') {
      return kNotFound;
    } else if (rest.front() == '>') {
      if (open == 0) return at + 1;
      --open;
      ++at;
    } else {
      ++at;
    }
    if (at == kNotFound) return kNotFound;
  }
  return kNotFound;
}

// After the "<![" of a section: the offset after its "]]>", the sections
// it holds counted.
std::size_t XmlPieceCutter::AfterIgnoredSection(std::size_t from) const {
  std::size_t depth = 1;
  for (std::size_t at = from; at < text_.size();) {
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("<![")) {
      ++depth;
      at += 3;
    } else if (rest.starts_with("]]>")) {
      at += 3;
      if (--depth == 0) return at;
    } else {
      ++at;
    }
  }
  return kNotFound;
}

// A start tag ends at the first '>' outside its quoted values.
std::size_t XmlPieceCutter::AfterStartTag(std::size_t tag) {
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

void XmlPieceCutter::Open(std::uint32_t name) {
  if (open_.empty()) openIsFirst_ = !seenElement_;
  if (open_.size() == 1) childSeen_ = false;
  open_.push_back(name);
}

std::vector<XmlPiece> XmlPieces(std::string_view text, std::size_t pieceBytes) {
  std::vector<XmlPiece> pieces;
  XmlPieceCutter cutter(text, pieceBytes);
  while (std::optional<XmlPiece> piece = cutter.Next()) pieces.push_back(std::move(*piece));
  return pieces;
}

std::string_view XmlNameAt(std::string_view text, std::size_t offset) {
  std::size_t end = offset;
  while (end < text.size() && InName(text[end])) ++end;
  return text.substr(offset, end - offset);
}

}  // namespace calls
