#ifndef PLANS_TOML_DOCUMENT_H
#define PLANS_TOML_DOCUMENT_H

// toml++ as the plan reader uses it, and the parsing of a whole document.
// Errors come as values; floats are read through std::from_chars, several
// times faster than toml++'s default of a string stream on GCC and clang
// (only the double comes from there, which the reader never uses). The
// parser itself is compiled once, into toml_document.cpp.

#define TOML_HEADER_ONLY 0
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#define TOML_FLOAT_CHARCONV 1
#include <toml++/toml.h>

#include <cstddef>
#include <string_view>

namespace plans {

// A long document is parsed in pieces this large or larger, each on its own
// thread.
inline constexpr std::size_t kTomlPieceBytes = 32 * 1024;

// What toml::parse(text) gives, node for node and position for position.
// A document is cut before lines that start with "[[plan]]" into pieces of
// at least `pieceBytes`, parsed at the same time and joined; when a piece
// fails, or holds anything but plan tables, or the document has multi-line
// strings (which could hold such a line), it is parsed whole instead.
toml::parse_result ParseTomlDocument(std::string_view text, std::size_t pieceBytes = kTomlPieceBytes);

}  // namespace plans

#endif  // PLANS_TOML_DOCUMENT_H
