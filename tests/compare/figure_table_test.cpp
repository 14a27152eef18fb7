// SPDX-License-Identifier: MIT
// Every figure of plans::kFigures reaches each part of the window that walks
// the table, and a figure outside its range is marked there as the reader
// would reject it.
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>

#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/usage_panel.h"
#include "costs/cheapest.h"
#include "costs/plan_pricing.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "tests/plans/figure_cases.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

using plans::testing::FigureCase;
using plans::testing::kFigureCases;

// Where the window shows each of kFigureCases: a usage field, or a column of
// the plans table.
struct WindowPlace {
  std::optional<UsageField> field;
  int column = -1;
};

const WindowPlace kPlaces[] = {
    {UsageField::kRate},
    {UsageField::kMinutes},
    {UsageField::kShortShare},
    {UsageField::kShortSeconds},
    {UsageField::kOutOwnShare},
    {UsageField::kOutOtherShare},
    {UsageField::kOutLandlineShare},
    {UsageField::kInOwnShare},
    {UsageField::kInOtherShare},
    {UsageField::kInLandlineShare},
    {std::nullopt, kFeeColumn},
    {std::nullopt, kFirstPriceColumn},
    {std::nullopt, kFirstPriceColumn + 1},
    {std::nullopt, kFirstPriceColumn + 2},
    {std::nullopt, kFirstPriceColumn + 3},
    {std::nullopt, kFirstPriceColumn + 4},
    {std::nullopt, kFirstPriceColumn + 5},
};
static_assert(std::size(kPlaces) == std::size(kFigureCases));

// The figure with a comma for its point, as the window shows it.
std::string WithComma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

class FigureTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = plans::testing::EveryKeyText();
    const plans::ReadResult read = plans::ReadPlanText(base_);
    ASSERT_TRUE(read.ok());
    baseFile_ = read.file;
    editor_.reset(DocumentFromPlanFile(baseFile_));
  }

  // Types `text` where the window shows `place`.
  void Type(const WindowPlace& place, const std::string& text) {
    if (place.field) {
      editor_.setUsageText(*place.field, QString::fromStdString(text));
    } else {
      model_.setData(model_.index(0, place.column), QString::fromStdString(text));
    }
  }

  // What the window shows at `place`.
  QString Shown(const WindowPlace& place) const {
    if (place.field) return panel_.field(*place.field)->text();
    return model_.index(0, place.column).data().toString();
  }

  QString Problem(const WindowPlace& place) const {
    if (place.field) return panel_.field(*place.field)->toolTip();
    return model_.index(0, place.column).data(Qt::ToolTipRole).toString();
  }

  calc::testing::ScopedDecimalSeparator comma_{','};
  std::string base_;
  plans::PlanFile baseFile_;
  DocumentEditor editor_;
  ComparisonModel model_{&editor_};
  UsagePanel panel_{&editor_};
};

