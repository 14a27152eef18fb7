// SPDX-License-Identifier: MIT
#include "compare/widgets/operator_picker.h"

#include <QCollator>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "compare/model/call_diagnostic_texts.h"
#include "compare/model/long_texts.h"
#include "compare/model/tick_texts.h"
#include "compare/widgets/reading_status.h"

namespace compare {
namespace {

// Lists the operators found in the registry files and lets the user tick some. setRegistryFiles
// empties the list and starts a reading in the background, whose result showOperators turns into
// rows. The choice itself lives in picks_, apart from the rows, and so outlasts a list that is
// emptied and filled again: ticked and setPicks change it, and the rows get their ticks from it.
// The filter only hides rows, so a ticked operator still counts when it is out of sight.
constexpr int kNameRole = Qt::UserRole;
constexpr int kTaxNumbersRole = Qt::UserRole + 1;
constexpr int kFilterRole = Qt::UserRole + 2;
// The problems and the names ticked that the line under the list shows.
constexpr int kMostShown = 3;
constexpr int kMostNameChars = 80;
constexpr int kMostLineChars = 160;

// Whether a pick, spaces trimmed as the import trims them, names the item.
bool Names(const QString& pick, const QStandardItem& item) {
  // A pick is a whole name or one whole tax number, compared with case. A blank one names nothing,
  // not even an item without a name.
  const QString value = pick.trimmed();
  return !value.isEmpty() &&
         (item.data(kNameRole).toString() == value || item.data(kTaxNumbersRole).toStringList().contains(value));
}

bool NamedByAny(const QStringList& picks, const QStandardItem& item) {
  return std::any_of(picks.begin(), picks.end(), [&item](const QString& pick) { return Names(pick, item); });
}

// "a, b, c and 2 more".
QString Listed(const QStringList& texts, const QString& more) {
  QStringList shown;
  for (int i = 0; i < std::min<int>(kMostShown, static_cast<int>(texts.size())); ++i) {
    shown << CutText(texts.at(i), kMostNameChars);
  }
  QString text = shown.join(QStringLiteral(", "));
  if (texts.size() > kMostShown) text = more.arg(text).arg(texts.size() - kMostShown);
  return text;
}

// An operator whose name tells a screen reader whether it is ticked.
class OperatorItem : public QStandardItem {
 public:
  // Worked out whenever it is asked for, so it follows the tick without being stored.
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) return TickTexts::Spoken(text(), checkState() == Qt::Checked);
    return QStandardItem::data(role);
  }
};

}  // namespace

OperatorPicker::OperatorPicker(QWidget* parent)
    : QWidget(parent),
      filter_(new QLineEdit(this)),
      list_(new QListView(this)),
      status_(new QLabel(this)),
      busy_(new QProgressBar(this)),
      operators_(new QStandardItemModel(this)),
      shown_(new QSortFilterProxyModel(this)) {
  filter_->setObjectName(QStringLiteral("operatorFilter"));
  filter_->setPlaceholderText(tr("Type a part of the name or the INN"));
  filter_->setAccessibleName(tr("Find an operator"));
  filter_->setClearButtonEnabled(true);
  // The keys of the field go through eventFilter first.
  filter_->installEventFilter(this);
  shown_->setSourceModel(operators_);
  shown_->setFilterRole(kFilterRole);
  shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // A fixed string takes what is typed literally: a dot or bracket in a name is no pattern.
  connect(filter_, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);
  list_->setObjectName(QStringLiteral("operatorList"));
  list_->setAccessibleName(tr("Operators"));
  list_->setModel(shown_);
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Fires for ticks set by code as well as by the user; ticking_ tells them apart.
  connect(operators_, &QStandardItemModel::itemChanged, this, &OperatorPicker::ticked);
  status_->setObjectName(QStringLiteral("operatorStatus"));
  QHBoxLayout* statusRow = ReadingStatusRow(status_, busy_, tr("Reading the registry files"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(filter_);
  layout->addWidget(list_, 1);
  layout->addLayout(statusRow);
  updateStatus();
}

// Starts from nothing at each call but leaves picks_ alone, so the ticks return with the operators
// they name.
void OperatorPicker::setRegistryFiles(const std::vector<std::string>& paths) {
  operators_->clear();
  errors_.clear();
  haveFiles_ = !paths.empty();
  // A reading of files no longer chosen ends unseen.
  if (reading_ != nullptr) {
    // Cuts the old watcher off, so that its result cannot land in the list of the newer files. The
    // background work itself is not stopped.
    reading_->disconnect(this);
    reading_->deleteLater();
    reading_ = nullptr;
  }
  if (haveFiles_) {
    reading_ = new QFutureWatcher<RegistryOperators>(this);
    QFutureWatcher<RegistryOperators>* watcher = reading_;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
      // Comes before updateStatus and the signal, so that both find the reading over.
      reading_ = nullptr;
      showOperators(watcher->result());
      watcher->deleteLater();
      busy_->hide();
      updateStatus();
      emit readingChanged(false);
    });
    // The watcher gets its future after the connection is made, so that a reading that ends at
    // once is not missed. The paths are copied, as the work runs on another thread after this call
    // returns.
    watcher->setFuture(QtConcurrent::run([paths] { return ReadRegistryOperators(paths); }));
    busy_->show();
  } else {
    busy_->hide();
  }
  updateStatus();
  emit readingChanged(isReading());
}

// May come before there are any rows: the picks wait for showOperators.
void OperatorPicker::setPicks(const QStringList& picks) {
  picks_ = picks;
  tickPicked();
  updateStatus();
}

