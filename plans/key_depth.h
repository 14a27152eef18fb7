// SPDX-License-Identifier: MIT
#ifndef PLANS_KEY_DEPTH_H
#define PLANS_KEY_DEPTH_H

// How deep a TOML document's keys nest, found before the parser sees the
// text: toml++ 3.3 walks and frees its tables recursively, so a dotted key
// or table header of a few thousand parts overflows the stack. (It bounds
// nested arrays and inline tables itself, at 256.)

#include <optional>
#include <string_view>

#include "plans/plan_file.h"

namespace plans {

// The most tables a key may lie in: the parts of its table header, of its
// own dotted key and of the keys of the inline tables around it together.
// A plan file needs 3 ([plan.prices] out_own).
inline constexpr int kMaxKeyDepth = 32;

struct TooDeepKey {
  SourcePosition position;  // of the key part that lies too deep
  bool inHeader = false;    // a part of a table header, not of a key = value
  friend bool operator==(const TooDeepKey&, const TooDeepKey&) = default;
};

// The descriptions of the parse errors ParseTomlDocument gives for a key
// too deep (toml_document.h), by which the reader tells them from toml++'s.
inline constexpr std::string_view kHeaderTooDeepError = "table header nested too deep";
inline constexpr std::string_view kKeyTooDeepError = "key nested too deep";

// The first key part that lies deeper than kMaxKeyDepth. The scan ends,
// finding nothing, at the first text that is not TOML: the parser stops at
// its own error there, at the latest, and reads none of what follows.
std::optional<TooDeepKey> FindTooDeepKey(std::string_view text);

}  // namespace plans

#endif  // PLANS_KEY_DEPTH_H
