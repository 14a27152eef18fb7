// SPDX-License-Identifier: MIT
#include "compare/widgets/pricing_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <cmath>

#include "compare/editing/document_editor.h"

namespace compare {

namespace {

constexpr int kSteps = 100;

}  // namespace

PricingProgress::PricingProgress(DocumentEditor* editor, QWidget* window) : QObject(window), window_(window) {
  editor->setPricingProgress([this](double done) { show(done); });
  connect(editor, &DocumentEditor::comparisonChanged, this, &PricingProgress::finish);
  connect(editor, &DocumentEditor::documentReset, this, &PricingProgress::finish);
}

// Told first after a tenth of a second of pricing: the dialog comes at
// once, as the pricing is already long.
void PricingProgress::show(double done) {
  if (!dialog_) {
    dialog_ = new QProgressDialog(tr("Pricing the plans over the calls…"), QString(), 0, kSteps, window_);
    dialog_->setObjectName(QStringLiteral("pricingProgress"));
    dialog_->setWindowTitle(tr("Pricing"));
    dialog_->setAccessibleName(tr("Plans priced over the calls"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
  }
  dialog_->setValue(static_cast<int>(std::lround(done * kSteps)));
  // Painted, but no key or click reaches the document while it is priced.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PricingProgress::finish() {
  if (dialog_) dialog_->deleteLater();
}

}  // namespace compare
