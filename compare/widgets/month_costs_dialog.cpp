// SPDX-License-Identifier: MIT
#include "compare/widgets/month_costs_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/money.h"
#include "compare/document/month_table.h"
#include "compare/editing/document_editor.h"
#include "compare/model/priced_for_text.h"
#include "compare/widgets/screen_fit.h"

namespace compare {

namespace {

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

MonthCostsDialog::MonthCostsDialog(const DocumentEditor& editor, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this)) {
  setObjectName(QStringLiteral("monthCosts"));
  setWindowTitle(tr("Cost by Month"));
  const ComparisonDocument& document = editor.document();
  const MonthTable months =
      document.calls ? MonthCostTable(editor.check(), editor.ranking(), *document.calls) : MonthTable{};

  auto* caption =
      new QLabel(tr("&Roubles of each plan in each month, %1:").arg(PricedForText(document.calls.get())), this);
  caption->setBuddy(table_);
  table_->setObjectName(QStringLiteral("monthCostsTable"));
  table_->setAccessibleName(tr("Cost of each plan by month, roubles"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->setColumnCount(static_cast<int>(months.months.size()) + 1);
  table_->setRowCount(static_cast<int>(months.lines.size()));
  QStringList header{tr("Plan")};
  for (const std::string& month : months.months) header << QString::fromStdString(month);
  table_->setHorizontalHeaderLabels(header);
  table_->verticalHeader()->hide();
  for (int row = 0; row < table_->rowCount(); ++row) {
    const MonthTableLine& line = months.lines[static_cast<std::size_t>(row)];
    table_->setItem(row, 0, ReadOnlyItem(QString::fromStdString(document.plans[line.row].name)));
    for (std::size_t month = 0; month < line.roubles.size(); ++month) {
      const std::optional<calc::TMoney>& cost = line.roubles[month];
      QTableWidgetItem* item = ReadOnlyItem(cost ? QString::fromStdString(calc::MoneyToText(*cost)) : QString());
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (!cost) {
        item->setToolTip(tr("This month cannot be priced."));
        item->setData(Qt::AccessibleTextRole, tr("cannot be priced"));
      }
      table_->setItem(row, static_cast<int>(month) + 1, item);
    }
  }
  table_->resizeColumnsToContents();
  if (table_->rowCount() > 0) table_->setCurrentCell(0, 0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);
  // As wide as the months need, within the screen.
  const QSize room = screen()->availableGeometry().marginsRemoved(kFrameAllowance).size();
  const int wide = table_->horizontalHeader()->length() + table_->frameWidth() * 2 +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) + layout->contentsMargins().left() * 2;
  resize(QSize(std::max(wide, sizeHint().width()), sizeHint().height()).boundedTo(room));
}

}  // namespace compare
