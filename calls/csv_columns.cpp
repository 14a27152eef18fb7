#include "calls/csv_columns.h"

#include <string>

namespace calls {
namespace {

std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

std::optional<std::vector<std::optional<std::size_t>>> FindColumns(const CsvReader& reader,
                                                                   const std::vector<CsvField>& header,
                                                                   std::span<const ColumnName> names,
                                                                   OtherColumns others,
                                                                   std::vector<Diagnostic>& errors) {
  std::vector<std::optional<std::size_t>> columns(names.size());
  bool ok = true;
  for (std::size_t field = 0; field < header.size(); ++field) {
    bool known = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (header[field].text != names[i].name) continue;
      known = true;
      if (columns[i]) {
        errors.push_back(
            {reader.PositionOf(header[field]), "the column \"" + std::string(names[i].name) + "\" is named twice"});
        ok = false;
      }
      columns[i] = field;
    }
    if (!known && others == OtherColumns::kRefused) {
      errors.push_back({reader.PositionOf(header[field]), "unknown column \"" + std::string(header[field].text) + '"'});
      ok = false;
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].required && !columns[i]) {
      errors.push_back(
          {reader.PositionOf(header.front()), "the header names no column \"" + std::string(names[i].name) + '"'});
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return columns;
}

bool HasHeaderWidth(const CsvReader& reader, const std::vector<CsvField>& record, std::size_t width,
                    std::vector<Diagnostic>& errors) {
  if (record.size() == width) return true;
  const plans::SourcePosition at = record.size() > width ? reader.PositionOf(record[width]) : reader.EndOf(record);
  errors.push_back({at, "the line has " + Count(record.size()) + " fields, the header " + Count(width)});
  return false;
}

}  // namespace calls
