// SPDX-License-Identifier: MIT
#include "calls/own_operators.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "calls/trimmed.h"

namespace calls {
namespace {

// `text` case folded (Cyrillic too) and composed, or as it is when it is
// not UTF-8.
std::string Folded(std::string_view text) {
  // utf8proc allocates this buffer with malloc, so it is released with std::free once the bytes
  // are copied.
  utf8proc_uint8_t* folded = nullptr;
  // The length is passed explicitly because a string_view need not end in a NUL. Composing makes a
  // letter written as base plus combining mark equal to its single code point.
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE));
  // A negative length is an error code, and utf8proc then leaves no buffer to free.
  if (length < 0) return std::string(text);
  std::string result(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
  std::free(folded);
  return result;
}

// This match is exact, without folding: a value that differs from a name only in case fails here,
// but gets that name suggested by Containing.
bool NamesMobileOperator(const NumberingRegistry& registry, std::string_view value) {
  return std::any_of(registry.operators().begin(), registry.operators().end(), [&](const RangeOperator& entry) {
    return entry.mobile && (entry.name == value || std::find(entry.taxNumbers.begin(), entry.taxNumbers.end(), value) !=
                                                       entry.taxNumbers.end());
  });
}

// The mobile operators whose names contain `value`, each name with each of
// its ИНН, in the registry's order.
std::vector<NamedOperator> Containing(const NumberingRegistry& registry, std::string_view value) {
  // An empty value is found in every name, so it brings up the first mobile operators of the
  // registry.
  const std::string wanted = Folded(value);
  std::vector<NamedOperator> found;
  const auto add = [&found](NamedOperator named) {
    if (std::find(found.begin(), found.end(), named) == found.end()) found.push_back(std::move(named));
  };
  for (const RangeOperator& entry : registry.operators()) {
    if (!entry.mobile || Folded(entry.name).find(wanted) == std::string::npos) continue;
    // An operator without an ИНН would add nothing in the loop below, so it is added once with an
    // empty one.
    if (entry.taxNumbers.empty()) add({entry.name, {}});
    for (const std::string& tax : entry.taxNumbers) add({entry.name, tax});
    // The limit is tested after a whole operator: nine entries plus one operator with three ИНН
    // make twelve, cut back to ten here.
    if (found.size() >= kMostOperatorsSuggested) {
      found.resize(kMostOperatorsSuggested);
      break;
    }
  }
  return found;
}

}  // namespace

void CheckOwnOperators(const NumberingRegistry& registry, const std::vector<std::string>& own,
                       FileDiagnostics& errors) {
  for (const std::string& given : own) {
    const std::string_view value = TrimmedSpaces(given);
    if (NamesMobileOperator(registry, value)) continue;
    Diagnostic unknown({}, DiagnosticKind::kUnknownOwnOperator, std::string(value));
    unknown.operators = Containing(registry, value);
    errors.Add({{}, std::move(unknown)});
  }
}

}  // namespace calls
