// SPDX-License-Identifier: MIT
#ifndef TESTS_TOML_TREE_H
#define TESTS_TOML_TREE_H

// A TOML parse written out as text, one node a line: its path, type, where
// it begins (and, for a value, ends) and its value; or the error with its
// place. Two parses agree node for node when their texts are equal.

#include <sstream>
#include <string>
#include <type_traits>

#include "plans/toml_document.h"

namespace plans::testing {

// Turns a TOML parse result into text that can be compared with ==. TomlTreeText either writes the
// error or starts WriteTomlNode at the root table, which goes down through tables and arrays and
// extends the path on the way, as in ".plan[0].fee". Scalars go through WriteValue, which hands
// dates and times to the two small writers. They all append to one stream, so the order of the
// walk is the order of the lines. Month, day, hour, minute and second are byte-sized and are
// widened to int, or they would print as characters.
inline void WriteDate(std::ostringstream& out, const toml::date& date) {
  out << date.year << '-' << int{date.month} << '-' << int{date.day};
}

inline void WriteTime(std::ostringstream& out, const toml::time& time) {
  out << int{time.hour} << ':' << int{time.minute} << ':' << int{time.second} << '.' << time.nanosecond;
}

template <class T>
void WriteValue(std::ostringstream& out, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    out << '"' << value << '"';
  } else if constexpr (std::is_same_v<T, double>) {
    // Hexadecimal shows the double exactly; the default six digits would make 0.1 and 0.1000000001
    // look equal. The format is reset because the stream is shared by the whole walk.
    out << std::hexfloat << value << std::defaultfloat;
  } else if constexpr (std::is_same_v<T, toml::date>) {
    WriteDate(out, value);
  } else if constexpr (std::is_same_v<T, toml::time>) {
    WriteTime(out, value);
  } else if constexpr (std::is_same_v<T, toml::date_time>) {
    WriteDate(out, value.date);
    out << 'T';
    WriteTime(out, value.time);
    // The offset is written only when there is one, so a local date-time differs from one with an
    // offset of 0.
    if (value.offset) out << '@' << value.offset->minutes;
  } else {
    out << value;
  }
}

inline void WriteTomlNode(std::ostringstream& out, const toml::node& node, const std::string& path) {
  const toml::source_region& region = node.source();
  out << path << ' ' << node.type() << " @" << region.begin.line << ':' << region.begin.column;
  node.visit([&out, &region](const auto& value) {
    // Tables and arrays get only their beginning here; their content follows through the recursion
    // below.
    if constexpr (toml::is_value<std::remove_cvref_t<decltype(value)>>) {
      out << '-' << region.end.line << ':' << region.end.column << " = ";
      WriteValue(out, value.get());
    }
  });
  out << '\n';
  if (const toml::table* table = node.as_table()) {
    for (const auto& [key, child] : *table) {
      const std::string childPath = path + "." + std::string(key.str());
      // A key has its own place in the source, apart from its value's, so it gets a line of its
      // own.
      out << childPath << " key @" << key.source().begin.line << ':' << key.source().begin.column << '\n';
      WriteTomlNode(out, child, childPath);
    }
  } else if (const toml::array* array = node.as_array()) {
    for (std::size_t i = 0; i < array->size(); ++i)
      WriteTomlNode(out, (*array)[i], path + "[" + std::to_string(i) + "]");
  }
}

inline std::string TomlTreeText(const toml::parse_result& parsed) {
  std::ostringstream out;
  // The error and the table exclude each other, so this test must come before either is accessed.
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    out << "error @" << error.source().begin.line << ':' << error.source().begin.column << ' ' << error.description();
  } else {
    WriteTomlNode(out, parsed.table(), "");
  }
  return out.str();
}

}  // namespace plans::testing

#endif  // TESTS_TOML_TREE_H
