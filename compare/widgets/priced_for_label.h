// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_PRICED_FOR_LABEL_H
#define COMPARE_WIDGETS_PRICED_FOR_LABEL_H

// The line above the table that says what the plans are priced for: the
// imported calls or the figures typed.

#include <QLabel>

namespace compare {

class DocumentEditor;

class PricedForLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PricedForLabel(DocumentEditor* editor, QWidget* parent = nullptr);

 private:
  void showPricing();

  DocumentEditor* editor_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_PRICED_FOR_LABEL_H
