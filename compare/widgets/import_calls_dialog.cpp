// SPDX-License-Identifier: MIT
#include "compare/widgets/import_calls_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "compare/widgets/operator_picker.h"
#include "compare/widgets/sim_picker.h"

namespace compare {
namespace {

// Collects what a call import needs: call logs, SIM cards, registry files, one's own operators and
// an optional rules file. The constructor fills the widgets from the settings and starts the first
// readings, then connects the signals, so that a changed file list starts the matching reading
// anew. updateOk gathers the state of the logs and both pickers into the one question whether OK
// is enabled. OK leads to accept, which writes the choices back to the settings; request then
// turns the widgets' contents into the import's input. The list widgets themselves are the store
// of the paths, with no second copy to keep in step.
const QString kCallLogsKey = QStringLiteral("importCalls/callLogs");
const QString kNumberingKey = QStringLiteral("importCalls/numbering");
const QString kRulesKey = QStringLiteral("importCalls/rules");
const QString kOwnOperatorsKey = QStringLiteral("importCalls/ownOperators");
const QString kSimsKey = QStringLiteral("importCalls/sims");
// One operator as typed, before the list to tick them in; read still.
const QString kOwnKey = QStringLiteral("importCalls/own");

// Where the registry is published, and the name under which it is.
const QString kRegistryAddress = QStringLiteral("https://opendata.digital.gov.ru/registry/numeric/downloads");
const QString kRegistryHost = QStringLiteral("opendata.digital.gov.ru");

// Counts of characters, multiplied by the font's average width where they are used: at 7 pixels a
// character they give 700 and 980 pixels.
constexpr int kLeastWidthChars = 100;
constexpr int kFirstWidthChars = 140;
// Room for a window manager's title and borders.
constexpr QSize kFrameAllowance(16, 40);

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The same rows as UTF-8 strings, the form in which the pickers and the request take them.
std::vector<std::string> Paths(const QListWidget& list) {
  std::vector<std::string> paths;
  for (const QString& item : Items(list)) paths.push_back(item.toStdString());
  return paths;
}

// The buddy gets the focus when the letter after & is pressed with Alt. The letters of the
// captions and buttons here all differ; a new one must not repeat any of them.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setBuddy(buddy);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  return caption;
}

// Plain text keeps a < or & of a translation as it is written. The wrapping makes the height
// depend on the width, which is why fitTexts exists.
QLabel* Explanation(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// Keeps a reference to `settings`, which must outlive the dialog. The saved choices go in before
// the signals are connected, so filling the lists starts no reading; each of the two readings is
// then started once by hand.
ImportCallsDialog::ImportCallsDialog(QSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setWindowTitle(tr("Import Calls"));
  // Made in the order of the Tab key: down the left column, then the right.
  auto* intro = Explanation(tr("The usage is worked out from your phone's call log. The files are read here, on "
                               "this computer, and nothing is sent anywhere."),
                            this);

  callLogs_ = new QListWidget(this);
  callLogs_->setObjectName(QStringLiteral("callLogList"));
  callLogs_->setAccessibleName(tr("Call logs"));
  auto* callLogsCaption = Caption(tr("Call &logs"), callLogs_, this);
  auto* callLogsText = Explanation(tr("The phone's call log, as a call-log backup app writes it (XML, such as "
                                      "calls-….xml of “SMS Backup & Restore”), or a list of calls in CSV with the "
                                      "columns start, direction, number and seconds."),
                                   this);
  // The texts follow the order of the fields in FileListTexts. All are strings, so two that change
  // places still compile and show up only on the screen or in a screen reader.
  QWidget* callLogsField =
      makeFileList(callLogs_, {QStringLiteral("addCallLogs"), QStringLiteral("removeCallLogs"), tr("&Add…"),
                               tr("R&emove"), tr("Add call logs"), tr("Remove the call logs selected"), tr("Call Logs"),
                               tr("Call logs (*.xml *.csv);;All files (*)")});

  sims_ = new SimPicker(this);
  auto* simsCaption = Caption(tr("&SIM cards"), sims_->list(), this);

  auto* registryText = new QLabel(this);
  registryText->setObjectName(QStringLiteral("registryText"));
  registryText->setWordWrap(true);
  registryText->setTextFormat(Qt::RichText);
  registryText->setTextInteractionFlags(Qt::TextBrowserInteraction);
  registryText->setOpenExternalLinks(true);
  // Escaped first and given the link afterwards: the other way round the tags of the link would be
  // escaped too and show as text. Escaping leaves %1 as it is.
  registryText->setText(
      tr("Tells your own network's mobiles from other networks' and from landlines. The Russian Ministry of "
         "Digital Development (Минцифры России) publishes it as open data, “Выписка из реестра Российской системы "
         "и плана нумерации”, at %1 (formerly rossvyaz.gov.ru). Download the files DEF-9xx.csv (mobiles) and "
         "ABC-3xx.csv, ABC-4xx.csv, ABC-8xx.csv (landlines) and add them all.")
          .toHtmlEscaped()
          .arg(QStringLiteral("<a href=\"%1\">%2</a>").arg(kRegistryAddress, kRegistryHost)));
  numbering_ = new QListWidget(this);
  numbering_->setObjectName(QStringLiteral("numberingList"));
  numbering_->setAccessibleName(tr("Numbering registry files"));
  auto* numberingCaption = Caption(tr("&Numbering registry"), numbering_, this);
  QWidget* numberingField =
      makeFileList(numbering_, {QStringLiteral("addRegistryFiles"), QStringLiteral("removeRegistryFiles"), tr("A&dd…"),
                                tr("Re&move"), tr("Add registry files"), tr("Remove the registry files selected"),
                                tr("Numbering Registry Files"), tr("Registry files (*.csv);;All files (*)")});

  operators_ = new OperatorPicker(this);
  // The caption's letter leads to the filter field rather than the list, so that one can type a
  // part of the name at once.
  auto* operatorsCaption = Caption(tr("Your &operator"), operators_->filterEdit(), this);
  auto* operatorsText = Explanation(tr("Tick the operator of your SIM card as the registry names it, and each "
                                       "other name it is written under. Without one, every mobile counts as "
                                       "another network's."),
                                    this);

  rules_ = new QLineEdit(this);
  rules_->setObjectName(QStringLiteral("rulesEdit"));
  rules_->setAccessibleName(tr("Rules file"));
  rules_->setClearButtonEnabled(true);
  auto* rulesCaption = Caption(tr("&Rules file (optional)"), rules_, this);
  auto* rulesText = Explanation(tr("A CSV file with the columns prefix and class (own, other, landline or skip) "
                                   "that classes numbers by their first digits before the registry does. Leave it "
                                   "empty if you have none."),
                                this);
  auto* browse = new QPushButton(tr("&Browse…"), this);
  browse->setObjectName(QStringLiteral("browseRules"));
  browse->setAccessibleName(tr("Browse for the rules file"));
  // A push button in a dialog is auto-default unless told otherwise, and would become the one that
  // Enter presses while it has the focus.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &ImportCallsDialog::browseRules);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  // A key never written gives an empty list or text, so the first import starts with nothing
  // chosen.
  callLogs_->addItems(settings_.value(kCallLogsKey).toStringList());
  numbering_->addItems(settings_.value(kNumberingKey).toStringList());
  rules_->setText(settings_.value(kRulesKey).toString());
  // Asks whether the key exists, not whether its list is empty: a saved empty list means that none
  // was ticked, and the single name of the older key must not come back then.
  if (settings_.contains(kOwnOperatorsKey)) {
    operators_->setPicks(settings_.value(kOwnOperatorsKey).toStringList());
  } else if (const QString typed = settings_.value(kOwnKey).toString().trimmed(); !typed.isEmpty()) {
    operators_->setPicks({typed});
  }
  // The picks are set by now, and the operators they name get their ticks when this reading ends.
  operators_->setRegistryFiles(Paths(*numbering_));
  sims_->setPicks(settings_.value(kSimsKey).toStringList());
  readSims();

  auto* left = new QVBoxLayout;
  left->addWidget(callLogsCaption);
  left->addWidget(callLogsText);
  left->addWidget(callLogsField);
  left->addSpacing(fontMetrics().height() / 4);
  left->addWidget(simsCaption);
  left->addWidget(sims_);
  left->addSpacing(fontMetrics().height() / 2);
  left->addWidget(numberingCaption);
  left->addWidget(registryText);
  left->addWidget(numberingField);
  left->addStretch(1);
  auto* rulesRow = new QHBoxLayout;
  rulesRow->addWidget(rules_, 1);
  rulesRow->addWidget(browse);
  auto* right = new QVBoxLayout;
  right->addWidget(operatorsCaption);
  right->addWidget(operatorsText);
  // The operator list takes the spare height of its column. On the left a stretch takes it, since
  // the file lists have a greatest height.
  right->addWidget(operators_, 1);
  right->addSpacing(fontMetrics().height() / 2);
  right->addWidget(rulesCaption);
  right->addWidget(rulesText);
  right->addLayout(rulesRow);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(fontMetrics().averageCharWidth() * 2);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons_);

  connect(buttons_, &QDialogButtonBox::accepted, this, &ImportCallsDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &ImportCallsDialog::reject);
  // Watching the models rather than the buttons catches every way in which a row comes or goes.
  for (QListWidget* list : {callLogs_, numbering_}) {
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, &ImportCallsDialog::updateOk);
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &ImportCallsDialog::updateOk);
  }
  // Hands over the whole list at each change, because setRegistryFiles starts from nothing. Three
  // files added together insert three rows and call this three times; the last call has all three,
  // and the readings before it are dropped.
  const auto readRegistry = [this] { operators_->setRegistryFiles(Paths(*numbering_)); };
  connect(numbering_->model(), &QAbstractItemModel::rowsInserted, this, readRegistry);
  connect(numbering_->model(), &QAbstractItemModel::rowsRemoved, this, readRegistry);
  // The signal's flag is not used: updateOk asks the picker itself. It also puts right the
  // updateOk of the row signals, which runs before the new reading has begun.
  connect(operators_, &OperatorPicker::readingChanged, this, &ImportCallsDialog::updateOk);
  connect(callLogs_->model(), &QAbstractItemModel::rowsInserted, this, &ImportCallsDialog::readSims);
  connect(callLogs_->model(), &QAbstractItemModel::rowsRemoved, this, &ImportCallsDialog::readSims);
  // The rules file may skip calls; read once it is typed, not at each key.
  connect(rules_, &QLineEdit::editingFinished, this, &ImportCallsDialog::readSims);
  connect(sims_, &SimPicker::choiceChanged, this, &ImportCallsDialog::updateOk);
  // The first readings began before the connections were made, so their signals have not reached
  // updateOk.
  updateOk();

  fitTexts();
  // Wider at first, so that the paths show.
  const int first = fontMetrics().averageCharWidth() * kFirstWidthChars;
  // The height is what the wrapped texts need at this very width, less where the screen has no
  // room for it.
  resize(QSize(first, layout->totalHeightForWidth(first)).boundedTo(room()));
}

