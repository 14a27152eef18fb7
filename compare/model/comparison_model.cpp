// SPDX-License-Identifier: MIT
#include "compare/model/comparison_model.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <algorithm>

#include "calc/money.h"
#include "compare/document/figure_places.h"
#include "compare/document/plan_cells.h"
#include "compare/editing/document_editor.h"
#include "compare/model/figure_titles.h"
#include "compare/model/long_texts.h"
#include "compare/model/plan_terms_texts.h"
#include "compare/model/problem_texts.h"

namespace compare {
namespace {

// Presents the editor's document to Qt's views as a table with one row for each plan. The model
// holds no copy of the plans: it answers from the editor's document, check and results, which must
// each have an entry for every row. Edits go to the editor through setData, and the editor's
// signals come back as the model's begin and end calls or as dataChanged. cellText and cellProblem
// supply what data turns into tips, marks and texts for screen readers.
const QColor kProblemBackground(255, 214, 214);
const QColor kCheapestBackground(206, 242, 206);

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Qt wants each begin call before the rows change and its end call after, so the editor must emit
// every pair of signals around the change itself. The model reads through the editor pointer
// without testing it, so the editor has to outlive it.
ComparisonModel::ComparisonModel(DocumentEditor* editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {
  connect(editor_, &DocumentEditor::aboutToReset, this, &ComparisonModel::beginResetModel);
  connect(editor_, &DocumentEditor::documentReset, this, &ComparisonModel::endResetModel);
  // Qt takes the last row, not a count: 2 plans put in at row 3 are the rows 3 to 4.
  connect(editor_, &DocumentEditor::plansAboutToBeInserted, this,
          [this](int row, int count) { beginInsertRows({}, row, row + count - 1); });
  connect(editor_, &DocumentEditor::plansInserted, this, &ComparisonModel::endInsertRows);
  connect(editor_, &DocumentEditor::plansAboutToBeRemoved, this,
          [this](int row, int count) { beginRemoveRows({}, row, row + count - 1); });
  connect(editor_, &DocumentEditor::plansRemoved, this, &ComparisonModel::endRemoveRows);
  // Qt counts the destination before the move: one past `to` when moving down.
  connect(editor_, &DocumentEditor::planAboutToBeMoved, this,
          [this](int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); });
  connect(editor_, &DocumentEditor::planMoved, this, &ComparisonModel::endMoveRows);
  connect(editor_, &DocumentEditor::cellChanged, this, &ComparisonModel::announceCell);
  connect(editor_, &DocumentEditor::rowsChanged, this, &ComparisonModel::announceRows);
}

// A table's cells have no children, so a view that asks below a valid index gets 0 rows, and
// likewise 0 columns.
int ComparisonModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : editor_->planCount(); }

int ComparisonModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kPlanColumns; }

// The row is not checked, so it must lie below planCount. The reference leads into the editor's
// document and should not be kept across an edit.
const PlanRow& ComparisonModel::plan(int row) const { return editor_->document().plans[static_cast<std::size_t>(row)]; }

QString ComparisonModel::billedPerSecond() {
  return tr("A billed plan bills its calls by its own steps: see Billing.");
}

// The order of the tests matters: what the plan itself holds is answered first, so it shows even
// when the plan has no price. Only the result columns get as far as the test of the rank.
QString ComparisonModel::cellText(int row, int column) const {
  const PlanRow& plan = editor_->document().plans[static_cast<std::size_t>(row)];
  const RowResult& result = editor_->results()[static_cast<std::size_t>(row)];
  if (IsTextColumn(column)) return Text(CellOf(plan, column));
  if (column == kPerSecondColumn) return Text(plan.perSecondWord);
  if (column == kBillingColumn) {
    // Pasted text goes before the plan's terms, so that the user sees what was pasted. billing is
    // dereferenced only for a billed plan; for another the cell is empty.
    if (!plan.pastedBilling.empty()) return Text(plan.pastedBilling);
    return plan.billed() ? PlanTermsTexts::Terms(plan.feePeriod, *plan.billing) : QString();
  }
  if (column == kPackagesColumn) {
    return plan.pastedPackages.empty() ? PlanTermsTexts::Packages(plan.packages) : Text(plan.pastedPackages);
  }
  // A plan without a rank has no amounts to show: its rank cell gets a dash and the other result
  // cells stay empty. accessibleText counts on this when it words such cells.
  if (!result.ranked()) return column == kRankColumn ? tr("—") : QString();
  switch (column) {
    case kRankColumn: return QString::number(result.rank);
    case kAmountColumn: return Text(calc::MoneyToText(result.amount));
    case kRoublesColumn: return Text(calc::MoneyToText(result.roubles));
    default: return Text(calc::MoneyToText(result.difference));
  }
}

