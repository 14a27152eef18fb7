#include "compare/model/comparison_model.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "calc/money.h"
#include "compare/model/paste_block.h"
#include "compare/model/problem_texts.h"
#include "compare/undo/edit_commands.h"

namespace compare {

using compare::CellProblem;
using compare::PlanRow;

namespace {

const QColor kProblemBackground(255, 214, 214);
const QColor kCheapestBackground(206, 242, 206);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The text of a plan's text column, changeable when the plan is.
template <typename Row>
auto& CellOf(Row& plan, int column) {
  if (column == compare::kNameColumn) return plan.name;
  if (column == compare::kFeeColumn) return plan.fee;
  return plan.prices[compare::PriceIndex(column)];
}

bool IsTextColumn(int column) { return column < compare::kInputColumns && column != compare::kPerSecondColumn; }

}  // namespace

ComparisonModel::ComparisonModel(QObject* parent)
    : QAbstractTableModel(parent), undoStack_(new QUndoStack(this)) {
  refresh();
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(document_.plans.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : compare::kPlanColumns;
}

QString ComparisonModel::cellText(int row, int column) const {
  const PlanRow& plan = document_.plans[static_cast<std::size_t>(row)];
  const compare::RowResult& result = results_[static_cast<std::size_t>(row)];
  if (IsTextColumn(column)) return Text(CellOf(plan, column));
  if (column == compare::kPerSecondColumn) return {};
  if (!result.ranked()) return check_.usageReady() && column == compare::kRankColumn ? tr("—") : QString();
  switch (column) {
    case compare::kRankColumn:
      return QString::number(result.rank);
    case compare::kAmountColumn:
      return Text(calc::MoneyToText(result.amount));
    case compare::kRoublesColumn:
      return Text(calc::MoneyToText(result.roubles));
    default:
      return Text(calc::MoneyToText(result.difference));
  }
}

QString ComparisonModel::cellProblem(int row, int column) const {
  if (column >= compare::kInputColumns) return resultProblem(row);
  const CellProblem problem = check_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  return ProblemTexts::CellProblem(problem, cellText(row, column));
}

QString ComparisonModel::resultProblem(int row) const {
  const compare::RowResult& result = results_[static_cast<std::size_t>(row)];
  if (!check_.usageReady() || result.ranked()) return {};
  if (!result.error.empty()) return tr("Not priced: %1.").arg(Text(result.error));
  return tr("Not priced: a figure of this plan is not a number.");
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const bool cheapest = results_[static_cast<std::size_t>(row)].cheapest();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return cellText(row, column);
    case Qt::CheckStateRole:
      if (column != compare::kPerSecondColumn) return {};
      return document_.plans[static_cast<std::size_t>(row)].perSecond ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      const QString problem = cellProblem(row, column);
      if (!problem.isEmpty()) return problem;
      // What the highlight shows, for a screen reader.
      if (role == Qt::AccessibleDescriptionRole && cheapest) return tr("The cheapest plan");
      return {};
    }
    case Qt::DecorationRole:
      if (column < compare::kInputColumns && !cellProblem(row, column).isEmpty()) {
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
      }
      return {};
    case Qt::BackgroundRole:
      if (column < compare::kInputColumns && !cellProblem(row, column).isEmpty()) return kProblemBackground;
      return cheapest ? QVariant(kCheapestBackground) : QVariant();
    case Qt::ForegroundRole:
      // Dark text on the light marks whatever the palette.
      if (cheapest || (column < compare::kInputColumns && !cellProblem(row, column).isEmpty())) return QColor(Qt::black);
      return {};
    case Qt::FontRole:
      if (cheapest && column >= compare::kInputColumns) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (column == compare::kNameColumn) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return QAbstractTableModel::headerData(section, orientation, role);
  static const char* const kTitles[compare::kPlanColumns] = {
      QT_TR_NOOP("Name"),          QT_TR_NOOP("Fee, $"),      QT_TR_NOOP("Per second"),
      QT_TR_NOOP("To own"),        QT_TR_NOOP("To other"),    QT_TR_NOOP("To landline"),
      QT_TR_NOOP("From own"),      QT_TR_NOOP("From other"),  QT_TR_NOOP("From landline"),
      QT_TR_NOOP("Rank"),          QT_TR_NOOP("Cost, $"),     QT_TR_NOOP("Roubles"),
      QT_TR_NOOP("Difference, $"),
  };
  static const char* const kDescriptions[compare::kPlanColumns] = {
      QT_TR_NOOP("The plan's name"),
      QT_TR_NOOP("Monthly fee in conventional units"),
      QT_TR_NOOP("Billed per second rather than per minute"),
      QT_TR_NOOP("Price per minute of calls to mobiles of one's own company"),
      QT_TR_NOOP("Price per minute of calls to other mobiles"),
      QT_TR_NOOP("Price per minute of calls to landlines"),
      QT_TR_NOOP("Price per minute of calls from mobiles of one's own company"),
      QT_TR_NOOP("Price per minute of calls from other mobiles"),
      QT_TR_NOOP("Price per minute of calls from landlines"),
      QT_TR_NOOP("Place among the plans, the cheapest first"),
      QT_TR_NOOP("Monthly cost in conventional units"),
      QT_TR_NOOP("Monthly cost in roubles"),
      QT_TR_NOOP("How much more than the cheapest plan, in conventional units"),
  };
  if (section < 0 || section >= compare::kPlanColumns) return {};
  switch (role) {
    case Qt::DisplayRole:
      return tr(kTitles[section]);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      return tr(kDescriptions[section]);
    default:
      return {};
  }
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid()) return flags;
  if (index.column() == compare::kPerSecondColumn) return flags | Qt::ItemIsUserCheckable;
  if (IsTextColumn(index.column())) return flags | Qt::ItemIsEditable;
  return flags;
}

