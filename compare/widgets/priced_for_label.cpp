// SPDX-License-Identifier: MIT
#include "compare/widgets/priced_for_label.h"

#include <QAccessible>

#include "compare/editing/document_editor.h"
#include "compare/model/priced_for_text.h"

namespace compare {

PricedForLabel::PricedForLabel(DocumentEditor* editor, QWidget* parent) : QLabel(parent), editor_(editor) {
  setObjectName(QStringLiteral("pricedFor"));
  connect(editor_, &DocumentEditor::comparisonChanged, this, &PricedForLabel::showPricing);
  showPricing();
}

void PricedForLabel::showPricing() {
  const ImportedCalls* calls = editor_->document().calls.get();
  const QString shown = PricedForText(calls);
  if (shown == text()) return;
  setText(shown);
  // Out of the line's place a screen reader needs to hear what is priced.
  setAccessibleName(PricedForSpokenText(calls));
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace compare
