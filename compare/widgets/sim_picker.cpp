// SPDX-License-Identifier: MIT
#include "compare/widgets/sim_picker.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "compare/model/sim_texts.h"
#include "compare/model/tick_texts.h"
#include "compare/widgets/reading_status.h"

namespace compare {
namespace {

// Lists the cards found in call logs and keeps which are ticked. setCallLogs starts a reading in
// another thread; when it finishes, a handler on the widget fills the list through showSims.
// picks_ outlives the list: setPicks replaces it, showSims cuts it down to the cards found, and a
// user's tick rewrites it from the list. The picks may therefore be set before or after the logs.
constexpr int kSimRole = Qt::UserRole;
constexpr int kLeastRows = 2;
constexpr int kMostRows = 3;

// A card whose name tells a screen reader whether it is ticked.
class SimItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;

  // Worked out at each request, so the spoken name follows the tick and is not stored twice.
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) return TickTexts::Spoken(text(), checkState() == Qt::Checked);
    return QListWidgetItem::data(role);
  }
};

}  // namespace

SimPicker::SimPicker(QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)), status_(new QLabel(this)), busy_(new QProgressBar(this)) {
  list_->setObjectName(QStringLiteral("simList"));
  list_->setAccessibleName(tr("SIM cards"));
  list_->setUniformItemSizes(true);
  // Room for the two cards of a phone without a scroll bar, and not much
  // more: the dialog fits a laptop's screen.
  const int row = fontMetrics().height() + 2;
  // Between two rows and four (kMostRows + 1), with the frame counted above and below.
  list_->setMinimumHeight(row * kLeastRows + list_->frameWidth() * 2);
  list_->setMaximumHeight(row * (kMostRows + 1) + list_->frameWidth() * 2);
  // itemChanged comes for ticks set by code as well; filling_ tells those from the user's.
  connect(list_, &QListWidget::itemChanged, this, &SimPicker::ticked);
  status_->setObjectName(QStringLiteral("simStatus"));
  QHBoxLayout* statusRow = ReadingStatusRow(status_, busy_, tr("Reading the call logs"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  layout->addLayout(statusRow);
  updateStatus();
}

void SimPicker::setCallLogs(const std::vector<std::string>& callLogs, const std::optional<std::string>& rules) {
  // sources_ is empty until the first call, so a first call without logs still goes through to the
  // signal.
  if (sources_ && sources_->first == callLogs && sources_->second == rules) return;
  sources_.emplace(callLogs, rules);
  // picks_ stays as it is: the cards of the new logs are ticked from it once they are read.
  list_->clear();
  readWhole_ = false;
  // A reading of files no longer chosen ends unseen.
  if (reading_ != nullptr) {
    // Without the disconnect an old reading could finish later and put its cards into the list of
    // the new one. Only the watcher goes; the task itself runs to its end.
    reading_->disconnect(this);
    reading_->deleteLater();
    reading_ = nullptr;
  }
  if (!callLogs.empty()) {
    reading_ = new QFutureWatcher<CallLogSims>(this);
    QFutureWatcher<CallLogSims>* watcher = reading_;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
      // Cleared first, so that isReading() is already false for updateStatus and for whoever hears
      // choiceChanged. The watcher is deleted later because this runs inside its own signal.
      reading_ = nullptr;
      showSims(watcher->result());
      watcher->deleteLater();
      busy_->hide();
      updateStatus();
      emit choiceChanged();
    });
    // Set after the connection, so that a quick finish is not missed. The task holds copies of its
    // arguments, as the caller's may be gone before it ends, and touches nothing of the widget.
    watcher->setFuture(QtConcurrent::run([callLogs, rules] { return ReadCallLogSims(callLogs, rules); }));
    busy_->show();
  } else {
    busy_->hide();
  }
  updateStatus();
  emit choiceChanged();
}

void SimPicker::setPicks(const QStringList& picks) {
  picks_ = picks;
  // Each setCheckState that changes a tick calls ticked(). Unguarded, with picks A and B over two
  // unticked cards, ticking A would cut picks_ to A and leave B unticked.
  filling_ = true;
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    item->setCheckState(picks_.contains(item->data(kSimRole).toString()) ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
  updateStatus();
  emit choiceChanged();
}

QStringList SimPicker::pickedSims() const {
  QStringList sims;
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    if (item->checkState() == Qt::Checked) sims << item->data(kSimRole).toString();
  }
  return sims;
}

bool SimPicker::offersChoice() const { return list_->count() > 0; }

void SimPicker::showSims(const CallLogSims& read) {
  readWhole_ = read.read;
  // Picks of cards these logs no longer hold are dropped; while the logs
  // cannot be read, nothing is known of them.
  if (!read.read) return;
  QStringList kept;
  // The items are in the list from their construction, so setting them up already sends
  // itemChanged.
  filling_ = true;
  for (const calls::SimUse& use : read.sims) {
    const QString sim = QString::fromStdString(use.sim);
    auto* item = new SimItem(SimUseText(use), list_);
    item->setData(kSimRole, sim);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(picks_.contains(sim) ? Qt::Checked : Qt::Unchecked);
    if (picks_.contains(sim)) kept << sim;
  }
  filling_ = false;
  // Replaced only after the loop, which still reads the old picks: with A and C picked and cards A
  // and B read, A is kept.
  picks_ = kept;
}

void SimPicker::ticked() {
  if (filling_) return;
  picks_ = pickedSims();
  updateStatus();
  emit choiceChanged();
}

// The order of the cases matters: readWhole_ is false during a reading too, so isReading() is
// asked before it.
void SimPicker::updateStatus() {
  list_->setEnabled(offersChoice());
  QString text;
  if (!sources_ || sources_->first.empty()) {
    text = tr("Add the call logs first: the SIM cards are listed from them.");
  } else if (isReading()) {
    text = tr("Reading the call logs…");
  } else if (!readWhole_) {
    text = tr("The SIM cards are listed once the call logs can be read; the import names the problem.");
  } else if (!offersChoice()) {
    text = tr("The calls are of one SIM card, or the log names none: all of them are counted.");
  } else if (pickedSims().isEmpty()) {
    text = tr("The calls are of several SIM cards: tick those whose calls to count.");
  } else {
    text = tr("Only the calls of the cards ticked are counted.");
  }
  status_->setText(text);
}

}  // namespace compare
