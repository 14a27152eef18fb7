// SPDX-License-Identifier: MIT
#include "compare/widgets/month_costs_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "compare/document/month_table.h"
#include "compare/editing/document_editor.h"
#include "compare/model/month_costs_model.h"
#include "compare/model/priced_for_text.h"
#include "compare/widgets/screen_fit.h"

namespace compare {

namespace {

// The plan name of each row of `document`.
std::vector<std::string> PlanNames(const ComparisonDocument& document) {
  std::vector<std::string> names;
  names.reserve(document.plans.size());
  for (const PlanRow& plan : document.plans) names.push_back(plan.name);
  return names;
}

}  // namespace

// Builds the table once, from the editor's state at this moment, and keeps no reference to the
// editor.
MonthCostsDialog::MonthCostsDialog(const DocumentEditor& editor, QWidget* parent)
    : QDialog(parent), table_(new QTableView(this)) {
  setObjectName(QStringLiteral("monthCosts"));
  setWindowTitle(tr("Cost by Month"));
  const ComparisonDocument& document = editor.document();
  // Without imported calls the table is empty, and the dialog opens all the same.
  MonthTable months = document.calls ? MonthCostTable(editor.check(), editor.ranking(), *document.calls) : MonthTable{};

  auto* caption =
      new QLabel(tr("&Roubles of each plan in each month, %1:").arg(PricedForText(document.calls.get())), this);
  caption->setBuddy(table_);
  table_->setObjectName(QStringLiteral("monthCostsTable"));
  table_->setAccessibleName(tr("Cost of each plan by month, roubles"));
  table_->setModel(new MonthCostsModel(std::move(months), PlanNames(document), this));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then leaves the table for the Close button instead of walking through its cells.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->resizeColumnsToContents();
  // Gives the arrow keys a cell to start from; an empty table has none.
  if (table_->model()->rowCount() > 0) table_->setCurrentIndex(table_->model()->index(0, 0));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the box emits rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);
  // As wide as the months need, within the screen.
  const QSize room = screen()->availableGeometry().marginsRemoved(kFrameAllowance).size();
  // Relies on the columns having been fitted to their contents above. Columns of 600, a frame of
  // 1, a scroll bar of 16 and margins of 11 make 600 + 2 + 16 + 22 = 640. The right margin is
  // taken to equal the left.
  const int wide = table_->horizontalHeader()->length() + table_->frameWidth() * 2 +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) + layout->contentsMargins().left() * 2;
  resize(QSize(std::max(wide, sizeHint().width()), sizeHint().height()).boundedTo(room));
}

}  // namespace compare
