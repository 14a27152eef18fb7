// SPDX-License-Identifier: MIT
#include "compare/widgets/import_calls_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace compare {
namespace {

const QString kCallLogsKey = QStringLiteral("importCalls/callLogs");
const QString kNumberingKey = QStringLiteral("importCalls/numbering");
const QString kRulesKey = QStringLiteral("importCalls/rules");
const QString kOwnKey = QStringLiteral("importCalls/own");

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

std::vector<std::string> Paths(const QListWidget& list) {
  std::vector<std::string> paths;
  for (const QString& item : Items(list)) paths.push_back(item.toStdString());
  return paths;
}

}  // namespace

ImportCallsDialog::ImportCallsDialog(QSettings& settings, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      callLogs_(new QListWidget(this)),
      numbering_(new QListWidget(this)),
      rules_(new QLineEdit(this)),
      own_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  callLogs_->setObjectName(QStringLiteral("callLogList"));
  numbering_->setObjectName(QStringLiteral("numberingList"));
  rules_->setObjectName(QStringLiteral("rulesEdit"));
  own_->setObjectName(QStringLiteral("ownEdit"));
  own_->setPlaceholderText(tr("operator name or tax number (INN)"));
  callLogs_->addItems(settings_.value(kCallLogsKey).toStringList());
  numbering_->addItems(settings_.value(kNumberingKey).toStringList());
  rules_->setText(settings_.value(kRulesKey).toString());
  own_->setText(settings_.value(kOwnKey).toString());

  auto* browse = new QPushButton(tr("&Browse…"), this);
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &ImportCallsDialog::browseRules);
  auto* rulesRow = new QHBoxLayout;
  rulesRow->addWidget(rules_, 1);
  rulesRow->addWidget(browse);

  auto* form = new QFormLayout;
  const auto row = [form](const QString& label, QWidget* field, QWidget* buddy) {
    auto* caption = new QLabel(label);
    caption->setBuddy(buddy);
    form->addRow(caption, field);
  };
  row(tr("Call &logs:"), makeFileList(callLogs_, tr("Call Logs"), tr("Call logs (*.xml *.csv);;All files (*)")),
      callLogs_);
  row(tr("&Numbering registry:"),
      makeFileList(numbering_, tr("Numbering Registry Files"), tr("Registry files (*.csv);;All files (*)")),
      numbering_);
  auto* rulesField = new QWidget(this);
  rulesField->setLayout(rulesRow);
  rulesRow->setContentsMargins(0, 0, 0, 0);
  row(tr("&Rules file:"), rulesField, rules_);
  row(tr("&Own operator:"), own_, own_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("The calls are read here, on this computer; nothing is sent anywhere."), this));
  layout->addLayout(form);
  layout->addWidget(buttons_);
  connect(buttons_, &QDialogButtonBox::accepted, this, &ImportCallsDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &ImportCallsDialog::reject);
  connect(callLogs_->model(), &QAbstractItemModel::rowsInserted, this, &ImportCallsDialog::updateOk);
  connect(callLogs_->model(), &QAbstractItemModel::rowsRemoved, this, &ImportCallsDialog::updateOk);
  updateOk();
  setWindowTitle(tr("Import Calls"));
}

QWidget* ImportCallsDialog::makeFileList(QListWidget* list, const QString& caption, const QString& filter) {
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setMaximumHeight(fontMetrics().height() * 5);
  auto* add = new QPushButton(tr("Add…"), this);
  auto* remove = new QPushButton(tr("Remove"), this);
  add->setAutoDefault(false);
  remove->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, [this, list, caption, filter] {
    list->addItems(QFileDialog::getOpenFileNames(this, caption, QString(), filter));
  });
  connect(remove, &QPushButton::clicked, list, [list] { qDeleteAll(list->selectedItems()); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  auto* field = new QWidget(this);
  auto* layout = new QHBoxLayout(field);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list, 1);
  layout->addLayout(buttons);
  return field;
}

void ImportCallsDialog::browseRules() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Rules File"), rules_->text(), tr("Rules files (*.csv);;All files (*)"));
  if (!path.isEmpty()) rules_->setText(path);
}

void ImportCallsDialog::updateOk() { buttons_->button(QDialogButtonBox::Ok)->setEnabled(callLogs_->count() > 0); }

calls::UsageRequest ImportCallsDialog::request() const {
  calls::UsageRequest request;
  request.callLogs = Paths(*callLogs_);
  request.numbering = Paths(*numbering_);
  if (!rules_->text().trimmed().isEmpty()) request.rules = rules_->text().trimmed().toStdString();
  // One's own operator means something only with a registry.
  if (!own_->text().trimmed().isEmpty() && !request.numbering.empty()) request.own = {own_->text().toStdString()};
  return request;
}

void ImportCallsDialog::accept() {
  settings_.setValue(kCallLogsKey, Items(*callLogs_));
  settings_.setValue(kNumberingKey, Items(*numbering_));
  settings_.setValue(kRulesKey, rules_->text());
  settings_.setValue(kOwnKey, own_->text());
  QDialog::accept();
}

}  // namespace compare
