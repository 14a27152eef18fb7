// SPDX-License-Identifier: MIT
// JSON through nlohmann-json.
#include "cli/json_output.h"

#include <nlohmann/json.hpp>

#include "plans/diagnostic_text.h"
#include "plans/figure_text.h"

namespace cli {

namespace {

// Builds an array of records, one per comparison row or minute range, and turns it into indented
// text with a closing line break. The ordered JSON type keeps keys in the order they are assigned,
// so the order of the statements is the order of the output. Plans are found by their index in the
// file, which the rows and ranges carry.
constexpr int kIndent = 2;

std::string Text(const nlohmann::ordered_json& json) { return json.dump(kIndent) + '\n'; }

}  // namespace

std::string ComparisonJson(const plans::PlanFile& file, const std::vector<costs::ComparisonRow>& rows,
                           const std::vector<costs::MonthCosts>* costs, const std::vector<std::string>& months) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const costs::ComparisonRow& row : rows) {
    nlohmann::ordered_json record;
    record["rank"] = row.ranked() ? nlohmann::ordered_json(row.rank) : nlohmann::ordered_json();
    // The raw name, unlike in the table: dump() escapes for JSON itself, and EscapeControls before
    // it would turn a line break into a literal backslash and n.
    record["name"] = file.plans[row.plan].name;
    record["amount"] =
        row.ranked() ? nlohmann::ordered_json(plans::MoneyToDotText(row.amount)) : nlohmann::ordered_json();
    record["roubles"] =
        row.ranked() ? nlohmann::ordered_json(plans::MoneyToDotText(row.roubles)) : nlohmann::ordered_json();
    record["difference"] =
        row.ranked() ? nlohmann::ordered_json(plans::MoneyToDotText(row.difference)) : nlohmann::ordered_json();
    record["error"] =
        row.ranked() ? nlohmann::ordered_json() : nlohmann::ordered_json(plans::DiagnosticMessage(row.error));
    if (costs) {
      // Has to stay the last key added while `byMonth` is in use: ordered_json keeps its members
      // in a vector, and another key could move them and leave the reference dangling.
      nlohmann::ordered_json& byMonth = record["months"] = nlohmann::ordered_json::array();
      const costs::MonthCosts& plan = (*costs)[row.plan];
      // Costs and names pair up by position; with three costs and two names, the third cost is
      // dropped.
      for (std::size_t m = 0; m < plan.size() && m < months.size(); ++m) {
        byMonth.push_back({{"month", months[m]},
                           {"roubles", plan[m] ? nlohmann::ordered_json(plans::MoneyToDotText(*plan[m]))
                                               : nlohmann::ordered_json()}});
      }
    }
    records.push_back(std::move(record));
  }
  return Text(records);
}

std::string CheapestJson(const plans::PlanFile& file, const std::vector<costs::MinuteRange>& ranges) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const costs::MinuteRange& range : ranges) {
    nlohmann::ordered_json record;
    record["from"] = range.from;
    record["to"] = range.to;
    record["name"] = range.plan ? nlohmann::ordered_json(file.plans[*range.plan].name) : nlohmann::ordered_json();
    records.push_back(std::move(record));
  }
  return Text(records);
}

}  // namespace cli