// Walks all operators, not just those the filter shows, and gives names even where the pick was a
// tax number.
QStringList OperatorPicker::pickedNames() const {
  QStringList names;
  for (int row = 0; row < operators_->rowCount(); ++row) {
    const QStandardItem* item = operators_->item(row);
    if (item->checkState() == Qt::Checked) names << item->data(kNameRole).toString();
  }
  return names;
}

bool OperatorPicker::eventFilter(QObject* watched, QEvent* event) {
  // Down or Enter in the field goes on to the list, rather than closing the
  // dialog while one is looking for a name.
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
      list_->setFocus(Qt::OtherFocusReason);
      // A current row is kept if there is one; otherwise the first row shown becomes current, so
      // that the arrow keys and Space work at once.
      if (!list_->currentIndex().isValid() && shown_->rowCount() > 0) list_->setCurrentIndex(shown_->index(0, 0));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void OperatorPicker::showOperators(const RegistryOperators& read) {
  // The file's name alone: the line is narrow, and the list above names
  // the folders.
  for (calls::FileDiagnostic error : read.errors) {
    error.file = QFileInfo(QString::fromStdString(error.file)).fileName().toStdString();
    errors_ << CallDiagnosticTexts::FileMessage(error);
  }
  struct Entry {
    QString name;
    QStringList taxNumbers;
  };
  std::vector<Entry> entries;
  entries.reserve(read.operators.size());
  for (const calls::MobileOperator& found : read.operators) {
    Entry& entry = entries.emplace_back();
    entry.name = QString::fromStdString(found.name);
    for (const std::string& taxNumber : found.taxNumbers) entry.taxNumbers << QString::fromStdString(taxNumber);
  }
  // Sorts by the rules of the user's language rather than by character codes, and without regard
  // to case.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(entries.begin(), entries.end(),
            [&collator](const Entry& a, const Entry& b) { return collator.compare(a.name, b.name) < 0; });
  QList<QStandardItem*> items;
  for (const Entry& entry : entries) {
    auto* item = new OperatorItem;
    const QString taxNumbers = entry.taxNumbers.join(QStringLiteral(", "));
    item->setText(taxNumbers.isEmpty() ? entry.name : tr("%1 (INN %2)").arg(entry.name, taxNumbers));
    item->setData(entry.name, kNameRole);
    item->setData(entry.taxNumbers, kTaxNumbersRole);
    // A line break cannot be typed into the filter, so no match runs from the name into a number
    // or from one number into the next.
    item->setData(entry.name + QLatin1Char('\n') + entry.taxNumbers.join(QLatin1Char('\n')), kFilterRole);
    item->setCheckable(true);
    item->setEditable(false);
    // The item is in no model yet, so setting its tick emits no itemChanged and leaves picks_
    // alone.
    item->setCheckState(NamedByAny(picks_, *item) ? Qt::Checked : Qt::Unchecked);
    items << item;
  }
  // In one step: thousands of rows one by one would each be filtered anew.
  operators_->invisibleRootItem()->appendRows(items);
}

void OperatorPicker::tickPicked() {
  // Keeps ticked from taking these changes for the user's and rewriting picks_ in the middle of
  // the loop.
  ticking_ = true;
  for (int row = 0; row < operators_->rowCount(); ++row) {
    QStandardItem* item = operators_->item(row);
    item->setCheckState(NamedByAny(picks_, *item) ? Qt::Checked : Qt::Unchecked);
  }
  ticking_ = false;
}

// Carries a tick made by the user over into picks_.
void OperatorPicker::ticked(QStandardItem* item) {
  if (ticking_) return;
  const QString name = item->data(kNameRole).toString();
  if (item->checkState() == Qt::Checked) {
    // An operator already named, by its tax number for one, needs no second pick.
    if (!NamedByAny(picks_, *item)) picks_ << name;
  } else {
    // A pick that named this one goes; the others it named stay ticked by
    // their own names.
    QStringList kept;
    // If the pick 123 is a tax number of both A and B, unticking A drops 123 and adds the name of
    // B.
    QStringList stillTicked;
    for (const QString& pick : picks_) {
      if (!Names(pick, *item)) {
        kept << pick;
        continue;
      }
      for (int row = 0; row < operators_->rowCount(); ++row) {
        const QStandardItem* other = operators_->item(row);
        if (other != item && Names(pick, *other)) stillTicked << other->data(kNameRole).toString();
      }
    }
    for (const QString& other : stillTicked) {
      // Two dropped picks may have named the same operator, which is kept once.
      if (!kept.contains(other)) kept << other;
    }
    picks_ = kept;
    tickPicked();
  }
  updateStatus();
}

// Shows the problems first, then one line on the state. The order of the tests matters: during a
// reading the list is empty too, and must not be reported as files without mobile numbers.
void OperatorPicker::updateStatus() {
  QStringList lines;
  if (!errors_.isEmpty()) {
    lines << tr("Problems in the registry files:");
    for (int i = 0; i < std::min<int>(kMostShown, static_cast<int>(errors_.size())); ++i) {
      // Of five problems three are shown, each cut to kMostLineChars, followed by "and 2 more".
      lines << CutText(errors_.at(i), kMostLineChars);
    }
    if (errors_.size() > kMostShown) lines << tr("and %1 more").arg(errors_.size() - kMostShown);
  }
  if (!haveFiles_) {
    lines << tr("Add the registry files first: the operators are listed from them.");
  } else if (isReading()) {
    lines << tr("Reading the registry files…");
  } else if (operators_->rowCount() == 0) {
    lines << tr("These files hold no mobile numbers; add DEF-9xx.csv.");
  } else if (const QStringList names = pickedNames(); names.isEmpty()) {
    lines << tr("None ticked: every mobile number of the registry counts as another network's.");
  } else {
    lines << tr("Ticked: %1.").arg(Listed(names, tr("%1 and %2 more")));
  }
  status_->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace compare
