// SPDX-License-Identifier: MIT
#include "compare/document/comparison_document.h"

#include <utility>

#include "calc/plan_defaults.h"
#include "compare/document/plan_cells.h"
#include "plans/figure_text.h"
#include "plans/figures.h"

namespace compare {

// Builds the documents the window edits, from a plan file or from the calculator's defaults. Both
// ways walk the tables kFileFigures and kPlanFigures, whose windowPlace tells which usage field or
// cell of a row takes each figure. A file's figures are turned into field texts on the way, while
// the defaults go in as the table's input accessor gives them.
ComparisonDocument DocumentFromPlanFile(const plans::PlanFile& file) {
  ComparisonDocument document;
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    document.usage[static_cast<std::size_t>(info->windowPlace)] =
        plans::FigureToFieldText(FileFigure(*info, file).text);
  }
  document.longSeconds = file.usage.longSeconds.text;
  document.plans.reserve(file.plans.size());
  for (const plans::Plan& plan : file.plans) {
    PlanRow row;
    row.name = plan.name;
    row.perSecond = plan.perSecond;
    row.billing = plan.billing;
    row.feePeriod = plan.feePeriod;
    row.packages = plan.packages;
    for (const plans::FigureInfo* info : plans::kPlanFigures) {
      CellOf(row, info->windowPlace) = plans::FigureToFieldText(PlanFigure(*info, plan).text);
    }
    document.plans.push_back(std::move(row));
  }
  return document;
}

PlanRow DefaultPlan(std::string name) {
  calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  PlanRow row;
  row.name = std::move(name);
  row.perSecond = defaults.PerSecond;
  for (const plans::FigureInfo* info : plans::kPlanFigures) CellOf(row, info->windowPlace) = info->input(defaults);
  return row;
}

// longSeconds and calls keep their initial values, the default figure and no call log, and the one
// plan has no billing.
ComparisonDocument DefaultDocument(std::string planName) {
  calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  ComparisonDocument document;
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    document.usage[static_cast<std::size_t>(info->windowPlace)] = info->input(defaults);
  }
  document.plans.push_back(DefaultPlan(std::move(planName)));
  return document;
}

}  // namespace compare