// What is wrong with a cell, empty when nothing is. For a result column it is the reason why the
// plan has no rank; data gives that as a tip and a description but puts no mark on the cell.
QString ComparisonModel::cellProblem(int row, int column) const {
  if (IsTermsColumn(column)) {
    return ProblemTexts::TermsProblem(plan(row), editor_->check().terms[static_cast<std::size_t>(row)], column);
  }
  if (IsResultColumn(column)) return resultProblem(row);
  const CellProblem problem = editor_->check().rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  return ProblemTexts::CellProblem(problem, cellText(row, column), FigureOfColumn(column));
}

// The reasons go from the widest to the narrowest: usage that is not ready keeps every plan from
// being ranked, then comes an error in pricing this plan, and a marked figure of its own is what
// remains.
QString ComparisonModel::resultProblem(int row) const {
  const RowResult& result = editor_->results()[static_cast<std::size_t>(row)];
  if (result.ranked()) return {};
  const DocumentCheck& check = editor_->check();
  // Nothing is ranked: the same reason on every row.
  if (!check.usageReady()) {
    // If no figure of the usage has a problem that counts here, the sum of the shares is left as
    // the reason.
    const bool marked =
        std::any_of(check.usage.begin(), check.usage.end(), [](CellProblem problem) { return !FileMayHold(problem); });
    return marked ? tr("Not ranked: a figure of the usage is marked.")
                  : tr("Not ranked: the shares of talk time do not add up to 100.");
  }
  if (result.error.kind != plans::DiagnosticKind::kNone) {
    return tr("Not priced: %1.").arg(ProblemTexts::PricingProblem(result.error));
  }
  return tr("Not priced: a figure of this plan is marked.");
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const int row = index.row();
  const int column = index.column();
  const bool cheapest = editor_->results()[static_cast<std::size_t>(row)].cheapest;
  const PlanRow& plan = editor_->document().plans[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
    // The cell's editor starts from the same text that the cell shows.
    case Qt::EditRole: return cellText(row, column);
    case Qt::AccessibleTextRole: return accessibleText(row, column);
    case Qt::CheckStateRole:
      // An empty value means no box at all, which is not the same as one without a tick. flags
      // keeps to the same rule and makes the cell of a billed plan not checkable.
      if (column != kPerSecondColumn || plan.billed()) return {};
      return plan.perSecond ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole: {
      // The first text that is not empty wins: the problem, then the cell's full text, then an
      // explanation. The Billing cell of a plan that is not billed, with nothing pasted, has
      // neither of the first two and so explains the fixed formula.
      QString tip = cellProblem(row, column);
      // The name or terms in full, where the column is too narrow for them.
      if (tip.isEmpty() && (column == kNameColumn || IsTermsColumn(column))) tip = cellText(row, column);
      if (tip.isEmpty()) tip = termsTip(plan, column);
      return tip.isEmpty() ? QVariant() : QVariant(ToolTipText(tip));
    }
    case Qt::AccessibleDescriptionRole: {
      const QString problem = cellProblem(row, column);
      if (!problem.isEmpty()) return problem;
      // What the highlight shows, for a screen reader.
      return cheapest ? QVariant(tr("The cheapest plan")) : QVariant();
    }
    case Qt::DecorationRole:
      // Result cells get no warning icon, because what has to be mended lies in another cell.
      if (!IsResultColumn(column) && !cellProblem(row, column).isEmpty()) {
        return QIcon(QStringLiteral(":/compare/warning.svg"));
      }
      return {};
    case Qt::BackgroundRole:
      // The problem's colour is tested first, so a marked cell keeps it even in the row of the
      // cheapest plan.
      if (!IsResultColumn(column) && !cellProblem(row, column).isEmpty()) return kProblemBackground;
      return cheapest ? QVariant(kCheapestBackground) : QVariant();
    case Qt::ForegroundRole:
      // Dark text on the light marks whatever the palette.
      if (cheapest || (!IsResultColumn(column) && !cellProblem(row, column).isEmpty())) return QColor(Qt::black);
      return {};
    case Qt::FontRole:
      if (cheapest && IsResultColumn(column)) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      // Names and terms read from the left; the other cells stand at the right, so that the digits
      // of the figures line up.
      if (column == kNameColumn || IsTermsColumn(column)) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}
// Titles come from two sources: a column that holds a figure takes them from its FigureInfo, the
// others from the two arrays, which have nullptr in the figures' places. The arrays follow the
// order of the columns, so a column that is added or moved must be changed in both. They are
// filled once, so the texts are only marked there and are translated at each call.
QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return QAbstractTableModel::headerData(section, orientation, role);
  // The columns of no figure; a figure's come with it (figure_titles.h).
  static const char* const kTitles[kPlanColumns] = {
      QT_TR_NOOP("Name"),
      nullptr,
      QT_TR_NOOP("Per second"),
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      QT_TR_NOOP("Billing"),
      QT_TR_NOOP("Packages"),
      QT_TR_NOOP("Rank"),
      QT_TR_NOOP("Cost, $"),
      QT_TR_NOOP("Roubles"),
      QT_TR_NOOP("Difference, $"),
  };
  static const char* const kDescriptions[kPlanColumns] = {
      QT_TR_NOOP("The plan's name"),
      nullptr,
      QT_TR_NOOP("Billed per second rather than per minute"),
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      QT_TR_NOOP("How a billed plan bills its calls: the fee's period, then the billed steps"),
      QT_TR_NOOP("The minutes a billed plan includes each month, for the directions they cover"),
      QT_TR_NOOP("Place among the plans, the cheapest first"),
      QT_TR_NOOP("Monthly cost in conventional units"),
      QT_TR_NOOP("Monthly cost in roubles"),
      QT_TR_NOOP("How much more than the cheapest plan, in conventional units"),
  };
  // Must come before the arrays are indexed, since Qt may ask for a section that does not exist.
  if (section < 0 || section >= kPlanColumns) return {};
  const plans::FigureInfo* figure = FigureOfColumn(section);
  switch (role) {
    case Qt::DisplayRole: return tr(figure ? TitleOf(*figure).title : kTitles[section]);
    case Qt::ToolTipRole: return ToolTipText(tr(figure ? TitleOf(*figure).description : kDescriptions[section]));
    case Qt::AccessibleDescriptionRole: return tr(figure ? TitleOf(*figure).description : kDescriptions[section]);
    default: return {};
  }
}