// The base class handles the event first. A layout request comes when a child's size hint changes,
// as when a status line under a list grows from one line to four.
bool ImportCallsDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // A text that changed may need more lines.
  if (event->type() == QEvent::LayoutRequest) fitTexts();
  return handled;
}

// Sets the least size from the height the layout needs at the least width. An unchanged size is
// not set again, so a layout request that follows from here does not go round in a circle.
void ImportCallsDialog::fitTexts() {
  const int least = fontMetrics().averageCharWidth() * kLeastWidthChars;
  // Width and height are bounded separately: 700 by 900 in a room of 1350 by 688 becomes 700 by
  // 688.
  const QSize fitted = QSize(least, layout()->totalHeightForWidth(least)).boundedTo(room());
  if (fitted != minimumSize()) setMinimumSize(fitted);
}

// The available area leaves out the desktop's panels, and the allowance the window's frame: 1366
// by 728 leaves 1350 by 688.
QSize ImportCallsDialog::room() const { return screen()->availableGeometry().size() - kFrameAllowance; }

// Sets up a list the caller has made and returns a new widget that holds it beside its buttons.
// What a change of the rows sets off is connected by the constructor.
QWidget* ImportCallsDialog::makeFileList(QListWidget* list, const FileListTexts& texts) {
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setMinimumHeight(fontMetrics().height() * 3);
  list->setMaximumHeight(fontMetrics().height() * 5);
  auto* add = new QPushButton(texts.add, this);
  auto* remove = new QPushButton(texts.remove, this);
  add->setObjectName(texts.addObject);
  remove->setObjectName(texts.removeObject);
  add->setAccessibleName(texts.addName);
  remove->setAccessibleName(texts.removeName);
  add->setAutoDefault(false);
  remove->setAutoDefault(false);
  // `texts` is copied into the lambda: the reference is to a temporary of the caller, gone long
  // before the button is clicked.
  connect(add, &QPushButton::clicked, this, [this, list, texts] {
    // Paths are compared as exact text, so one file written in two ways counts as two. A cancelled
    // dialog returns an empty list, and nothing is added.
    const QStringList present = Items(*list);
    for (const QString& path : QFileDialog::getOpenFileNames(this, texts.caption, QString(), texts.filter)) {
      if (!present.contains(path)) list->addItem(path);
    }
  });
  // Deleting an item takes its row out of the list and so emits rowsRemoved. selectedItems returns
  // a list of its own, which the deleting does not disturb.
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
  if (path.isEmpty()) return;
  rules_->setText(path);
  // setText does not emit editingFinished, so the SIM cards have to be read again from here.
  readSims();
}

