#ifndef COMPARE_WIDGETS_USAGE_PANEL_H
#define COMPARE_WIDGETS_USAGE_PANEL_H

// The subscriber's usage: minutes per month, the six shares with their sum
// shown as they are typed, the short calls and the exchange rate. Every
// keystroke goes to the model; the model's changes (undo, a file opened)
// come back into the fields.

#include <QGroupBox>
#include <array>

#include "compare/document/comparison_document.h"

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE
class TComparisonModel;
class TFigureEdit;

class TUsagePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TUsagePanel(TComparisonModel* model, QWidget* parent = nullptr);

  TFigureEdit* field(compare::TUsageField field) const { return fields_[static_cast<std::size_t>(field)]; }
  // The last field in tab order.
  QWidget* lastField() const;

 private:
  void showUsageText(compare::TUsageField field);
  void showCheck();

  TComparisonModel* model_;
  std::array<TFigureEdit*, compare::kUsageFields> fields_{};
  QLabel* sharesTotal_;
};

#endif  // COMPARE_WIDGETS_USAGE_PANEL_H