bool ComparisonModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  const PlanRow& plan = document_.plans[static_cast<std::size_t>(index.row())];
  if (index.column() == compare::kPerSecondColumn && role == Qt::CheckStateRole) {
    const bool perSecond = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    if (perSecond == plan.perSecond) return false;
    undoStack_->push(new SetPerSecondCommand(this, index.row(), perSecond));
    return true;
  }
  if (!IsTextColumn(index.column()) || role != Qt::EditRole) return false;
  std::string text = value.toString().toStdString();
  const std::string& before = CellOf(plan, index.column());
  if (text == before) return false;
  undoStack_->push(new EditCellCommand(this, index.row(), index.column(), before, std::move(text)));
  return true;
}

void ComparisonModel::resetDocument(compare::ComparisonDocument document) {
  beginResetModel();
  document_ = std::move(document);
  recheck();
  endResetModel();
  undoStack_->clear();
  undoStack_->setClean();
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) emit usageTextChanged(static_cast<compare::UsageField>(i));
  emit comparisonChanged();
}

void ComparisonModel::setUsageText(compare::UsageField field, const QString& text) {
  std::string after = text.toStdString();
  const std::string& before = document_.Usage(field);
  if (after == before) return;
  undoStack_->push(new EditUsageCommand(this, field, before, std::move(after)));
}

void ComparisonModel::addPlan(int row) {
  row = std::clamp(row, 0, rowCount());
  const QString base = tr("Plan %1").arg(rowCount() + 1);
  undoStack_->push(new InsertPlansCommand(this, row, {compare::DefaultPlan(unusedName(base))}, tr("Add plan")));
}

void ComparisonModel::duplicatePlan(int row) {
  if (row < 0 || row >= rowCount()) return;
  PlanRow copy = document_.plans[static_cast<std::size_t>(row)];
  copy.name = unusedName(Text(copy.name));
  undoStack_->push(new InsertPlansCommand(this, row + 1, {std::move(copy)}, tr("Duplicate plan")));
}

void ComparisonModel::removePlans(QList<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<std::pair<int, PlanRow>> removed;
  for (int row : rows) {
    if (row >= 0 && row < rowCount()) removed.emplace_back(row, document_.plans[static_cast<std::size_t>(row)]);
  }
  if (!removed.empty()) undoStack_->push(new RemovePlansCommand(this, std::move(removed)));
}

void ComparisonModel::movePlan(int row, int to) {
  if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || row == to) return;
  undoStack_->push(new MovePlanCommand(this, row, to));
}

