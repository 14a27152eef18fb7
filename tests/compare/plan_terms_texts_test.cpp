// SPDX-License-Identifier: MIT
// A billed plan's billing and packages as the plans table shows them, in
// English and in Russian, and the same columns for a plan on the fixed
// formula.
#include "compare/model/plan_terms_texts.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

// A figure made from its text alone, with the other member left at its default. The text is what
// the tests expect to see again, digit for digit.
plans::Figure Whole(const char* text) { return {text, {}}; }

// The catalogue of `locale` for the test's span.
class ScopedCatalogue {
 public:
  // English needs no catalogue, since the texts in the source are English already.
  explicit ScopedCatalogue(bool russian) {
    if (russian) InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia));
  }
  // Runs for the English pass as well, where nothing was installed, so both passes leave the
  // application without translations.
  ~ScopedCatalogue() { compare::testing::RemoveTranslations(); }
};

TEST(PlanTermsTextsTest, BillingsInBothLanguages) {
  // Three pairs have words of their own: 60/60, 1/1 and 60/1. Other pairs are shown as their
  // figures, first step before next. A free limit of 0 adds nothing; above it the limit follows
  // after a comma, whether the steps are words or figures.
  const struct {
    const char *first, *next, *freeUnder, *english, *russian;
  } cases[] = {
      {"60", "60", "0", "per minute", "поминутно"},
      {"1", "1", "0", "per second", "посекундно"},
      {"60", "1", "0", "from the 61st second", "с 61-й секунды"},
      {"60", "6", "0", "60/6", "60/6"},
      {"1", "60", "0", "1/60", "1/60"},  // neither common billing read backwards
      {"60", "60", "3", "per minute, free under 3 s", "поминутно, до 3 с бесплатно"},
      {"30", "10", "60", "30/10, free under 60 s", "30/10, до 60 с бесплатно"},
  };
  for (const bool russian : {false, true}) {
    // Lives for one pass of the loop, so the Russian texts are gone before anything later asks for
    // English ones.
    const ScopedCatalogue catalogue(russian);
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.first << "/" << c.next << " free " << c.freeUnder << " ru " << russian);
      // The order is first step, next steps, free limit. Swapping the first two would go unnoticed
      // for 60/60 but not for 60/1 and 1/60.
      const plans::Billing billing{Whole(c.first), Whole(c.next), Whole(c.freeUnder), {}};
      EXPECT_EQ(PlanTermsTexts::Billing(billing), QString::fromUtf8(russian ? c.russian : c.english));
    }
  }
}

TEST(PlanTermsTextsTest, PackagesInBothLanguages) {
  using Covers = std::array<bool, calc::kCallDirections>;
  // The flags go by direction: out own, out other, out landline, then the same three for incoming
  // calls, so the last one alone means in landline.
  const plans::Package outgoing{Whole("600"), Covers{true, true, false, false, false, false}, true, {}};
  // Every direction is listed by name, without a shorter word for all of them, and the minutes are
  // shown as written, with no grouping of digits.
  const plans::Package everything{Whole("100000"), Covers{true, true, true, true, true, true}, false, {}};
  const plans::Package landline{Whole("1"), Covers{false, false, false, false, false, true}, false, {}};
  // No packages give an empty text. Several are joined by a plus sign in the order of the list and
  // not by size, as 1 before 600 shows, and carry-over closes the package it belongs to.
  const struct {
    std::vector<plans::Package> packages;
    const char *english, *russian;
  } cases[] = {
      {{}, "", ""},
      {{outgoing}, "600 min: out own, out other; carry-over", "600 мин: исх. свои, исх. другие; перенос"},
      {{everything},
       "100000 min: out own, out other, out landline, in own, in other, in landline",
       "100000 мин: исх. свои, исх. другие, исх. городские, вх. свои, вх. другие, вх. городские"},
      {{landline, outgoing},
       "1 min: in landline + 600 min: out own, out other; carry-over",
       "1 мин: вх. городские + 600 мин: исх. свои, исх. другие; перенос"},
  };
  for (const bool russian : {false, true}) {
    const ScopedCatalogue catalogue(russian);
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.english << " ru " << russian);
      EXPECT_EQ(PlanTermsTexts::Packages(c.packages), QString::fromUtf8(russian ? c.russian : c.english));
    }
  }
}

// A window with the billed plans opened but never shown: the tests read its model and use its
// editor directly, so nothing has to be drawn. As a member it is built before a test body runs,
// and so before any catalogue the test installs.
class PlanTermsColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString file = compare::testing::WrittenPlanFile(folder_, "plans.toml", testing::kBilledPlans);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(window_.openFile(file));
  }
  QVariant Data(int row, int column, int role = Qt::DisplayRole) {
    return window_.model()->index(row, column).data(role);
  }

  QTemporaryDir folder_;
  CompareWindow window_;
};

