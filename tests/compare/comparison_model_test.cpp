// SPDX-License-Identifier: MIT
// The comparison's model over its editor: ranking on every edit, bad cells,
// the shares' sum, paste, and undo of every kind of edit, with Qt's model
// tester watching every signal.
#include "compare/model/comparison_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QUndoStack>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/editing/paste_block.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "tests/compare/compare_fixture.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

using compare::UsageField;

// Holds one editor, the model over it and Qt's tester over the model, in that order. Members are
// built top to bottom and destroyed in reverse, so the model and the tester never outlive what
// they point to; a new member that the model depends on belongs above it. Table-driven tests call
// SetUp() again for each case instead of building a new fixture, so the model and its tester live
// through each reload.
class ComparisonModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plans::ReadResult read = plans::ReadPlanText(compare::testing::kTwoPlans.toStdString());
    ASSERT_TRUE(read.ok());
    // The model is already attached when this runs, so it has to follow a reset of the whole
    // document as well as single edits. The reset also starts a fresh undo history: later tests
    // expect a count of exactly one step right after it.
    editor_.reset(compare::DocumentFromPlanFile(read.file));
  }

  // An invalid QVariant turns into an empty string, so a result of "" means either no data for the
  // role or an empty text.
  QString Cell(int row, int column, int role = Qt::DisplayRole) const {
    return model_.index(row, column).data(role).toString();
  }
  // The sign of a highlight is that the amount cell has a background at all; its colour is not
  // looked at, so the tests don't depend on a palette.
  bool Highlighted(int row) const {
    return model_.index(row, compare::kAmountColumn).data(Qt::BackgroundRole).isValid();
  }
  // Goes through setData with the default edit role, as a view's delegate would, rather than
  // calling the editor directly. The result is dropped; callers look at the cells or the undo
  // stack instead.
  void Type(int row, int column, const QString& text) { model_.setData(model_.index(row, column), text); }

  // Makes the comma the decimal separator for the life of the fixture. The texts typed and
  // expected below, such as "0,14" and "6,018", rely on it, and it stands first so that it is in
  // force before the editor and the model are built.
  calc::testing::ScopedDecimalSeparator comma_{','};
  DocumentEditor editor_;
  ComparisonModel model_{&editor_};
  // Fails the test at the first signal or answer that breaks the rules of
  // QAbstractItemModel.
  QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ComparisonModelTest, EditingAPriceReranksAndMovesTheHighlight) {
  EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(0, compare::kAmountColumn), "6,018");
  // The same cost in roubles: 6,018 × 28,6 = 172,1148.
  EXPECT_EQ(Cell(0, compare::kRoublesColumn), "172,1148");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "2");
  // The distance to the cheapest plan: 8,5904 − 6,018 = 2,5724. The cheapest plan itself shows 0,
  // as row 1 does after the edit.
  EXPECT_EQ(Cell(1, compare::kDifferenceColumn), "2,5724");
  EXPECT_TRUE(Highlighted(0));
  EXPECT_FALSE(Highlighted(1));

  // 40 of 100 minutes to one's own mobiles at 0,1 $ more: 4 $ more, before the 18 %.
  Type(0, compare::kFirstPriceColumn, QStringLiteral("0,14"));
  // Rows stay where they are when the ranking changes; only the rank, the cost cells and the
  // highlight are recomputed. The plan edited is still row 0, now second.
  EXPECT_EQ(Cell(0, compare::kRankColumn), "2");
  // The 4 $ become 4,72 $ with the 18 %, and 6,018 + 4,72 = 10,738, which is more than the other
  // plan's 8,5904.
  EXPECT_EQ(Cell(0, compare::kAmountColumn), "10,738");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(1, compare::kDifferenceColumn), "0");
  EXPECT_FALSE(Highlighted(0));
  EXPECT_TRUE(Highlighted(1));
}

