// SPDX-License-Identifier: MIT
// CSV as RFC 4180 writes it.
#include "costs/csv.h"

#include <charconv>
#include <string_view>

#include "plans/diagnostic_text.h"
#include "plans/figure_text.h"

namespace costs {
namespace {

// A field quoted when it holds a comma, a quotation mark or a line break;
// quotation marks doubled inside.
void AppendField(std::string& csv, std::string_view field) {
  // A field with none of these characters, the empty one included, is written as it stands; a"b
  // becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    csv += field;
    return;
  }
  csv += '"';
  for (const char c : field) {
    if (c == '"') csv += '"';
    csv += c;
  }
  csv += '"';
}

void AppendNumber(std::string& csv, int number) {
  // Room enough for a 32-bit int, which takes at most 11 characters with its sign. to_chars writes
  // no terminating zero, so the end it returns sets the length.
  char digits[16];
  csv.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

// Each line has five commas whether or not the plan is ranked, so the columns stay aligned.
std::string ComparisonCsv(const plans::PlanFile& file, const std::vector<ComparisonRow>& rows) {
  std::string csv = "rank,name,amount,roubles,difference,error\n";
  for (const ComparisonRow& row : rows) {
    if (row.ranked()) AppendNumber(csv, row.rank);
    csv += ',';
    AppendField(csv, file.plans[row.plan].name);
    csv += ',';
    if (row.ranked()) {
      csv += plans::MoneyToDotText(row.amount);
      csv += ',';
      csv += plans::MoneyToDotText(row.roubles);
      csv += ',';
      csv += plans::MoneyToDotText(row.difference);
      csv += ',';
    } else {
      // Leaves amount, roubles and difference empty; the comma after the name is already written.
      csv += ",,,";
      AppendField(csv, plans::DiagnosticMessage(row.error));
    }
    csv += '\n';
  }
  return csv;
}

// `costs` is indexed by the plan's place in the file, not by its place in `rows`.
std::string MonthCostsCsv(const plans::PlanFile& file, const std::vector<ComparisonRow>& rows,
                          const std::vector<MonthCosts>& costs, const std::vector<std::string>& months) {
  std::string csv = "name,month,roubles\n";
  for (const ComparisonRow& row : rows) {
    const MonthCosts& plan = costs[row.plan];
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t m = 0; m < plan.size() && m < months.size(); ++m) {
      AppendField(csv, file.plans[row.plan].name);
      // The month goes in without quoting, so its text must hold no comma, quotation mark or line
      // break.
      csv += ',' + months[m] + ',';
      if (plan[m]) csv += plans::MoneyToDotText(*plan[m]);
      csv += '\n';
    }
  }
  return csv;
}

std::string CheapestCsv(const plans::PlanFile& file, const std::vector<MinuteRange>& ranges) {
  std::string csv = "from,to,name\n";
  for (const MinuteRange& range : ranges) {
    AppendNumber(csv, range.from);
    csv += ',';
    AppendNumber(csv, range.to);
    csv += ',';
    // Without a plan the line ends after the second comma, as in "0,99,".
    if (range.plan) AppendField(csv, file.plans[*range.plan].name);
    csv += '\n';
  }
  return csv;
}

}  // namespace costs