// Rows 0 and 1 are on the fixed formula; 2 is "Пакет 600", 3 "Посуточный".
TEST_F(PlanTermsColumnsTest, ShowTheTermsOfBilledPlansOnly) {
  // Watches the model for broken rules of the item model interface as long as it lives, and ends
  // the program at the first one instead of recording a failure.
  const QAbstractItemModelTester tester(window_.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(window_.model()->headerData(kBillingColumn, Qt::Horizontal).toString(), "Billing");
  EXPECT_EQ(window_.model()->headerData(kPackagesColumn, Qt::Horizontal).toString(), "Packages");

  // The column puts the fee period before the billing: a monthly fee, then 60/60 with 3 s free.
  EXPECT_EQ(Data(2, kBillingColumn).toString(), "per month; per minute, free under 3 s");
  EXPECT_EQ(Data(2, kPackagesColumn).toString(), "600 min: out own, out other; carry-over + 100 min: in landline");
  EXPECT_EQ(Data(3, kBillingColumn).toString(), "per day; from the 61st second");
  EXPECT_EQ(Data(3, kPackagesColumn).toString(), "");
  // An empty cell would leave a screen reader with nothing to say, so it gets the words of the
  // tooltip.
  EXPECT_EQ(Data(3, kPackagesColumn, Qt::AccessibleTextRole).toString(), Data(3, kPackagesColumn, Qt::ToolTipRole));
  EXPECT_EQ(Data(2, kFeeColumn).toString(), "510") << "the fee stays a figure to edit";
  EXPECT_EQ(Data(2, kFeeColumn, Qt::ToolTipRole).toString(), "510 roubles a month");
  EXPECT_EQ(Data(3, kFeeColumn, Qt::ToolTipRole).toString(), "9 roubles a day");

  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    for (const int column : {kBillingColumn, kPackagesColumn}) {
      // The cell stays empty while the tooltip and the accessible text give the reason, so an old
      // plan is not mistaken for a billed one without packages.
      EXPECT_EQ(Data(row, column).toString(), "");
      EXPECT_EQ(Data(row, column, Qt::ToolTipRole).toString(), "a plan on the fixed formula");
      EXPECT_EQ(Data(row, column, Qt::AccessibleTextRole).toString(), "a plan on the fixed formula");
    }
    // An invalid value means no tooltip at all, as the fee's period is explained for billed plans
    // alone.
    EXPECT_FALSE(Data(row, kFeeColumn, Qt::ToolTipRole).isValid()) << "an old plan's fee as it was";
    EXPECT_TRUE(Data(row, kPerSecondColumn, Qt::CheckStateRole).isValid());
  }
  // A billed plan has no per-second box, and says why.
  EXPECT_FALSE(Data(2, kPerSecondColumn, Qt::CheckStateRole).isValid());
  // The tooltip has to name the column where the counting of seconds is now found.
  EXPECT_TRUE(Data(2, kPerSecondColumn, Qt::ToolTipRole).toString().contains("Billing"));
}

// The catalogue comes after the window was built and the file opened in English, so the model
// cannot go on giving texts it made back then.
TEST_F(PlanTermsColumnsTest, ShowInRussianUnderARussianLocale) {
  const ScopedCatalogue catalogue(true);
  EXPECT_EQ(window_.model()->headerData(kBillingColumn, Qt::Horizontal).toString(), "Тарификация");
  EXPECT_EQ(window_.model()->headerData(kPackagesColumn, Qt::Horizontal).toString(), "Пакеты");
  EXPECT_EQ(Data(2, kBillingColumn).toString(), "в месяц; поминутно, до 3 с бесплатно");
  EXPECT_EQ(Data(2, kPackagesColumn).toString(), "600 мин: исх. свои, исх. другие; перенос + 100 мин: вх. городские");
  EXPECT_EQ(Data(2, kFeeColumn, Qt::ToolTipRole).toString(), "510 р. в месяц");
  EXPECT_EQ(Data(3, kFeeColumn, Qt::ToolTipRole).toString(), "9 р. в день");
  EXPECT_EQ(Data(0, kBillingColumn, Qt::ToolTipRole).toString(), "тариф по старой формуле");
}

TEST_F(PlanTermsColumnsTest, AreNotEditedInTheTable) {
  DocumentEditor& editor = *window_.editor();
  // A full copy, as the editor's document changes under a reference.
  const ComparisonDocument before = editor.document();
  for (const int column : {kBillingColumn, kPackagesColumn}) {
    EXPECT_FALSE(window_.model()->flags(window_.model()->index(2, column)) & Qt::ItemIsEditable);
    // The flag only keeps a view from opening an editor; setData can be called regardless, so it
    // has to refuse on its own.
    EXPECT_FALSE(window_.model()->setData(window_.model()->index(2, column), "1/1"));
  }
  // Not a billing as the column shows one, not even its fee period: no
  // terms at all (terms_cells.h).
  EXPECT_FALSE(editor.pasteCells(2, kBillingColumn, QStringLiteral("1/1\tx")));
  // A refused paste leaves no part behind: the whole document is compared, not just the two
  // columns.
  EXPECT_EQ(editor.document(), before);
  // A whole copied row goes into the plan's own figures; its terms stay.
  const QString row = QStringLiteral("Пакет 700\t520\tno\t1\t2\t3\t4\t5\t6\tper second\t\t4\t1\t2\t3");
  // The cells are the name, the fee, the per-second answer, six prices, then the billing, the
  // packages and the rest. The paste succeeds although the billing cell says "per second" and the
  // packages cell is empty.
  ASSERT_TRUE(editor.pasteCells(2, kNameColumn, row));
  // The sixth price, taken from the ninth cell, shows that the figures landed in their own
  // columns.
  EXPECT_EQ(Data(2, kFirstPriceColumn + 5).toString(), "6");
  EXPECT_EQ(Data(2, kBillingColumn).toString(), "per month; per minute, free under 3 s");
  // The stored terms are compared as well, since two different billings could read alike in the
  // table.
  EXPECT_EQ(editor.document().plans[2].billing, before.plans[2].billing);
  EXPECT_EQ(editor.document().plans[2].packages, before.plans[2].packages);
}

}  // namespace
}  // namespace compare