// A bad cell takes only its own plan out of the ranking. The text stays as typed, so the user can
// correct it, and the other plan is ranked as if it were alone.
TEST_F(ComparisonModelTest, ABadCellKeepsItsTextAndMessageWhileTheOthersRank) {
  struct Case {
    const char* name;
    int column;
    QString text;
    QString messagePart;
  };
  // The first three texts do not read as numbers under the comma separator: a letter o among the
  // digits, a point used for grouping, nothing at all. The last one, 1e20, does read as a number
  // but is too large for money, so it gets a different message.
  const Case cases[] = {
      {"letters in a price", compare::kFirstPriceColumn, QStringLiteral("0,o4"), QStringLiteral("is not a number")},
      {"a point beside a comma separator", compare::kFeeColumn, QStringLiteral("1.000,5"),
       QStringLiteral("is not a number")},
      {"an empty fee", compare::kFeeColumn, QString(), QStringLiteral("is not a number")},
      {"beyond the money range", compare::kFeeColumn, QStringLiteral("1e20"), QStringLiteral("outside the range")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloads the two plans so that a bad cell from the case before cannot keep row 0 unranked.
    SetUp();
    Type(0, c.column, c.text);
    EXPECT_EQ(Cell(0, c.column), c.text);
    const QString tip = Cell(0, c.column, Qt::ToolTipRole);
    EXPECT_TRUE(tip.contains(c.messagePart)) << tip.toStdString();
    // The message must reach a screen reader too, word for word, and not only someone who hovers
    // over the cell.
    EXPECT_EQ(Cell(0, c.column, Qt::AccessibleDescriptionRole), tip);
    EXPECT_TRUE(model_.index(0, c.column).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(Cell(0, compare::kRankColumn), "—");
    EXPECT_TRUE(Cell(0, compare::kRankColumn, Qt::ToolTipRole).startsWith("Not priced"));
    EXPECT_EQ(Cell(0, compare::kAmountColumn), "");
    // Without a rival the second plan moves up from 2 to 1, while its own cost stays 8,5904.
    EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
    EXPECT_EQ(Cell(1, compare::kAmountColumn), "8,5904");
    EXPECT_TRUE(Highlighted(1));
  }
}

// Of two equal names the later row is the one marked, and the earlier one counts as good. Problems
// are worked out anew on each edit: emptying the name in row 0 clears the mark in row 1, because
// its name is then unique.
TEST_F(ComparisonModelTest, NamesMustBeThereAndDiffer) {
  Type(1, compare::kNameColumn, QStringLiteral("Простой"));
  EXPECT_TRUE(Cell(1, compare::kNameColumn, Qt::ToolTipRole).contains("same name"));
  EXPECT_EQ(Cell(0, compare::kNameColumn, Qt::ToolTipRole), "Простой") << "a good name's tooltip is the name";
  Type(0, compare::kNameColumn, QString());
  EXPECT_TRUE(Cell(0, compare::kNameColumn, Qt::ToolTipRole).contains("needs a name"));
  EXPECT_EQ(Cell(1, compare::kNameColumn, Qt::ToolTipRole), "Простой");
  // One unnamed plan is enough to keep the whole document from being complete, even though the
  // other name is good again.
  EXPECT_FALSE(editor_.check().complete());
}

TEST_F(ComparisonModelTest, SharesThatDoNotAddUpTo100StopTheRanking) {
  editor_.setUsageText(UsageField::kOutOwnShare, QStringLiteral("39,5"));
  ASSERT_TRUE(editor_.check().sharesTotal.has_value());
  // The total is kept as an integer in which 1'000'000 is 100 %, so 99,5 % is 995'000. Lowering
  // this share from 40 to 39,5 leaves the sum half a percent short.
  EXPECT_EQ(*editor_.check().sharesTotal, 995'000);
  // The shares belong to the usage that both plans are priced for, so a wrong sum unranks both
  // rows, unlike a bad cell, which affects one.
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(row, compare::kRankColumn), "—");
    EXPECT_EQ(Cell(row, compare::kAmountColumn), "");
    EXPECT_FALSE(Highlighted(row));
  }
  // Raising another share by the same half, from 15 to 15,5, brings the sum back to 100, and the
  // ranking returns by itself.
  editor_.setUsageText(UsageField::kOutOtherShare, QStringLiteral("15,5"));
  EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
}

// Every unranked row says why, in its rank and cost cells alike, whether
// nothing is ranked or only this plan is not.
TEST_F(ComparisonModelTest, AnUnrankedRowSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> edit;
    QString reason;
  };
  // The wording separates three situations. "Not ranked" means the usage itself is unusable; "Not
  // priced" with a quoted figure means a number was read but the cost cannot be held; "Not priced:
  // a figure of this plan is marked" points to a bad cell in the row. The quoted figure appears as
  // it was typed, for example 1e30.
  const Case cases[] = {
      {"minutes that are no number", [this] { editor_.setUsageText(UsageField::kMinutes, QStringLiteral("сто")); },
       QStringLiteral("Not ranked: a figure of the usage is marked.")},
      {"shares of 95", [this] { editor_.setUsageText(UsageField::kInOwnShare, QStringLiteral("20")); },
       QStringLiteral("Not ranked: the shares of talk time do not add up to 100.")},
      {"minutes beyond the amounts", [this] { editor_.setUsageText(UsageField::kMinutes, QStringLiteral("1e30")); },
       QStringLiteral("Not priced: the figure “Minutes per month”, 1e30, lies outside the range of amounts.")},
      {"a fee beyond the amounts", [this] { Type(0, compare::kFeeColumn, QStringLiteral("100000000000000000,5")); },
       QStringLiteral("Not priced: the figure “Monthly fee in conventional units”, 100000000000000000,5, lies outside "
                      "the range of amounts.")},
      {"a price that is no number", [this] { Type(0, compare::kFeeColumn, QStringLiteral("x")); },
       QStringLiteral("Not priced: a figure of this plan is marked.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.edit();
    EXPECT_EQ(Cell(0, compare::kRankColumn), "—");
    // Relies on the rank and cost columns being the last ones, side by side from kRankColumn up to
    // kPlanColumns. An editable column added after the rank would be caught up in this loop.
    for (int column = compare::kRankColumn; column < compare::kPlanColumns; ++column) {
      // (A tooltip breaks a long reason into lines at its spaces.)
      EXPECT_EQ(Cell(0, column, Qt::ToolTipRole).replace('\n', ' '), c.reason) << column;
      EXPECT_EQ(Cell(0, column, Qt::AccessibleDescriptionRole), c.reason) << column;
      EXPECT_EQ(Cell(0, column, Qt::AccessibleTextRole), "not ranked") << column;
      if (column != compare::kRankColumn) {
        EXPECT_EQ(Cell(0, column), "") << column;
      }
    }
  }
}

// Cells with tabs, line ends and quotes are quoted as spreadsheets quote
// them, and read back cell for cell; quotes that make no cell are text.
TEST(PasteBlock, ACopiedBlockReadsBackCellForCell) {
  const QList<QStringList> cells = {
      {QStringLiteral("Простой"), QStringLiteral("a\tb"), QStringLiteral("two\nlines"), QString()},
      {QStringLiteral("\"Big\" plan"), QStringLiteral("say \"hi\""), QStringLiteral("0,5"), QStringLiteral("yes")},
  };
  // Only a tab, a line end or a quote at the very start makes a cell need quoting, and then its
  // inner quotes are doubled. So "Big" plan is wrapped, while say "hi" goes out as it is. An empty
  // last cell leaves just its tab, and each row ends with a line feed.
  const QString block = JoinCopyBlock(cells);
  EXPECT_EQ(block, QStringLiteral("Простой\t\"a\tb\"\t\"two\nlines\"\t\n"
                                  "\"\"\"Big\"\" plan\"\tsay \"hi\"\t0,5\tyes\n"));
  EXPECT_EQ(SplitPasteBlock(block), cells);
  // An opening quote counts only if a closing one ends the cell. After "Big" more text follows,
  // and in "x"" the doubled quote is an escaped one with nothing closing it, so both stay literal.
  // Spaces around 1 are trimmed, \r\n ends a row, and the final line end adds no empty row.
  EXPECT_EQ(SplitPasteBlock(QStringLiteral("\"Big\" plan\t 1 \r\n\"x\"\"\r\n")),
            (QList<QStringList>{{QStringLiteral("\"Big\" plan"), QStringLiteral("1")}, {QStringLiteral("\"x\"\"")}}));
}

// "Посекундно" is neither yes nor no: it stays in its cell, marked as a bad
// figure is, and the plan waits until the box is set.
TEST_F(ComparisonModelTest, APastedPerSecondWordThatMeansNeitherIsMarked) {
  ASSERT_TRUE(editor_.pasteCells(1, compare::kPerSecondColumn, QStringLiteral("Посекундно")));
  EXPECT_EQ(Cell(1, compare::kPerSecondColumn), "Посекундно");
  // The box was checked before the paste; with a word that means neither, it shows as unchecked.
  EXPECT_EQ(model_.index(1, compare::kPerSecondColumn).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  const QString tip = Cell(1, compare::kPerSecondColumn, Qt::ToolTipRole);
  EXPECT_TRUE(tip.startsWith("“Посекундно” is neither yes nor no")) << tip.toStdString();
  EXPECT_TRUE(model_.index(1, compare::kPerSecondColumn).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(Cell(1, compare::kRankColumn), "—");
  EXPECT_FALSE(editor_.check().complete()) << "no plan file to save";

  // The box already shows unchecked, yet this must count as an edit: it replaces the unclear word
  // with a definite no. An early return on an equal check state would leave the plan unranked.
  model_.setData(model_.index(1, compare::kPerSecondColumn), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(Cell(1, compare::kPerSecondColumn), "");
  EXPECT_EQ(Cell(1, compare::kPerSecondColumn, Qt::ToolTipRole), "");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "2") << "ranked again";
  // Two steps are on the stack, the paste and the click. The first undo brings back the word, the
  // second the checked box from before the paste.
  editor_.undoStack()->undo();
  EXPECT_EQ(Cell(1, compare::kPerSecondColumn), "Посекундно");
  editor_.undoStack()->undo();
  EXPECT_EQ(Cell(1, compare::kPerSecondColumn), "");
  EXPECT_EQ(model_.index(1, compare::kPerSecondColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(Cell(1, compare::kRankColumn), "2");
}

// The nine editable cells run name, fee, per second and six prices. The first line is short, so
// the prices it does not reach keep their values; the second has a tenth cell, "extra", that has
// no column to go to and is dropped.
TEST_F(ComparisonModelTest, APastedBlockFillsCellsAndAddsPlans) {
  // From the second plan's name on: two lines, the second one new, the
  // third cell of the first line a word for per second.
  const QString block = QStringLiteral(
      "Ночной\t1,5\t1\t0\t0,1\n"
      "Дневной\t2\tno\t0,2\t0,2\t0,2\t0\t0\t0\textra\r\n");
  ASSERT_TRUE(editor_.pasteCells(1, compare::kNameColumn, block));
  ASSERT_EQ(model_.rowCount(), 3);
  // This and the reference below point into the editor's document, so they are read before the
  // undo further down changes it.
  const compare::PlanRow& night = editor_.document().plans[1];
  EXPECT_EQ(night.name, "Ночной");
  EXPECT_EQ(night.fee, "1,5");
  EXPECT_TRUE(night.perSecond);
  EXPECT_EQ(night.prices[0], "0");
  EXPECT_EQ(night.prices[1], "0,1");
  EXPECT_EQ(night.prices[2], "0,1");  // beyond the block: as it was
  const compare::PlanRow& day = editor_.document().plans[2];
  EXPECT_EQ(day.name, "Дневной");
  EXPECT_FALSE(day.perSecond);
  EXPECT_EQ(day.prices[5], "0");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(2, compare::kRankColumn), "3");

  // Cells overwritten and the plan added form a single step, so one undo takes back both.
  editor_.undoStack()->undo();
  EXPECT_EQ(model_.rowCount(), 2);
  EXPECT_EQ(editor_.document().plans[1].name, "Безлимит");
}

// Only the undo steps change the document: the editor hands it out
// read-only, and the changes the steps make are private to it. A caller
// that could reach one of them would compile these checks to true.
// clang-format 14 breaks a disjunction of requires-expressions apart.
// clang-format off
template <typename Editor>
concept ChangesTheDocumentPastTheSteps =
    !std::is_const_v<std::remove_reference_t<decltype(std::declval<Editor&>().document())>> ||
    requires(Editor& e, const std::string& text) { e.applyCellText(0, 0, text); } ||
    requires(Editor& e) { e.applyPerSecond(0, true); } ||
    requires(Editor& e) { e.applyUsage(e.document().usage); } ||
    requires(Editor& e, const std::vector<PlanRow>& plans) { e.insertPlanRows(0, plans); } ||
    requires(Editor& e) { e.removePlanRows(0, 1); } ||
    requires(Editor& e) { e.movePlanRow(0, 1); } ||
    requires(Editor& e, const std::vector<PlanRow>& plans) { e.replacePlanRows(0, plans); };
// clang-format on
static_assert(!ChangesTheDocumentPastTheSteps<DocumentEditor>);

// The document as a plan file: what Save would write.
std::string Written(const DocumentEditor& editor) {
  // A non-fatal check, because gtest's ASSERT macros work only in functions that return void.
  EXPECT_TRUE(editor.check().complete());
  return plans::WritePlanText(editor.check().file);
}

// Every edit the editor offers, through the model where the views make it,
// is one step; undone, the document is the one before to the byte, and
// redone the one after.
TEST_F(ComparisonModelTest, EveryKindOfEditIsOneStepUndoneAndRedone) {
  struct Case {
    const char* name;
    std::function<void()> edit;
  };
  // Each entry has to change the freshly loaded document. The per-second entries therefore differ
  // by row: the first plan starts unchecked and gets checked, the second starts checked and gets
  // cleared. A new kind of edit in the editor should get an entry here.
  const Case cases[] = {
      {"typing in a cell",
       [this] {
         // Three changes, one per key press, that must merge into one step. "0," is a half-typed
         // number and must neither be rejected nor break the merge.
         for (const char* text : {"0", "0,", "0,5"}) Type(1, compare::kFeeColumn, text);
       }},
      {"a cell's text", [this] { editor_.setCellText(0, compare::kNameColumn, "Новый"); }},
      {"per-second box",
       [this] { model_.setData(model_.index(0, compare::kPerSecondColumn), Qt::Checked, Qt::CheckStateRole); }},
      {"per second", [this] { editor_.setPerSecond(1, false); }},
      {"typing in a usage field",
       [this] {
         for (const char* text : {"1", "12", "120"}) editor_.setUsageText(UsageField::kMinutes, text);
       }},
      {"all the usage",
       [this] {
         compare::UsageTexts usage = editor_.document().usageTexts();
         usage.fields[static_cast<std::size_t>(UsageField::kMinutes)] = "250";
         // The two shares move in opposite directions, 40 to 30 and 25 to 35, so the sum stays
         // 100.
         usage.fields[static_cast<std::size_t>(UsageField::kOutOwnShare)] = "30";
         usage.fields[static_cast<std::size_t>(UsageField::kInOwnShare)] = "35";
         usage.longSeconds = "184.5";
         editor_.replaceUsage(usage, QStringLiteral("Import usage"));
       }},
      {"adding a plan", [this] { editor_.addPlan(1); }},
      {"duplicating a plan", [this] { editor_.duplicatePlan(0); }},
      {"removing two plans",
       [this] {
         // Takes out all the plans at once, so undo has to rebuild the rows from an empty table in
         // their old order.
         editor_.removePlans({1, 0});
       }},
      {"moving a plan down", [this] { editor_.movePlan(0, 1); }},
      {"moving a plan up", [this] { editor_.movePlan(1, 0); }},
      {"pasting", [this] { editor_.pasteCells(0, compare::kFeeColumn, "7\tyes\n8\tyes\n9\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // A copy, since the edit changes the editor's own document.
    const ComparisonDocument before = editor_.document();
    const std::string beforeFile = Written(editor_);
    c.edit();
    const ComparisonDocument after = editor_.document();
    // Without this, an edit that did nothing would pass the comparisons after undo and redo.
    ASSERT_NE(after, before);
    EXPECT_EQ(editor_.undoStack()->count(), 1) << "one step";
    EXPECT_FALSE(editor_.undoStack()->isClean());
    editor_.undoStack()->undo();
    EXPECT_EQ(editor_.document(), before);
    EXPECT_EQ(Written(editor_), beforeFile);
    // The freshly loaded state counts as clean, so undoing back to it must clear the modified
    // state again.
    EXPECT_TRUE(editor_.undoStack()->isClean());
    EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
    editor_.undoStack()->redo();
    EXPECT_EQ(editor_.document(), after);
  }
}

// An edit that changes nothing, or names a cell that is not there, is no
// step.
TEST_F(ComparisonModelTest, AnEditThatChangesNothingIsNoStep) {
  // The calls fail for different reasons: the fee is already "0", there is no row 2, and the rank
  // is computed, not typed. The later ones repeat values the loaded plans and usage already hold.
  EXPECT_FALSE(editor_.setCellText(0, compare::kFeeColumn, "0"));
  EXPECT_FALSE(editor_.setCellText(2, compare::kFeeColumn, "1"));
  EXPECT_FALSE(editor_.setCellText(0, compare::kRankColumn, "1"));
  EXPECT_FALSE(editor_.setPerSecond(1, true));
  EXPECT_FALSE(editor_.setUsageText(UsageField::kMinutes, "100"));
  EXPECT_FALSE(editor_.replaceUsage(editor_.document().usageTexts(), QStringLiteral("Import usage")));
  EXPECT_FALSE(editor_.pasteCells(0, compare::kNameColumn, "Простой"));
  // The last three calls name rows outside 0 and 1, and their effect is judged by the empty undo
  // stack alone.
  editor_.movePlan(0, 2);
  editor_.removePlans({2});
  editor_.duplicatePlan(-1);
  EXPECT_EQ(editor_.undoStack()->count(), 0);
}

// Typing merges into one step only while it stays in one cell or field.
TEST_F(ComparisonModelTest, TypingMergesWithinOneCellOnly) {
  struct Edit {
    int row;     // -1: a usage field
    int column;  // or the usage field
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Edit> edits;
    int steps;
  };
  const int fee = compare::kFeeColumn;
  const int price = compare::kFirstPriceColumn;
  const int minutes = static_cast<int>(UsageField::kMinutes);
  const int shortShare = static_cast<int>(UsageField::kShortShare);
  // QUndoStack offers a new command only to the one on top for merging. That is why returning to
  // the first cell after visiting another gives three steps, not two: the earlier fee step is no
  // longer on top.
  const Case cases[] = {
      {"three keys in one cell", {{0, fee, "1"}, {0, fee, "12"}, {0, fee, "12,5"}}, 1},
      {"two cells of one plan", {{0, fee, "1"}, {0, price, "0,2"}}, 2},
      {"one column of two plans", {{0, fee, "1"}, {1, fee, "2"}}, 2},
      {"a cell, another, the first again", {{0, fee, "1"}, {0, price, "0,2"}, {0, fee, "12"}}, 3},
      {"three keys in one usage field", {{-1, minutes, "1"}, {-1, minutes, "12"}, {-1, minutes, "120"}}, 1},
      {"two usage fields", {{-1, minutes, "120"}, {-1, shortShare, "5"}}, 2},
      {"a cell, then a usage field", {{0, fee, "1"}, {-1, minutes, "120"}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const ComparisonDocument before = editor_.document();
    for (const Edit& e : c.edits) {
      if (e.row < 0) {
        editor_.setUsageText(static_cast<UsageField>(e.column), e.text);
      } else {
        Type(e.row, e.column, e.text);
      }
    }
    EXPECT_EQ(editor_.undoStack()->count(), c.steps);
    // Undoing exactly as many steps as expected must lead back to the loaded document, which shows
    // that a merged step keeps the text from before its first key.
    for (int i = 0; i < c.steps; ++i) editor_.undoStack()->undo();
    EXPECT_EQ(editor_.document(), before);
  }
}

TEST_F(ComparisonModelTest, MovedPlansKeepTheirFiguresAndNames) {
  editor_.movePlan(0, 1);
  EXPECT_EQ(editor_.document().plans[0].name, "Безлимит");
  EXPECT_EQ(editor_.document().plans[1].name, "Простой");
  // The rank and the highlight follow the plan to its new row instead of staying with the row
  // number.
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_TRUE(Highlighted(1));
}

TEST_F(ComparisonModelTest, NewAndDuplicatedPlansGetUnusedNames) {
  // A copy goes in right below its original. The second copy therefore lands above the first, and
  // since "Простой (2)" is taken by then, it becomes "Простой (3)".
  editor_.duplicatePlan(0);
  editor_.duplicatePlan(0);
  editor_.addPlan(0);
  // Takes the name the next new plan would get. With five plans present the sixth would be "Plan
  // 6", so the second addPlan(0) has to fall back to "Plan 6 (2)".
  Type(0, compare::kNameColumn, QStringLiteral("Plan 6"));
  editor_.addPlan(0);
  QStringList names;
  for (const compare::PlanRow& plan : editor_.document().plans) names.append(QString::fromStdString(plan.name));
  EXPECT_EQ(names, (QStringList{"Plan 6 (2)", "Plan 6", "Простой", "Простой (3)", "Простой (2)", "Безлимит"}));
}

}  // namespace
}  // namespace compare
