// SPDX-License-Identifier: MIT
#include "calls/registry_fields.h"

#include <algorithm>

namespace calls {
namespace {

constexpr char kSeparator = ';';
constexpr char kQuote = '"';

std::size_t SkipSpaces(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

}  // namespace

bool RegistryFields::Quoted(std::string_view line, std::size_t opening, bool kept, RegistryField& field,
                            std::size_t& next) {
  // The first quote that is not one of a pair closes, pairs counted from
  // the opening one. Where this scan runs past the fields after it, those
  // start with a pair, so that their own scans stop at once: a line costs
  // linear time.
  std::size_t closing = opening + 1;
  bool doubled = false;
  while ((closing = line.find(kQuote, closing)) != std::string_view::npos) {
    if (closing + 1 < line.size() && line[closing + 1] == kQuote) {
      doubled = true;
      closing += 2;
      continue;
    }
    break;
  }
  if (closing == std::string_view::npos) return false;
  next = SkipSpaces(line, closing + 1);
  if (next < line.size() && line[next] != kSeparator) return false;
  field.offset = opening;
  const std::string_view inside = line.substr(opening + 1, closing - opening - 1);
  if (!doubled || !kept) {
    field.text = inside;
    return true;
  }
  if (unquotedUsed_ == unquoted_.size()) unquoted_.emplace_back();
  std::string& unquoted = unquoted_[unquotedUsed_++];
  unquoted.clear();
  for (std::size_t i = 0; i < inside.size(); ++i) {
    unquoted += inside[i];
    if (inside[i] == kQuote) ++i;  // the second of a pair
  }
  field.text = unquoted;
  return true;
}

const std::vector<RegistryField>& RegistryFields::Split(std::string_view line, std::size_t most) {
  fields_.clear();
  unquotedUsed_ = 0;
  fieldCount_ = 0;
  std::size_t at = 0;
  while (true) {
    const bool kept = fieldCount_++ < most;
    RegistryField& field = kept ? fields_.emplace_back() : notKept_;
    const std::size_t start = SkipSpaces(line, at);
    std::size_t next = 0;
    if (start >= line.size() || line[start] != kQuote || !Quoted(line, start, kept, field, next)) {
      next = std::min(line.find(kSeparator, start), line.size());
      std::size_t end = next;
      while (end > start && line[end - 1] == ' ') --end;
      field.offset = start;
      field.text = line.substr(start, end - start);
    }
    if (next >= line.size()) return fields_;
    at = next + 1;
  }
}

}  // namespace calls