// Nothing but spaces counts as no rules file. accept saves the text untrimmed, which does no harm,
// as it is trimmed here at each use.
std::optional<std::string> ImportCallsDialog::rulesFile() const {
  const QString path = rules_->text().trimmed();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// Logs and rules are handed over together, so a change of either one comes through here.
void ImportCallsDialog::readSims() { sims_->setCallLogs(Paths(*callLogs_), rulesFile()); }

// OK needs at least one call log and both pickers done with reading. Registry files are not
// required: without any, the operator picker has nothing to read and does not hold OK back.
void ImportCallsDialog::updateOk() {
  // With several cards and none ticked the import would only refuse.
  const bool simsReady = !sims_->isReading() && (!sims_->offersChoice() || !sims_->pickedSims().isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(callLogs_->count() > 0 && !operators_->isReading() && simsReady);
}

calls::UsageRequest ImportCallsDialog::request() const {
  calls::UsageRequest request;
  request.callLogs = Paths(*callLogs_);
  request.numbering = Paths(*numbering_);
  request.rules = rulesFile();
  // One's own operator means something only with a registry.
  if (!request.numbering.empty()) {
    // These are the names of rows ticked in the list as read. A remembered pick that no operator
    // of the chosen files answers to is left out.
    for (const QString& name : operators_->pickedNames()) request.own.push_back(name.toStdString());
  }
  for (const QString& sim : sims_->pickedSims()) request.sims.push_back(sim.toStdString());
  return request;
}

// Only this way out writes the settings; Cancel goes to reject and leaves them as they were.
void ImportCallsDialog::accept() {
  settings_.setValue(kCallLogsKey, Items(*callLogs_));
  settings_.setValue(kNumberingKey, Items(*numbering_));
  settings_.setValue(kRulesKey, rules_->text());
  // Saved in the form that setPicks takes back, not as the names that request sends.
  settings_.setValue(kOwnOperatorsKey, operators_->picks());
  // The list just saved replaces the single name, which the constructor would no longer read.
  settings_.remove(kOwnKey);
  settings_.setValue(kSimsKey, sims_->picks());
  QDialog::accept();
}

}  // namespace compare
