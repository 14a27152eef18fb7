// SPDX-License-Identifier: MIT
#ifndef CALLS_XML_PIECES_H
#define CALLS_XML_PIECES_H

// An XML text cut into pieces that each, parsed on its own inside the
// elements open where it begins, give the nodes and the first error a
// parse of the whole text gives: cuts fall between nodes, never inside a
// tag, a comment, a CDATA section or a processing instruction. The tree of
// one piece then costs memory for the piece only, however many elements
// the text holds.
//
// The cuts follow the lexical rules of pugixml. Where the text holds
// something those rules reject, or that is left to the parser's own
// judgement (a document type declaration with an internal subset, a NUL
// byte), no cut is made after it: the rest is one piece, and the parser
// reports the error there.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace calls {

struct XmlPiece {
  std::size_t begin = 0;
  std::size_t end = 0;
  // The elements, by the offsets of their names, that the piece is parsed
  // inside, outermost first: those open at `begin` that it closes, and the
  // one around them. All those open at `begin` when it closes the top one.
  std::vector<std::uint32_t> opened;
  // Those open at `end` that the piece leaves open, innermost first.
  std::vector<std::uint32_t> closed;
  std::size_t depth = 0;        // the elements open at `begin`
  bool inFirstElement = false;  // the top-level one open at `begin` is the document's first
};

// Pieces of at least `pieceBytes` but the last, in the order of the text,
// the first up to the first cut after the first element's start tag. A
// piece cut inside a child of a top-level element holds that child's first
// node or none. Each is found when asked for, so that the lists of names
// of one piece only are kept; the text ahead of it is read, never changed.
class XmlPieceCutter {
 public:
  XmlPieceCutter(std::string_view text, std::size_t pieceBytes);

  // The next piece; nothing after the last.
  std::optional<XmlPiece> Next();

 private:
  std::vector<std::uint32_t> Opened(bool all) const;
  XmlPiece Cut(std::size_t tag);
  XmlPiece Finish(bool gaveUp);
  std::size_t After(std::size_t tag);
  std::size_t End(std::size_t from, std::string_view terminator) const;
  std::size_t AfterDoctype(std::size_t tag) const;
  std::size_t AfterIgnoredSection(std::size_t from) const;
  std::size_t AfterStartTag(std::size_t tag);
  void Open(std::uint32_t name);

  std::string_view whole_;
  std::string_view text_;  // up to a NUL, where the parser stops
  std::size_t pieceBytes_;
  std::size_t at_ = 0;                     // where lexing goes on
  XmlPiece piece_;                         // the one being lexed
  std::vector<std::uint32_t> open_;        // the open elements' names, outermost first
  std::size_t lowest_ = 0;                 // the fewest elements open since the piece began
  std::vector<std::uint32_t> closedHere_;  // those open at its start it closed, innermost first
  bool seenElement_ = false;
  bool openIsFirst_ = false;  // the open top-level element is the document's first
  bool childSeen_ = false;    // the open child of a top-level element has a node
  bool gaveUp_ = false;       // at a place the parser alone judges
  bool finished_ = false;
};

// All the pieces at once.
std::vector<XmlPiece> XmlPieces(std::string_view text, std::size_t pieceBytes);

// The name of an element at `offset`, as pugixml reads it.
std::string_view XmlNameAt(std::string_view text, std::size_t offset);

}  // namespace calls

#endif  // CALLS_XML_PIECES_H