TEST_F(FigureTableTest, EveryFigureReachesTheDocumentTheCheckTheModelThePanelAndTheChart) {
  CostCurves curves;
  for (std::size_t i = 0; i < std::size(kFigureCases); ++i) {
    const FigureCase& c = kFigureCases[i];
    const WindowPlace& place = kPlaces[i];
    SCOPED_TRACE(std::string(c.header) + " " + std::string(c.key));
    SetUp();
    curves.update(editor_.check(), 10);
    const std::size_t pricings = curves.pricings();
    curves.update(editor_.check(), 10);
    ASSERT_EQ(curves.pricings(), pricings) << "the cache keeps the costs while nothing changes";

    // The same value in other digits, so that everything stays ready.
    const std::string changed = plans::testing::OtherDigits(c.text(baseFile_));
    const std::string typed = WithComma(changed);
    const plans::ReadResult read = plans::ReadPlanText(plans::testing::WithFigure(base_, c, changed));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(DocumentFromPlanFile(read.file), [&] {
      ComparisonDocument document = DocumentFromPlanFile(baseFile_);
      if (place.field) {
        document.Usage(*place.field) = typed;
      } else {
        (place.column == kFeeColumn
             ? document.plans[0].fee
             : document.plans[0].prices[static_cast<std::size_t>(place.column - kFirstPriceColumn)]) = typed;
      }
      return document;
    }()) << "the document from a file";

    Type(place, typed);
    EXPECT_EQ(Shown(place), QString::fromStdString(typed));
    const DocumentCheck& check = editor_.check();
    ASSERT_TRUE(check.complete());
    plans::PlanFile checked = check.file;
    EXPECT_EQ(c.text(checked), changed) << "the check";
    EXPECT_EQ(plans::WritePlanText(checked), plans::testing::WithFigure(base_, c, changed)) << "the writer";
    calc::TPlanInputs inputs = costs::PlanInputs(checked, checked.plans.at(0));
    EXPECT_EQ(c.input(inputs), typed) << "the pricing";
    curves.update(check, 10);
    // The chart prices at its own minutes: the usage's change none of its
    // costs, and typing them prices no plan again.
    if (place.field == UsageField::kMinutes) {
      EXPECT_EQ(curves.pricings(), pricings) << "the chart's cache";
    } else {
      EXPECT_GT(curves.pricings(), pricings) << "the chart's cache";
    }
    EXPECT_EQ(curves.ranges(), costs::CheapestByMinutes(checked, 10)) << "the chart";
  }
}

struct RangeCase {
  std::size_t figure;  // into kFigureCases
  const char* text;
  const char* problem;  // the tool tip; empty when none
};

TEST_F(FigureTableTest, AFigureOutsideItsRangeIsMarkedAndWaits) {
  // kFigureCases: 0 rate, 1 minutes, 2 short_share, 3 short_seconds,
  // 4-9 shares, 10 fee, 11-16 prices.
  const RangeCase cases[] = {
      {0, "0,0001", ""},
      {0, "0", "“0” must be more than 0."},
      {0, "-0", "“-0” must be more than 0."},
      {0, "-28,6", "“-28,6” must be more than 0."},
      {1, "0", ""},
      {1, "-0", ""},
      {1, "-0,0001", "“-0,0001” must be 0 or more."},
      {2, "100", ""},
      {2, "1e2", ""},
      {2, "100,0001", "“100,0001” must be from 0 to 100."},
      {2, "-0,0001", "“-0,0001” must be from 0 to 100."},
      {3, "60", ""},
      {3, "60,0001", "“60,0001” must be from 0 to 60."},
      {3, "120", "“120” must be from 0 to 60."},
      {3, "-6", "“-6” must be from 0 to 60."},
      {4, "4e1", ""},
      {4, "100,0001", "“100,0001” must be from 0 to 100."},
      {9, "-7", "“-7” must be from 0 to 100."},
      {10, "0", ""},
      {10, "-0", ""},
      {10, "-0,0001", "“-0,0001” must be 0 or more."},
      {16, "-1", "“-1” must be 0 or more."},
  };
  for (const RangeCase& c : cases) {
    const WindowPlace& place = kPlaces[c.figure];
    SCOPED_TRACE(std::string(kFigureCases[c.figure].key) + " = " + c.text);
    SetUp();
    Type(place, c.text);
    EXPECT_EQ(Problem(place), QString::fromUtf8(c.problem));
    const bool marked = *c.problem != '\0';
    EXPECT_EQ(editor_.check().complete(), !marked) << "Save waits";
    // A marked figure keeps its plan, or with the usage every plan, from
    // the ranking.
    EXPECT_EQ(model_.index(0, kRankColumn).data().toString().isEmpty() ||
                  model_.index(0, kRankColumn).data().toString() == QStringLiteral("—"),
              marked);
    if (!place.field) {
      EXPECT_EQ(model_.index(0, place.column).data(Qt::DecorationRole).isValid(), marked);
    }
  }
}

}  // namespace
}  // namespace compare
