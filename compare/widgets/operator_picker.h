// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_OPERATOR_PICKER_H
#define COMPARE_WIDGETS_OPERATOR_PICKER_H

// One's own operators, ticked in the list of the mobile operators of the
// registry files chosen, with a field that narrows the list to what is
// typed. The files are read in a thread of their own: a registry of many
// megabytes must not stop the window.

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "compare/files/registry_operators.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
template <typename T>
class QFutureWatcher;
QT_END_NAMESPACE

namespace compare {

class OperatorPicker : public QWidget {
  Q_OBJECT

 public:
  explicit OperatorPicker(QWidget* parent = nullptr);

  // Reads the operators of `paths` anew; the list shows them once read.
  void setRegistryFiles(const std::vector<std::string>& paths);
  // Names or tax numbers picked before: each ticks the operators it names.
  void setPicks(const QStringList& picks);
  // What to remember: the names ticked, and the picks that name no
  // operator of these files, so that a file missing for a while loses none.
  QStringList picks() const { return picks_; }
  // The names ticked, in the list's order.
  QStringList pickedNames() const;
  bool isReading() const { return reading_ != nullptr; }

  QLineEdit* filterEdit() const { return filter_; }
  QListView* list() const { return list_; }

 signals:
  void readingChanged(bool reading);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showOperators(const RegistryOperators& read);
  void tickPicked();
  void ticked(QStandardItem* item);
  void updateStatus();

  QLineEdit* filter_;
  QListView* list_;
  QLabel* status_;
  QProgressBar* busy_;
  QStandardItemModel* operators_;
  QSortFilterProxyModel* shown_;
  QFutureWatcher<RegistryOperators>* reading_ = nullptr;
  bool haveFiles_ = false;
  QStringList picks_;
  QStringList errors_;
  bool ticking_ = false;  // the ticks set from picks_, not by the user
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_OPERATOR_PICKER_H
