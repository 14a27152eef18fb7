// SPDX-License-Identifier: MIT
#include "calls/xml_pieces.h"

#include <cstring>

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

class Lexer {
 public:
  Lexer(std::string_view text, std::size_t pieceBytes)
      : text_(text.substr(0, text.find('\0'))), pieceBytes_(pieceBytes) {}

  std::vector<XmlCut> Cuts() {
    std::vector<XmlCut> cuts;
    std::size_t at = 0;
    std::size_t lastCut = 0;
    while (true) {
      const void* found = std::memchr(text_.data() + at, '<', text_.size() - at);
      if (found == nullptr) break;
      const auto tag = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      // The parser reaches a '<' after text by another way than after a
      // tag, and the two part where the byte after it ends the text.
      if (seenElement_ && depth_ <= 1 && tag - lastCut >= pieceBytes_ && tag + 2 < text_.size()) {
        cuts.push_back(
            {tag, depth_ == 1 ? openName_ : 0, depth_ == 1 ? openNameLength_ : 0, depth_ == 1 && openIsFirst_});
        lastCut = tag;
      }
      at = After(tag);
      if (at == kNotFound) break;
    }
    return cuts;
  }

 private:
  // The offset after the markup at `tag`, or kNotFound where no cut may
  // follow.
  std::size_t After(std::size_t tag) {
    const std::string_view rest = text_.substr(tag);
    if (rest.starts_with("</")) {
      if (depth_ == 0) return kNotFound;
      --depth_;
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
    std::size_t nameEnd = tag + 1;
    while (nameEnd < text_.size() && InName(text_[nameEnd])) ++nameEnd;
    for (std::size_t at = nameEnd; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '"' || c == '\'') {
        at = text_.find(c, at + 1);
        if (at == kNotFound) return kNotFound;
      } else if (c == '>') {
        if (text_[at - 1] != '/') Open(tag + 1, nameEnd - tag - 1);
        seenElement_ = true;
        return at + 1;
      }
    }
    return kNotFound;
  }

  void Open(std::size_t name, std::size_t length) {
    if (depth_++ > 0) return;
    openName_ = name;
    openNameLength_ = length;
    openIsFirst_ = !seenElement_;
  }

  std::string_view text_;  // up to a NUL, where the parser stops
  std::size_t pieceBytes_;
  std::size_t depth_ = 0;
  bool seenElement_ = false;
  std::size_t openName_ = 0;
  std::size_t openNameLength_ = 0;
  bool openIsFirst_ = false;
};

}  // namespace

std::vector<XmlCut> XmlCuts(std::string_view text, std::size_t pieceBytes) { return Lexer(text, pieceBytes).Cuts(); }

}  // namespace calls
