// SPDX-License-Identifier: MIT
#include "cli/usage_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "calls/months.h"
#include "calls/phone_number.h"
#include "cli/text_table.h"
#include "plans/figure_text.h"
#include "plans/plan_writer.h"

namespace cli {
namespace {

// Writes one usage summary in three forms: TOML, JSON and tables for the terminal. All three get
// the unclassified numbers through Unclassified, so they list them in the same order. That part
// appears when the summary holds such numbers; no option is looked at here.
constexpr int kIndent = 2;
constexpr std::uint64_t kSecondsPerMinute = 60;

// The month's minutes, rounded as the figures are.
std::string MonthMinutes(const calls::MonthUsage& month) {
  // UsageJson takes this text as it is; UsageTable passes it through FigureToFieldText first, as
  // Figure does with the usage figures.
  return calls::TenThousandthsText(calls::RoundedTenThousandths(month.seconds, kSecondsPerMinute));
}

// The unclassified numbers, most calls first, then by number.
std::vector<std::pair<calls::NationalNumber, std::uint64_t>> Unclassified(const calls::UsageSummary& summary) {
  std::vector<std::pair<calls::NationalNumber, std::uint64_t>> numbers(summary.unclassified.begin(),
                                                                       summary.unclassified.end());
  // Compares counts alone, so the order by number is the one the summary's own container iterates
  // in, kept by the stable sort: counts 2, 5, 2 come out as 5 and then both 2s in their old order.
  // std::sort could swap them.
  std::stable_sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return numbers;
}

std::string Figure(const plans::Figure& figure) { return plans::FigureToFieldText(figure.text); }

}  // namespace

std::string UsageToml(const calls::UsageSummary& summary) {
  // A PlanFile with nothing but its usage filled in, because WriteUsageText takes a whole file.
  plans::PlanFile file;
  file.usage = summary.usage;
  std::string toml = plans::WriteUsageText(file);
  if (!summary.unclassified.empty()) {
    toml += "\n[unclassified]\n";
    for (const auto& [number, calls] : Unclassified(summary)) {
      // Quoted because a bare TOML key may hold only ASCII letters, digits, underscores and
      // dashes, not a plus sign for instance.
      toml += '"' + calls::NumberText(number) + "\" = " + std::to_string(calls) + '\n';
    }
  }
  return toml;
}

std::string UsageJson(const calls::UsageSummary& summary) {
  using Json = nlohmann::ordered_json;
  const plans::Usage& usage = summary.usage;
  Json json;
  // The figures go in as their stored texts, not as JSON numbers, so no digits are lost in a
  // conversion to floating point.
  json["usage"]["minutes"] = usage.minutes.text;
  json["usage"]["short_share"] = usage.shortShare.text;
  json["usage"]["short_seconds"] = usage.shortSeconds.text;
  json["usage"]["long_seconds"] = usage.longSeconds.text;
  // Shares and direction keys are matched by index, so both must keep the same order and there
  // must be a key for each share.
  for (std::size_t d = 0; d < usage.shares.size(); ++d) {
    json["usage"]["shares"][std::string(plans::kDirectionKeys[d])] = usage.shares[d].text;
  }
  const calls::CallCounts& counts = summary.counts;
  json["calls"]["read"] = counts.read;
  json["calls"]["counted"] = counts.counted;
  // The skip reasons are written out one by one; a new one needs its own line here, or its count
  // is missing from the output.
  json["calls"]["skipped"]["not_talk_time"] = counts.skipped[calls::kSkipNotTalkTime];
  json["calls"]["skipped"]["zero_length"] = counts.skipped[calls::kSkipZeroLength];
  json["calls"]["skipped"]["unknown_number"] = counts.skipped[calls::kSkipUnknownNumber];
  json["calls"]["skipped"]["other_sim"] = counts.skipped[calls::kSkipOtherSim];
  json["calls"]["skipped"]["skip_class"] = counts.skipped[calls::kSkipClassSkip];
  json["calls"]["skipped"]["outside_months"] = counts.skipped[calls::kSkipOutsideMonths];
  json["calls"]["by_number_alone"] = counts.byNumberAlone;
  // Needs at least one month in the summary: front() and back() of an empty container are
  // undefined.
  json["months_used"] = {{"from", calls::MonthText(summary.months.front().month)},
                         {"to", calls::MonthText(summary.months.back().month)},
                         {"count", summary.months.size()},
                         {"ends_left_out", summary.monthChoice == calls::MonthChoice::kEndsLeftOut}};
  json["months"] = Json::array();
  for (const calls::MonthUsage& month : summary.months) {
    json["months"].push_back({{"month", calls::MonthText(month.month)},
                              {"calls", month.calls},
                              {"short_calls", month.shortCalls},
                              {"minutes", MonthMinutes(month)}});
  }
  // Without unclassified numbers the key is absent, not an empty array, so a consumer has to allow
  // for that.
  if (!summary.unclassified.empty()) {
    json["unclassified"] = Json::array();
    for (const auto& [number, calls] : Unclassified(summary)) {
      json["unclassified"].push_back({{"number", calls::NumberText(number)}, {"calls", calls}});
    }
  }
  return json.dump(kIndent) + '\n';
}

std::string UsageTable(const calls::UsageSummary& summary) {
  using Align = TextTable::Align;
  TextTable months({Align::kLeft, Align::kRight, Align::kRight, Align::kRight});
  months.AddRow({"Month", "Calls", "Short calls", "Minutes"});
  for (const calls::MonthUsage& month : summary.months) {
    months.AddRow({calls::MonthText(month.month), std::to_string(month.calls), std::to_string(month.shortCalls),
                   plans::FigureToFieldText(MonthMinutes(month))});
  }
  const plans::Usage& usage = summary.usage;
  // Text() ends in a line break, so this one leaves a blank line after the table.
  std::string text = months.Text() + '\n';
  text += "Minutes a month: " + Figure(usage.minutes) + '\n';
  text += "Short calls: " + Figure(usage.shortShare) + " % of the talk time, " + Figure(usage.shortSeconds) +
          " s each on average\n";
  text += "Calls of a minute and longer: " + Figure(usage.longSeconds) + " s each on average\n";
  if (summary.monthChoice == calls::MonthChoice::kEndsLeftOut) {
    text += "The first and last months of the log are left out.\n";
  }
  TextTable shares({Align::kLeft, Align::kRight});
  shares.AddRow({"Direction", "Share, %"});
  for (std::size_t d = 0; d < usage.shares.size(); ++d) {
    shares.AddRow({std::string(plans::kDirectionKeys[d]), Figure(usage.shares[d])});
  }
  text += '\n' + shares.Text();
  if (!summary.unclassified.empty()) {
    TextTable numbers({Align::kLeft, Align::kRight});
    numbers.AddRow({"Unclassified number", "Calls"});
    for (const auto& [number, calls] : Unclassified(summary)) {
      numbers.AddRow({calls::NumberText(number), std::to_string(calls)});
    }
    text += '\n' + numbers.Text();
  }
  return text;
}

}  // namespace cli
