// SPDX-License-Identifier: MIT
#include "compare/widgets/cheapest_status.h"

#include <QAccessible>
#include <QLocale>
#include <QStringList>

#include "calc/money.h"
#include "compare/document/cost_curves.h"
#include "compare/editing/document_editor.h"
#include "compare/model/long_texts.h"

namespace compare {
namespace {

// More than the widest status bar shows: the label lays out all of its
// text at every paint, and a pasted name of 100 000 characters would keep
// the window from answering a key typed into it.
constexpr int kMostShownChars = 10'000;

}  // namespace

CheapestStatus::CheapestStatus(DocumentEditor* editor, QWidget* parent) : QLabel(parent), editor_(editor) {
  setObjectName(QStringLiteral("cheapestStatus"));
  setAccessibleName(tr("Cheapest plan"));
  // Plan names are the user's text, never markup.
  setTextFormat(Qt::PlainText);
  connect(editor_, &DocumentEditor::comparisonChanged, this, &CheapestStatus::showRanking);
  showRanking();
}

void CheapestStatus::showRanking() {
  QStringList names;
  // In roubles, as the ranking, once a billed plan is among them.
  const bool inRoubles = CostsInRoubles(editor_->check().file);
  calc::TMoney cost = 0;
  const std::vector<RowResult>& results = editor_->results();
  for (std::size_t row = 0; row < results.size(); ++row) {
    if (!results[row].cheapest) continue;
    names.append(QString::fromStdString(editor_->document().plans[row].name));
    cost = inRoubles ? results[row].roubles : results[row].amount;
  }
  const QString cheapest = QLocale().createSeparatedList(names);
  const QString costText = QString::fromStdString(calc::MoneyToText(cost));
  setText(CutText(names.isEmpty() ? tr("No plan is ranked.")
                  : inRoubles     ? tr("Cheapest: %1, %2 roubles a month.").arg(cheapest, costText)
                                  : tr("Cheapest: %1, %2 $ a month.").arg(cheapest, costText),
                  kMostShownChars));
  if (cheapest == toldCheapest_) return;
  toldCheapest_ = cheapest;
  QAccessibleValueChangeEvent event(this, text());
  QAccessible::updateAccessibility(&event);
  emit announced(text());
}

}  // namespace compare
