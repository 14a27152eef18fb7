// SPDX-License-Identifier: MIT
#ifndef TESTS_FIGURE_CASES_H
#define TESTS_FIGURE_CASES_H

// Every figure of a plan file, written out by hand, to check that each part
// of the program that walks plans::kFigures sees each one.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/plan_cost.h"
#include "plans/plan_file.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "tests/plans/plan_text.h"

namespace plans::testing {

struct FigureCase {
  std::string_view header;  // the table the key stands in; empty at the top
  std::string_view key;
  // Its text in a file (of the first plan for a plan's figure) and in the
  // inputs of the calculation.
  std::string& (*text)(PlanFile&);
  std::string& (*input)(calc::TPlanInputs&);
};

inline constexpr FigureCase kFigureCases[] = {
    {"", "rate", +[](PlanFile& f) -> std::string& { return f.rate.text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.RateText; }},
    {"[usage]", "minutes", +[](PlanFile& f) -> std::string& { return f.usage.minutes.text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.MinutesText; }},
    {"[usage]", "short_share", +[](PlanFile& f) -> std::string& { return f.usage.shortShare.text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.ShortShareText; }},
    {"[usage]", "short_seconds", +[](PlanFile& f) -> std::string& { return f.usage.shortSeconds.text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.ShortSecondsText; }},
    {"[usage.shares]", "out_own", +[](PlanFile& f) -> std::string& { return f.usage.shares[0].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[0].ShareText; }},
    {"[usage.shares]", "out_other", +[](PlanFile& f) -> std::string& { return f.usage.shares[1].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[1].ShareText; }},
    {"[usage.shares]", "out_landline", +[](PlanFile& f) -> std::string& { return f.usage.shares[2].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[2].ShareText; }},
    {"[usage.shares]", "in_own", +[](PlanFile& f) -> std::string& { return f.usage.shares[3].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[3].ShareText; }},
    {"[usage.shares]", "in_other", +[](PlanFile& f) -> std::string& { return f.usage.shares[4].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[4].ShareText; }},
    {"[usage.shares]", "in_landline", +[](PlanFile& f) -> std::string& { return f.usage.shares[5].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[5].ShareText; }},
    {"[[plan]]", "fee", +[](PlanFile& f) -> std::string& { return f.plans.at(0).fee.text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.FeeText; }},
    {"[plan.prices]", "out_own", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[0].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[0].PriceText; }},
    {"[plan.prices]", "out_other", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[1].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[1].PriceText; }},
    {"[plan.prices]", "out_landline", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[2].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[2].PriceText; }},
    {"[plan.prices]", "in_own", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[3].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[3].PriceText; }},
    {"[plan.prices]", "in_other", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[4].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[4].PriceText; }},
    {"[plan.prices]", "in_landline", +[](PlanFile& f) -> std::string& { return f.plans.at(0).prices[5].text; },
     +[](calc::TPlanInputs& i) -> std::string& { return i.Directions[5].PriceText; }},
};

// kOnePlan with every key written out, as the writer writes it.
inline std::string EveryKeyText() { return WritePlanText(ReadPlanText(kOnePlan).file); }

// `text` with the figure of `c` given as `value`: the first line of its key
// after its table's header.
inline std::string WithFigure(const std::string& text, const FigureCase& c, std::string_view value) {
  std::string result = "\n" + text;
  const std::size_t table = c.header.empty() ? 0 : result.find("\n" + std::string(c.header) + "\n");
  const std::string line = "\n" + std::string(c.key) + " = ";
  const std::size_t at = table == std::string::npos ? table : result.find(line, table);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << c.key << " under " << c.header;
    return text;
  }
  const std::size_t begin = at + line.size();
  result.replace(begin, result.find('\n', begin) - begin, value);
  return result.substr(1);
}

// The same value in other digits: "28.6" as "28.60", "0" as "0.0".
inline std::string OtherDigits(const std::string& figure) {
  return figure + (figure.find('.') == std::string::npos ? ".0" : "0");
}

}  // namespace plans::testing

#endif  // TESTS_FIGURE_CASES_H
