// SPDX-License-Identifier: MIT
#ifndef CALLS_CSV_COLUMNS_H
#define CALLS_CSV_COLUMNS_H

// The header of a CSV file whose columns are named: each wanted column's
// place, in any order, unknown columns passed over.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calls/csv_reader.h"
#include "calls/diagnostic_list.h"

namespace calls {

// The most columns a header may name: a header line is read whole, and a
// line of a million separators would otherwise cost a field each.
inline constexpr std::size_t kMostColumns = 1000;

struct ColumnName {
  std::string_view name;
  bool required;
};

enum class OtherColumns { kIgnored, kRefused };

// Each name's field index in `header`, read with at most kMostColumns + 1
// fields kept (nothing for an optional column that is not there), or
// nothing after reporting too many columns, a missing or (when refused)
// unknown column, or the first column named twice alone.
std::optional<std::vector<std::optional<std::size_t>>> FindColumns(const CsvReader& reader,
                                                                   const std::vector<CsvField>& header,
                                                                   std::span<const ColumnName> names,
                                                                   OtherColumns others, DiagnosticList& errors);

// A record of `fields` fields under a header of `width`.
Diagnostic FieldCountDiagnostic(base::SourcePosition at, std::size_t fields, std::size_t width);

// Reports a record whose number of fields is not the header's; `record`
// holds at least its first width + 1 fields.
bool HasHeaderWidth(const CsvReader& reader, const std::vector<CsvField>& record, std::size_t width,
                    DiagnosticList& errors);

}  // namespace calls

#endif  // CALLS_CSV_COLUMNS_H
