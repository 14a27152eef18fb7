// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_PLAN_TERMS_PANEL_H
#define COMPARE_WIDGETS_PLAN_TERMS_PANEL_H

// Beside the chart, below the plans table: the current plan's kind and, for a billed plan,
// its fee period, billing and packages, which the table only shows. Every
// change is one step of the editor, made as it is typed; the editor's
// changes (undo, another row, a file opened) come back into the controls.

#include <QScrollArea>
#include <array>
#include <optional>
#include <vector>

#include "calc/plan_cost.h"
#include "compare/document/comparison_document.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QFormLayout;
class QItemSelectionModel;
class QLabel;
class QListWidget;
class QPushButton;
QT_END_NAMESPACE

namespace compare {

class DocumentEditor;
class FigureEdit;

class PlanTermsPanel : public QScrollArea {
  Q_OBJECT

 public:
  // Follows the current row of `rows`, the plans table's selection.
  PlanTermsPanel(DocumentEditor* editor, QItemSelectionModel* rows, QWidget* parent = nullptr);

  QComboBox* kind() const { return kind_; }
  QComboBox* feePeriod() const { return feePeriod_; }
  QComboBox* billing() const { return billing_; }
  FigureEdit* first() const { return first_; }
  FigureEdit* next() const { return next_; }
  FigureEdit* freeUnder() const { return freeUnder_; }
  QListWidget* packages() const { return packages_; }
  QPushButton* addPackage() const { return add_; }
  QPushButton* removePackage() const { return remove_; }
  QPushButton* packageUp() const { return up_; }
  QPushButton* packageDown() const { return down_; }
  FigureEdit* minutes() const { return minutes_; }
  QCheckBox* covers(std::size_t direction) const { return covers_[direction]; }
  QCheckBox* carryOver() const { return carryOver_; }
  // Wide enough for a billed plan's controls without a scroll bar.
  QSize sizeHint() const override;
  // The controls in tab order.
  std::vector<QWidget*> tabOrder() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The plan of the current row, null when there is none.
  const PlanRow* plan() const;
  // Puts the current plan into the controls.
  void showPlan();
  void showPackage(const PlanRow& plan);
  void showProblems();
  // One undo step of the current plan becoming `after`; `package` is the
  // package to show after it. Steps of one `field` (a TypedField) in a row
  // merge, as typing into one cell does.
  void edit(const PlanRow& after, const QString& stepText, std::optional<int> package = std::nullopt, int field = -1);
  void setKind(int index);
  void setFeePeriod(int index);
  void setPreset(int index);
  void setStep(plans::Figure plans::Billing::*step, const QString& text);
  // After the current package, or at the end when there is none.
  void addNewPackage();
  void removeCurrentPackage();
  void movePackage(int delta);
  // The current package changed in `change`.
  template <typename Change>
  void changePackage(Change change, int field = -1);

  DocumentEditor* editor_;
  QItemSelectionModel* rows_;
  QLabel* planName_;
  QComboBox* kind_;
  QLabel* fixedFormula_;
  // The kind, and a billed plan's billing, whose rows an old plan hides.
  QFormLayout* planForm_;
  QWidget* packageTerms_;  // a billed plan's packages
  QComboBox* feePeriod_;
  QComboBox* billing_;
  FigureEdit* first_;
  FigureEdit* next_;
  FigureEdit* freeUnder_;
  QListWidget* packages_;
  QPushButton* add_;
  QPushButton* remove_;
  QLabel* coversProblem_;  // says why, when a package covers no direction
  QPushButton* up_;
  QPushButton* down_;
  QWidget* packageEditor_;
  FigureEdit* minutes_;
  std::array<QCheckBox*, calc::kCallDirections> covers_{};
  QCheckBox* carryOver_;
  int row_ = -1;           // the row shown
  int packageIndex_ = -1;  // the package shown, -1 for none
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_PLAN_TERMS_PANEL_H
