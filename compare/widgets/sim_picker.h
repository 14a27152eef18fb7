// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_SIM_PICKER_H
#define COMPARE_WIDGETS_SIM_PICKER_H

// The SIM cards whose calls to import, ticked in the list of the cards of
// the call logs chosen: a phone with two cards logs both in one file. The
// logs are read in a thread of their own: a log of many megabytes must not
// stop the window. With a single card, or none named, there is nothing to
// choose and the list says so.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "compare/files/call_log_sims.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QListWidget;
class QProgressBar;
template <typename T>
class QFutureWatcher;
QT_END_NAMESPACE

namespace compare {

class SimPicker : public QWidget {
  Q_OBJECT

 public:
  explicit SimPicker(QWidget* parent = nullptr);

  // Reads the cards of `callLogs` anew, unless they and `rules` are those
  // read last; the list shows them once read.
  void setCallLogs(const std::vector<std::string>& callLogs, const std::optional<std::string>& rules);
  // SIM values ticked before.
  void setPicks(const QStringList& picks);
  // What to remember: the values ticked, or those of before while the logs
  // cannot be read, so that a file missing for a while loses none.
  QStringList picks() const { return picks_; }
  // The values ticked in the list, for the import; none without a choice.
  QStringList pickedSims() const;
  // Several cards listed, so that the import needs one ticked at least.
  bool offersChoice() const;
  bool isReading() const { return reading_ != nullptr; }

  QListWidget* list() const { return list_; }

 signals:
  // The cards read anew, their reading begun, or a card ticked.
  void choiceChanged();

 private:
  void showSims(const CallLogSims& read);
  void ticked();
  void updateStatus();

  QListWidget* list_;
  QLabel* status_;
  QProgressBar* busy_;
  QFutureWatcher<CallLogSims>* reading_ = nullptr;
  std::optional<std::pair<std::vector<std::string>, std::optional<std::string>>> sources_;
  bool readWhole_ = false;
  QStringList picks_;
  bool filling_ = false;  // the ticks set from picks_, not by the user
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_SIM_PICKER_H
