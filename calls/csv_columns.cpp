// SPDX-License-Identifier: MIT
#include "calls/csv_columns.h"

#include <string>

namespace calls {

// Maps named columns to field indexes once per file, then holds each record to the width of that
// header. Problems go to the caller's list with the place of the field at fault, and the return
// value says whether the header or record can be used. The counts come from the reader, not from
// the vectors, because the reader may have kept fewer fields than it read.
Diagnostic FieldCountDiagnostic(base::SourcePosition at, std::size_t fields, std::size_t width) {
  Diagnostic diagnostic(at, DiagnosticKind::kFieldCount);
  diagnostic.number = static_cast<int>(fields);
  diagnostic.wanted = static_cast<int>(width);
  return diagnostic;
}

std::optional<std::vector<std::optional<std::size_t>>> FindColumns(const CsvReader& reader,
                                                                   const std::vector<CsvField>& header,
                                                                   std::span<const ColumnName> names,
                                                                   OtherColumns others, DiagnosticList& errors) {
  // With 1001 columns or more, header[1000] is the first one too many, and it exists only because
  // the caller kept kMostColumns + 1 fields. Past this check the header is held whole.
  if (reader.fieldCount() > kMostColumns) {
    Diagnostic tooMany(reader.PositionOf(header[kMostColumns]), DiagnosticKind::kTooManyColumns);
    tooMany.number = static_cast<int>(reader.fieldCount());
    tooMany.wanted = static_cast<int>(kMostColumns);
    errors.Add(std::move(tooMany));
    return std::nullopt;
  }
  std::vector<std::optional<std::size_t>> columns(names.size());
  bool ok = true;
  for (std::size_t field = 0; field < header.size(); ++field) {
    bool known = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (header[field].text != names[i].name) continue;
      known = true;
      if (columns[i]) {
        // One error is enough: a header of a million copies would be as many.
        errors.Add(NamedDiagnostic(reader.PositionOf(header[field]), DiagnosticKind::kRepeatedColumn,
                                   std::string(names[i].name)));
        return std::nullopt;
      }
      columns[i] = field;
    }
    // Unknown and missing columns don't end the search, so that one run reports them together;
    // `ok` remembers the failure.
    if (!known && others == OtherColumns::kRefused) {
      errors.AddMade([&] {
        return NamedDiagnostic(reader.PositionOf(header[field]), DiagnosticKind::kUnknownColumn,
                               std::string(header[field].text));
      });
      ok = false;
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].required && !columns[i]) {
      // A missing column has no place of its own, so the error stands at the header's first field.
      errors.Add(NamedDiagnostic(reader.PositionOf(header.front()), DiagnosticKind::kMissingColumn,
                                 std::string(names[i].name)));
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return columns;
}

// Under a width of 4, a record of 6 fields is reported at record[4], its first surplus field, and
// one of 3 just after its third. A short record was kept whole, so its last kept field is its real
// end.
bool HasHeaderWidth(const CsvReader& reader, const std::vector<CsvField>& record, std::size_t width,
                    DiagnosticList& errors) {
  const std::size_t fields = reader.fieldCount();
  if (fields == width) return true;
  errors.AddMade([&] {
    return FieldCountDiagnostic(fields > width ? reader.PositionOf(record[width]) : reader.EndOf(record), fields,
                                width);
  });
  return false;
}

}  // namespace calls