// Lets the user type in the text columns and tick the per-second box of a plan that is not billed.
// The other cells keep the base class's flags, which do not include editing.
Qt::ItemFlags ComparisonModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid()) return flags;
  if (index.column() == kPerSecondColumn) {
    const bool billed = editor_->document().plans[static_cast<std::size_t>(index.row())].billed();
    return billed ? flags : flags | Qt::ItemIsUserCheckable;
  }
  if (IsTextColumn(index.column())) return flags | Qt::ItemIsEditable;
  return flags;
}

// Hands the edit to the editor and returns its answer. dataChanged is not emitted here but in
// announceCell and announceRows, when the editor signals a change.
bool ComparisonModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
  if (index.column() == kPerSecondColumn && role == Qt::CheckStateRole) {
    return editor_->setPerSecond(index.row(), static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked);
  }
  return role == Qt::EditRole && editor_->setCellText(index.row(), index.column(), value.toString());
}

QString ComparisonModel::accessibleText(int row, int column) const {
  const QString text = cellText(row, column);
  // The dash of a plan without a rank is text, but says nothing when read aloud, so it goes on to
  // “not ranked” below.
  if (!text.isEmpty() && (column != kRankColumn || editor_->results()[static_cast<std::size_t>(row)].ranked())) {
    return text;
  }
  // The box's state in its name too: Qt 6.4 tells AT-SPI no "checkable"
  // state, so a box not ticked would say nothing of itself.
  if (column == kPerSecondColumn) {
    if (plan(row).billed()) return tr("Per second: none. %1").arg(billedPerSecond());
    return plan(row).perSecond ? tr("Per second: yes") : tr("Per second: no");
  }
  if (IsTermsColumn(column)) return termsTip(plan(row), column);
  if (IsResultColumn(column)) return tr("not ranked");
  return tr("empty");
}

// Explains a cell by the plan's terms, empty where there is nothing to explain. A plan that is not
// billed has an explanation only in the terms columns; a billed one has it for its fee, its
// per-second cell and an empty list of packages.
QString ComparisonModel::termsTip(const PlanRow& plan, int column) const {
  if (!plan.billed()) return IsTermsColumn(column) ? PlanTermsTexts::FixedFormula() : QString();
  switch (column) {
    case kFeeColumn: return PlanTermsTexts::Fee(Text(plan.fee), plan.feePeriod);
    case kPerSecondColumn: return billedPerSecond();
    case kPackagesColumn: return plan.packages.empty() ? tr("No packages: every minute is paid") : QString();
    default: return {};
  }
}

void ComparisonModel::announceCell(int row, int column) {
  const QModelIndex cell = index(row, column);
  // A view may leave alone the roles that are not named, so the box's state and the accessible
  // text made from it must be listed here.
  if (column == kPerSecondColumn) {
    emit dataChanged(cell, cell, {Qt::CheckStateRole, Qt::DisplayRole, Qt::AccessibleTextRole});
  } else {
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
  }
}

void ComparisonModel::announceRows(int first, int last) {
  // Without a list of roles every role counts as changed. That suits a change to whole rows, where
  // marks and the cheapest plan's highlight may change along with the texts; last is included.
  emit dataChanged(index(first, 0), index(last, kPlanColumns - 1));
}

}  // namespace compare
