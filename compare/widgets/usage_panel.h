// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_USAGE_PANEL_H
#define COMPARE_WIDGETS_USAGE_PANEL_H

// The subscriber's usage: minutes per month, the six shares with their sum
// shown as they are typed, the short calls and the exchange rate. Every
// keystroke goes to the editor; the editor's changes (undo, a file opened)
// come back into the fields.

#include <QGroupBox>
#include <array>

#include "compare/document/comparison_document.h"

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace compare {

class DocumentEditor;
class FigureEdit;

class UsagePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit UsagePanel(DocumentEditor* editor, QWidget* parent = nullptr);

  FigureEdit* field(compare::UsageField field) const { return fields_[static_cast<std::size_t>(field)]; }
  // The last field in tab order.
  QWidget* lastField() const;

 private:
  void showUsageText(compare::UsageField field);
  void showCheck();

  DocumentEditor* editor_;
  std::array<FigureEdit*, compare::kUsageFields> fields_{};
  QLabel* sharesTotal_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_USAGE_PANEL_H
