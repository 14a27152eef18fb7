// SPDX-License-Identifier: MIT
#ifndef CALLS_XML_PIECES_H
#define CALLS_XML_PIECES_H

// Places where an XML text can be cut so that each piece, parsed on its
// own inside its top-level element, gives the nodes and the first error a
// parse of the whole text gives: between the nodes of the top level or of a
// top-level element's content, never inside a tag, a comment, a CDATA
// section or a processing instruction. The tree of one piece then costs
// memory for the piece only, however many elements the text holds.
//
// The cuts follow the lexical rules of pugixml. Where the text holds
// something those rules reject, or that is left to the parser's own
// judgement (a document type declaration, a NUL byte), no cut is made after
// it: the rest is one piece, and the parser reports the error there.

#include <cstddef>
#include <string_view>
#include <vector>

namespace calls {

struct XmlCut {
  std::size_t offset = 0;  // of the '<' the next piece starts with
  // The name of the top-level element open at the cut, as offset and
  // length; a length of 0 at the top level itself.
  std::size_t openName = 0;
  std::size_t openNameLength = 0;
  bool inFirstElement = false;  // the open element is the document's first
};

// Cuts at least `pieceBytes` apart, the first after the first element's
// start tag, in the order of the text.
std::vector<XmlCut> XmlCuts(std::string_view text, std::size_t pieceBytes);

}  // namespace calls

#endif  // CALLS_XML_PIECES_H