bool ComparisonModel::pasteCells(int row, int column, const QString& block) {
  const QList<QStringList> cells = SplitPasteBlock(block);
  if (cells.isEmpty() || column < 0 || column >= compare::kInputColumns) return false;
  row = std::clamp(row, 0, rowCount());
  const int existing = std::min(rowCount() - row, static_cast<int>(cells.size()));
  std::vector<PlanRow> before(document_.plans.begin() + row, document_.plans.begin() + row + existing);
  std::vector<PlanRow> after = before;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (i >= existing) after.push_back(compare::DefaultPlan(unusedName(tr("Plan %1").arg(row + i + 1))));
    PlanRow& plan = after[static_cast<std::size_t>(i)];
    const QStringList& line = cells[i];
    for (int j = 0; j < line.size() && column + j < compare::kInputColumns; ++j) {
      const int target = column + j;
      if (target == compare::kPerSecondColumn) {
        if (const std::optional<bool> perSecond = PastedPerSecond(line[j])) plan.perSecond = *perSecond;
      } else {
        CellOf(plan, target) = line[j].toStdString();
      }
    }
  }
  if (after == before) return false;
  undoStack_->push(new PasteCommand(this, row, std::move(before), std::move(after)));
  return true;
}

void ComparisonModel::applyCellText(int row, int column, const std::string& text) {
  CellOf(document_.plans[static_cast<std::size_t>(row)], column) = text;
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
  refresh();
}

void ComparisonModel::applyPerSecond(int row, bool perSecond) {
  document_.plans[static_cast<std::size_t>(row)].perSecond = perSecond;
  const QModelIndex cell = index(row, compare::kPerSecondColumn);
  emit dataChanged(cell, cell, {Qt::CheckStateRole});
  refresh();
}

void ComparisonModel::applyUsageText(compare::UsageField field, const std::string& text) {
  document_.Usage(field) = text;
  emit usageTextChanged(field);
  refresh();
}

void ComparisonModel::insertPlanRows(int row, const std::vector<PlanRow>& plans) {
  beginInsertRows({}, row, row + static_cast<int>(plans.size()) - 1);
  document_.plans.insert(document_.plans.begin() + row, plans.begin(), plans.end());
  recheck();
  endInsertRows();
  announceAllRows();
}

void ComparisonModel::removePlanRows(int row, int count) {
  beginRemoveRows({}, row, row + count - 1);
  document_.plans.erase(document_.plans.begin() + row, document_.plans.begin() + row + count);
  recheck();
  endRemoveRows();
  announceAllRows();
}

void ComparisonModel::movePlanRow(int from, int to) {
  // Qt counts the destination before the move: one past `to` when moving down.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  PlanRow plan = std::move(document_.plans[static_cast<std::size_t>(from)]);
  document_.plans.erase(document_.plans.begin() + from);
  document_.plans.insert(document_.plans.begin() + to, std::move(plan));
  recheck();
  endMoveRows();
  announceAllRows();
}

void ComparisonModel::replacePlanRows(int row, const std::vector<PlanRow>& plans) {
  if (plans.empty()) return;
  std::copy(plans.begin(), plans.end(), document_.plans.begin() + row);
  emit dataChanged(index(row, 0), index(row + static_cast<int>(plans.size()) - 1, compare::kPlanColumns - 1));
  refresh();
}

std::string ComparisonModel::unusedName(const QString& base) const {
  const auto taken = [this](const std::string& name) {
    return std::any_of(document_.plans.begin(), document_.plans.end(),
                       [&name](const PlanRow& plan) { return plan.name == name; });
  };
  std::string name = base.toStdString();
  for (int n = 2; taken(name); ++n) name = tr("%1 (%2)").arg(base).arg(n).toStdString();
  return name;
}

void ComparisonModel::recheck() {
  check_ = compare::CheckDocument(document_);
  results_ = compare::RankRows(check_);
}

void ComparisonModel::announceAllRows() {
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, compare::kPlanColumns - 1));
  emit comparisonChanged();
}

void ComparisonModel::refresh() {
  compare::DocumentCheck check = compare::CheckDocument(document_);
  std::vector<compare::RowResult> results = compare::RankRows(check);
  const bool readinessChanged = check.usageReady() != check_.usageReady();
  std::swap(check_, check);
  std::swap(results_, results);
  for (std::size_t row = 0; row < results_.size(); ++row) {
    const bool same = !readinessChanged && row < results.size() && results[row] == results_[row] &&
                      check.rows[row] == check_.rows[row];
    if (!same) {
      const int r = static_cast<int>(row);
      emit dataChanged(index(r, 0), index(r, compare::kPlanColumns - 1));
    }
  }
  emit comparisonChanged();
}

}  // namespace compare
