// SPDX-License-Identifier: MIT
#include "compare/widgets/compare_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

#include "compare/document/chart_minutes.h"
#include "compare/document/figure_places.h"
#include "compare/editing/document_editor.h"
#include "compare/files/call_import.h"
#include "compare/files/file_identity.h"
#include "compare/files/file_name.h"
#include "compare/files/plan_document_file.h"
#include "compare/model/comparison_model.h"
#include "compare/model/problem_texts.h"
#include "compare/widgets/about_box.h"
#include "compare/widgets/chart_export.h"
#include "compare/widgets/cheapest_status.h"
#include "compare/widgets/compare_settings.h"
#include "compare/widgets/cost_chart.h"
#include "compare/widgets/import_calls_dialog.h"
#include "compare/widgets/message_boxes.h"
#include "compare/widgets/month_costs_dialog.h"
#include "compare/widgets/plan_delegate.h"
#include "compare/widgets/plan_terms_panel.h"
#include "compare/widgets/priced_for_label.h"
#include "compare/widgets/pricing_progress.h"
#include "compare/widgets/recent_files.h"
#include "compare/widgets/screen_fit.h"
#include "compare/widgets/table_clipboard.h"
#include "compare/widgets/undo_actions.h"
#include "compare/widgets/usage_panel.h"
#include "plans/figure_text.h"

namespace compare {

namespace {

// The first local file among dropped things; empty when there is none.
QString DroppedFile(const QMimeData& data) {
  // Web links are passed over: a drop of one link and two files gives the first of the files, and
  // the second file is ignored.
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// Both the lowest value of the minutes box and its step, so stepping up from the bottom gives 10,
// 20, 30 and so on.
constexpr int kLeastChartMinutes = 10;
constexpr int kMostColumnChars = 24;
constexpr int kTermsColumnChars = 10;
// Also the ceiling for reachUsageMinutes(), so a very large usage stops the chart here.
constexpr int kMostChartMinutes = 10000;
// The least heights of the chart and the table, in lines of text: with them
// the window fits a screen of 800 x 500 (1600 x 1000 at scale 2).
constexpr int kLeastChartLines = 7;
constexpr int kLeastTableLines = 3;
// The chart's least width, in characters, beside the plan's terms: where
// the window is narrower the terms scroll, the chart keeps its titles.
constexpr int kLeastChartChars = 40;

// saveLayout() writes these keys and restoreLayout() reads them. Renaming one orphans the value
// already stored, and that part of the layout falls back to its default.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kTermsSplitterKey = QStringLiteral("window/termsSplitter");
const QString kTermsPanelKey = QStringLiteral("window/termsPanel");

}  // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QMainWindow(parent),
      editor_(new DocumentEditor(this)),
      model_(new ComparisonModel(editor_, this)),
      usagePanel_(nullptr),
      table_(new QTableView(this)),
      chartMinutes_(new QSpinBox(this)),
      chart_(new CostChart(this)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      termsPanel_(nullptr),
      termsSplitter_(new QSplitter(Qt::Horizontal, this)) {
  editor_->reset(compare::DefaultDocument(tr("Plan 1").toStdString()));
  usagePanel_ = new UsagePanel(editor_, this);

  table_->setObjectName(QStringLiteral("plansTable"));
  table_->setAccessibleName(tr("Plans"));
  // The view makes its selection model here. The terms panel and the currentRowChanged connection
  // below take that object, so they must come later, and setting a model again would leave them
  // listening to the old one.
  table_->setModel(model_);
  // A view does not own its delegate; the table as parent is what deletes it.
  table_->setItemDelegate(new PlanDelegate(table_));
  // A key typed on a cell starts editing it; moving between cells does not,
  // so that the arrow keys move between them.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // Tab leaves the table instead of walking through its cells, which the tab order set further
  // down depends on.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Sized by the rows in view: a column sized by 50 000 rows after every
  // key would keep the window from answering.
  table_->horizontalHeader()->setResizeContentsPrecision(0);
  // No text widens a column past this, however long: a long name is elided
  // and whole in its tooltip, and the costs stay in the window.
  table_->horizontalHeader()->setMaximumSectionSize(table_->fontMetrics().averageCharWidth() * kMostColumnChars);
  // A billed plan's terms are the longest texts of a row: they start narrow,
  // elided and whole in their tooltips, and widen as the user drags them.
  for (const int column : {kBillingColumn, kPackagesColumn}) {
    // This comes after the mode of the whole header, which would overwrite it, and after
    // setModel(), since a column must exist before it can have a mode of its own.
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
    table_->horizontalHeader()->resizeSection(column, table_->fontMetrics().averageCharWidth() * kTermsColumnChars);
  }

  chartMinutes_->setObjectName(QStringLiteral("chartMinutes"));
  // The range is set before the value: a new spin box reaches only 99 and would cut a larger value
  // down to that.
  chartMinutes_->setRange(kLeastChartMinutes, kMostChartMinutes);
  chartMinutes_->setSingleStep(kLeastChartMinutes);
  // valueChanged is not connected yet, so this draws nothing from a half-built window; the
  // updateChart() near the end of the constructor makes the first chart.
  chartMinutes_->setValue(kDefaultChartMinutes);
  chartMinutes_->setAccessibleName(tr("Minutes the chart reaches"));
  auto* chartMinutesLabel = new QLabel(tr("Chart &up to, minutes:"), this);
  chartMinutesLabel->setBuddy(chartMinutes_);
  // The chart can be reached with Tab, but a click on it leaves the focus where it was.
  chart_->setFocusPolicy(Qt::TabFocus);
  chart_->setMinimumHeight(fontMetrics().height() * kLeastChartLines);
  chart_->setMinimumWidth(fontMetrics().averageCharWidth() * kLeastChartChars);
  table_->setMinimumHeight(fontMetrics().height() * (kLeastTableLines - 1));

  auto* chartPanel = new QWidget(this);
  auto* chartLayout = new QVBoxLayout(chartPanel);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  auto* minutesRow = new QHBoxLayout;
  minutesRow->addWidget(chartMinutesLabel);
  minutesRow->addWidget(chartMinutes_);
  minutesRow->addStretch(1);
  chartLayout->addLayout(minutesRow);
  chartLayout->addWidget(chart_, 1);

  // The line that says what the costs are for sits on the table, and takes
  // one of its least lines: small screens have none to spare.
  auto* plansPanel = new QWidget(this);
  auto* plansLayout = new QVBoxLayout(plansPanel);
  plansLayout->setContentsMargins(0, 0, 0, 0);
  plansLayout->setSpacing(0);
  plansLayout->addWidget(new PricedForLabel(editor_, this));
  plansLayout->addWidget(table_, 1);

  // The current plan's terms beside the chart, not the table: the table
  // needs the whole width of a laptop's screen for its costs.
  termsPanel_ = new PlanTermsPanel(editor_, table_->selectionModel(), this);
  termsSplitter_->addWidget(chartPanel);
  termsSplitter_->addWidget(termsPanel_);
  termsSplitter_->setStretchFactor(0, 1);
  // Hidden from the View menu, never squeezed to nothing.
  termsSplitter_->setCollapsible(1, false);
  termsSplitter_->setObjectName(QStringLiteral("chartAndTerms"));
  // Handle 0 of a splitter is never shown; handle 1 is the divider before the second widget, and
  // exists only once that widget has been added.
  termsSplitter_->handle(1)->setAccessibleName(tr("Divider between the chart and the plan's terms"));
  splitter_->addWidget(plansPanel);
  splitter_->addWidget(termsSplitter_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setObjectName(QStringLiteral("plansAndChart"));
  splitter_->handle(1)->setAccessibleName(tr("Divider between the plans and the chart"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  const int margin = style()->pixelMetric(QStyle::PM_LayoutTopMargin) / 2;
  layout->setContentsMargins(margin, margin, margin, 0);
  layout->addWidget(usagePanel_);
  layout->addWidget(splitter_, 1);
  setCentralWidget(central);
  statusBar()->addWidget(new CheapestStatus(editor_, this), 1);

  // Each call puts its second widget right after its first, so the chain has to be built from
  // front to back: usage fields, table, terms controls, minutes, chart. `previous` carries the end
  // of the chain from one link to the next.
  setTabOrder(usagePanel_->lastField(), table_);
  QWidget* previous = table_;
  for (QWidget* control : termsPanel_->tabOrder()) {
    setTabOrder(previous, control);
    previous = control;
  }
  setTabOrder(previous, chartMinutes_);
  setTabOrder(chartMinutes_, chart_);

  // Needs the terms panel and the editor, and must run before restoreLayout(), which checks the
  // menu's Plan Terms action.
  createActions();
  new PricingProgress(editor_, this);
  connect(editor_, &DocumentEditor::comparisonChanged, this, &CompareWindow::updateChart);
  connect(editor_->undoStack(), &QUndoStack::cleanChanged, this, &CompareWindow::updateTitle);
  connect(chartMinutes_, &QSpinBox::valueChanged, this, &CompareWindow::updateChart);
  // A billed plan's terms, which the table only shows, are edited in the
  // panel: a double click or Enter on them goes there.
  connect(table_, &QAbstractItemView::activated, this, &CompareWindow::editTerms);
  // The current plan has a line of its own.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CompareWindow::showChart);
  // The curves must be computed before a plan becomes current: startOnFirstPlan() sets off
  // currentRowChanged, and showChart() then draws curves_ as it finds them.
  updateChart();
  startOnFirstPlan();
  updateTitle();
  restoreLayout();
  setAcceptDrops(true);
}

void CompareWindow::restoreLayout() {
  const QSettings settings = CompareSettings();
  // With nothing stored the byte array is empty and restoreGeometry() returns false, so a first
  // run takes the default size below.
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
    // Room for the window manager's frame and a panel on any screen.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    // The minimum is applied last and so wins over the screen. With 1000 x 700 available, the room
    // is 900 x 630 and the window gets that size, unless its minimum is larger.
    resize(QSize(1120, 780).boundedTo(room).expandedTo(minimumSizeHint()));
  } else if (windowState() == Qt::WindowNoState) {
    // No screen holds the centre when, say, a monitor has been unplugged since; the window's own
    // screen is then used. A maximized or full-screen window does not come here, as its size is
    // not its own to choose.
    const QScreen* onScreen = QGuiApplication::screenAt(geometry().center());
    setGeometry(FitOnScreen(geometry(), (onScreen ? onScreen : screen())->availableGeometry(), kFrameAllowance,
                            minimumSizeHint()));
  }
  splitter_->restoreState(settings.value(kSplitterKey).toByteArray());
  termsSplitter_->restoreState(settings.value(kTermsSplitterKey).toByteArray());
  // setChecked() does not emit triggered, so the menu action's slot does not run and the focus
  // stays put at start. The panel is therefore shown or hidden by the call that follows. Without a
  // stored value it is shown.
  termsPanelAction_->setChecked(settings.value(kTermsPanelKey, true).toBool());
  showTermsPanel(termsPanelAction_->isChecked());
}

void CompareWindow::saveLayout() const {
  QSettings settings = CompareSettings();
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kSplitterKey, splitter_->saveState());
  // A hidden panel has no width to remember: the one it had comes back.
  if (!termsPanel_->isHidden()) settings.setValue(kTermsSplitterKey, termsSplitter_->saveState());
  // isHidden() tells whether the panel itself was hidden, while isVisible() would also be false
  // whenever the window is not on screen.
  settings.setValue(kTermsPanelKey, !termsPanel_->isHidden());
}

// The undo stack, a child of the editor, says it is clean while it goes; and
// a cell being edited is written to the editor as the window hides on its
// way: both too late for this window.
CompareWindow::~CompareWindow() {
  // Child objects are deleted by the base class after this body, when the members of this class
  // may no longer be called. The second line also cuts the lambda that enables By Month, because
  // this window is its context object.
  editor_->undoStack()->disconnect(this);
  editor_->disconnect(this);
}

void CompareWindow::createActions() {
  // Makes an action owned by the window, since a menu does not take ownership in addAction(). It
  // connects triggered, which comes from the user and not from setChecked(). `slot` may be a
  // member function or a lambda.
  const auto action = [this](QMenu* menu, const QString& text, const QKeySequence& keys, auto slot) {
    auto* act = new QAction(text, this);
    act->setShortcut(keys);
    connect(act, &QAction::triggered, this, slot);
    menu->addAction(act);
    return act;
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  action(file, tr("&New"), QKeySequence::New, &CompareWindow::newFile);
  action(file, tr("&Open…"), QKeySequence::Open, &CompareWindow::open);
  recentFiles_ = new RecentFiles(file->addMenu(tr("Open &Recent")), this);
  connect(recentFiles_, &RecentFiles::chosen, this, &CompareWindow::openChosen);
  action(file, tr("&Save"), QKeySequence::Save, &CompareWindow::save);
  action(file, tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &CompareWindow::saveAs);
  file->addSeparator();
  action(file, tr("&Import Calls…"), QKeySequence(Qt::CTRL | Qt::Key_I), &CompareWindow::chooseCalls);
  action(file, tr("Export &CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E), &CompareWindow::exportCsv);
  action(file, tr("Export C&hart…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &CompareWindow::exportChart);
  file->addSeparator();
  action(file, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(UndoActions::MakeUndo(editor_->undoStack(), this));
  edit->addAction(UndoActions::MakeRedo(editor_->undoStack(), this));
  edit->addSeparator();
  action(edit, tr("Cu&t"), QKeySequence::Cut, &CompareWindow::cut);
  action(edit, tr("&Copy"), QKeySequence::Copy, &CompareWindow::copy);
  action(edit, tr("&Paste"), QKeySequence::Paste, &CompareWindow::paste);
  edit->addSeparator();
  action(edit, tr("&Add Plan"), QKeySequence(Qt::Key_Insert), &CompareWindow::addPlan);
  action(edit, tr("&Duplicate Plan"), QKeySequence(Qt::CTRL | Qt::Key_D), &CompareWindow::duplicatePlan);
  action(edit, tr("Re&move Plan"), QKeySequence(Qt::Key_Delete), &CompareWindow::removePlans);
  action(edit, tr("Move Plan &Up"), QKeySequence(Qt::CTRL | Qt::Key_Up), &CompareWindow::movePlanUp);
  action(edit, tr("Move Plan Do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down), &CompareWindow::movePlanDown);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  // A checkable action has already switched when triggered arrives, so `shown` is the new state.
  // Only showing the panel moves the focus, to the first control, so tabOrder() must not be empty.
  termsPanelAction_ = action(view, tr("Plan &Terms"), QKeySequence(Qt::CTRL | Qt::Key_T), [this](bool shown) {
    showTermsPanel(shown);
    if (shown) termsPanel_->tabOrder().front()->setFocus(Qt::OtherFocusReason);
  });
  termsPanelAction_->setCheckable(true);
  byMonth_ = action(view, tr("By &Month…"), QKeySequence(), &CompareWindow::showMonthCosts);
  // Run once directly as well, for the document that was set before this connection existed.
  const auto enableByMonth = [this] { byMonth_->setEnabled(editor_->document().calls != nullptr); };
  connect(editor_, &DocumentEditor::comparisonChanged, this, enableByMonth);
  enableByMonth();

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  action(help, tr("&About"), QKeySequence(), [this] { AboutBox::Show(this); });
}

// Does not ask about unsaved changes: open() and openChosen() do so before calling it. When
// reading fails, the plans, the path and the stamp all stay as they were.
bool CompareWindow::openFile(const QString& path) {
  OpenedDocument opened = PlanDocumentFile::Open(path);
  if (!opened.document) {
    showError(opened.error);
    return false;
  }
  editor_->reset(std::move(*opened.document));
  startOnFirstPlan();
  fileStamp_ = FileStamp::Of(path);
  setFilePath(path);
  recentFiles_->add(path);
  return true;
}

void CompareWindow::openChosen(const QString& path) {
  if (!maybeSave()) return;
  // Reading a FIFO waits for a writer, a device may never end.
  const QFileInfo info(path);
  // Plain files, folders and missing paths go on without a question; what is left is something
  // that exists but is none of these.
  if (info.exists() && !info.isFile() && !info.isDir() &&
      ShowMessage(this, MessageKind::kCaution, tr("Not a Plan File"),
                  tr("%1 is not a plain file but a pipe or a device: reading it may never end. Open it anyway?")
                      .arg(info.fileName()),
                  QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Open) {
    return;
  }
  // A file that fails to open leaves the recent list, while one the user declined above keeps its
  // place.
  if (!openFile(path)) recentFiles_->remove(path);
}

void CompareWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance on entry Qt would not deliver the drop itself.
  if (!DroppedFile(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CompareWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(*event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // The question about unsaved changes comes after the drop has ended, so
  // that the program the file came from does not wait for the answer.
  QTimer::singleShot(0, this, [this, path] { openChosen(path); });
}

// Goes through three gates: complete plans, leave to overwrite, and the write itself. The window's
// state changes only after all three, so a failed save leaves the plans marked as changed and
// under their old path.
bool CompareWindow::saveFile(const QString& path) {
  QString error = incompleteReason();
  // Asked only for plans that can be saved. A refusal returns without a message, since the user
  // has just given that answer.
  if (error.isEmpty() && !mayOverwrite(path)) return false;
  if (error.isEmpty()) error = PlanDocumentFile::Save(editor_->check(), path);
  if (!error.isEmpty()) {
    showError(tr("The plans are not saved. %1").arg(error));
    return false;
  }
  // Taken after the write, so that this window's own save does not look like a change by another
  // program next time.
  fileStamp_ = FileStamp::Of(path);
  editor_->undoStack()->setClean();
  // cleanChanged is emitted only when the clean state changes. Saving unchanged plans under a new
  // name gets its new title from this call.
  setFilePath(path);
  recentFiles_->add(path);
  return true;
}

bool CompareWindow::mayOverwrite(const QString& path) {
  // The stamp belongs to the open file alone. For another path there is nothing to compare, and
  // the Save As dialog has its own question about existing files.
  if (filePath_.isEmpty() || !SameFile(path, filePath_)) return true;
  const FileStamp now = FileStamp::Of(path);
  // A file deleted in the meantime is written anew without a question, as nothing would be lost.
  if (!now.exists || !now.differsFrom(fileStamp_)) return true;
  const QMessageBox::StandardButton answer = ShowMessage(
      this, MessageKind::kCaution, tr("File Changed"),
      tr("%1 has changed on disk since it was opened or saved here, by another program or window. "
         "Overwrite it with the plans of this window?")
          .arg(ShownFileName(QFileInfo(path).fileName())),
      QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel, {{QMessageBox::Save, tr("&Overwrite")}});
  // Cancelling or closing the box counts as no. saveFile() then returns false, and maybeSave()
  // passes that on, so the window stays open.
  return answer == QMessageBox::Save;
}

// The export would replace the plans it was made of.
bool CompareWindow::isOpenFile(const QString& exportPath) {
  // True means the export must stop and the user has already been told why; callers simply return.
  if (filePath_.isEmpty() || !SameFile(exportPath, filePath_)) return false;
  showError(tr("%1 is the plan file open in this window: an export is never written over it.").arg(exportPath));
  return true;
}

void CompareWindow::closeEvent(QCloseEvent* event) {
  // The layout is stored only when the window really closes; ignoring the event keeps it open
  // after a cancelled question or a failed save.
  if (maybeSave()) {
    saveLayout();
    event->accept();
  } else {
    event->ignore();
  }
}

void CompareWindow::newFile() {
  if (!maybeSave()) return;
  editor_->reset(compare::DefaultDocument(tr("Plan 1").toStdString()));
  startOnFirstPlan();
  // Stamp and path are cleared together: with an empty path the next save goes through Save As.
  fileStamp_ = {};
  setFilePath({});
}

void CompareWindow::open() {
  // Choosing Discard here throws nothing away yet. If the file dialog is then cancelled, the
  // changed plans are still in the window.
  if (!maybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Plans"), QFileInfo(filePath_).path(),
                                                    tr("Plan files (*.toml);;All files (*)"));
  if (!path.isEmpty()) openFile(path);
}

void CompareWindow::chooseCalls() {
  // The paths chosen are kept, never what the files hold.
  QSettings settings = CompareSettings();
  ImportCallsDialog dialog(settings, this);
  if (dialog.exec() == QDialog::Accepted) importCalls(dialog.request());
}

bool CompareWindow::importCalls(const calls::UsageRequest& request) {
  const std::string rate = editor_->document().Usage(UsageField::kRate);
  CallImportResult result;
  // Reading and pricing a long log takes a while.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Whatever stops the import, the usage and the plans stay as they were;
  // `result` is assigned only when the import returns.
  try {
    result = CallImport::Run(request, rate);
  } catch (const std::bad_alloc&) {
    // The handlers set only the text. `ok` keeps the value of a fresh result, and the test below
    // has to find it false.
    result.text = tr("The calls are not imported: there is not enough memory to read them.");
  } catch (const std::exception& error) {
    result.text = tr("The calls are not imported: %1").arg(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    result.text = tr("The calls are not imported: their reading failed.");
  }
  if (!result.ok) {
    // Each override cursor needs exactly one restore, so both ways out have their own. It comes
    // before the message box, which would otherwise show the wait cursor.
    QApplication::restoreOverrideCursor();
    showError(result.text);
    return false;
  }
  // Reached only after a successful import. The wait cursor stays on until the new usage is in
  // place.
  editor_->replaceUsage(result.usage, tr("call import"));
  QApplication::restoreOverrideCursor();
  reachUsageMinutes();
  ShowMessage(this, MessageKind::kInformation, tr("Calls Imported"), result.text);
  return true;
}

void CompareWindow::showMonthCosts() {
  // Holds for callers other than the menu action, which is disabled without calls.
  if (!editor_->document().calls) return;
  MonthCostsDialog dialog(*editor_, this);
  dialog.exec();
}

void CompareWindow::reachUsageMinutes() {
  const std::optional<calc::TMoney> minutes = plans::FigureValue(editor_->check().file.usage.minutes.text);
  // The amounts are fixed-point, kMoneyOne to the unit, so the box's value is scaled up before
  // comparing. The chart only ever grows here: with 600 in the box, a usage of 500 changes
  // nothing, while 600 itself goes on.
  if (!minutes || *minutes < static_cast<calc::TMoney>(chartMinutes_->value()) * calc::kMoneyOne) return;
  // A tenth beyond the usage, in whole hundreds.
  const double beyond = static_cast<double>(*minutes) / static_cast<double>(calc::kMoneyOne) * 1.1;
  // A usage of 600 gives 660, rounded up to 700; 9500 gives 10450, then 10500, and is cut to
  // 10000. Taking the minimum before the cast also keeps a huge usage within an int. A changed
  // value redraws the chart through valueChanged.
  chartMinutes_->setValue(static_cast<int>(std::min(std::ceil(beyond / 100) * 100, double(kMostChartMinutes))));
}

// True only when a file was written, which maybeSave() relies on before plans are dropped.
bool CompareWindow::save() { return filePath_.isEmpty() ? saveAs() : saveFile(filePath_); }

bool CompareWindow::saveAs() {
  QFileDialog dialog(this, tr("Save Plans"), filePath_, tr("Plan files (*.toml)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name without a suffix would be hidden by the filter of Open.
  dialog.setDefaultSuffix(QStringLiteral("toml"));
  // A successful save also makes the chosen file the window's own, so later saves go there.
  return dialog.exec() == QDialog::Accepted && saveFile(dialog.selectedFiles().value(0));
}

void CompareWindow::exportCsv() {
  // Checked before the dialog, so that nobody picks a name in vain. An export leaves the path, the
  // stamp and the undo stack alone: unsaved plans stay unsaved.
  QString error = incompleteReason();
  if (!error.isEmpty()) {
    showError(tr("The comparison is not exported. %1").arg(error));
    return;
  }
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Export Comparison"), QFileInfo(filePath_).path(), tr("CSV files (*.csv)"));
  if (path.isEmpty() || isOpenFile(path)) return;
  error = PlanDocumentFile::WriteAtomically(
      path, PlanDocumentFile::ComparisonCsv(editor_->check(), editor_->document().callLog()));
  if (!error.isEmpty()) showError(error);
}

void CompareWindow::exportChart() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export Chart"), QFileInfo(filePath_).path(),
                                                    tr("PNG pictures (*.png);;SVG drawings (*.svg)"));
  if (path.isEmpty() || isOpenFile(path)) return;
  // The picture has the size seen on screen. A chart of 800 x 300 at a pixel ratio of 2 becomes a
  // PNG of 1600 x 600 pixels.
  const QString error = ChartExport::Save(*chart_, path, chart_->size(), chart_->devicePixelRatioF());
  if (!error.isEmpty()) showError(error);
}

void CompareWindow::startOnFirstPlan() {
  if (model_->rowCount() > 0) {
    // NoUpdate makes the cell current without selecting it: commands on the current plan work at
    // once, yet nothing is highlighted.
    table_->selectionModel()->setCurrentIndex(model_->index(0, kNameColumn), QItemSelectionModel::NoUpdate);
  }
}

int CompareWindow::currentRow() const {
  const QModelIndex current = table_->currentIndex();
  // Callers test for the negative row, which stands for an empty table or no current cell.
  return current.isValid() ? current.row() : -1;
}

void CompareWindow::selectOnly(int row, int column) {
  table_->selectionModel()->setCurrentIndex(model_->index(row, column), QItemSelectionModel::ClearAndSelect);
}

void CompareWindow::addPlan() {
  // The new plan goes below the current one, or to the end when there is none. It is inserted
  // first and selected after, since its row must exist by then.
  const int row = currentRow() < 0 ? model_->rowCount() : currentRow() + 1;
  editor_->addPlan(row);
  selectOnly(row, compare::kNameColumn);
}

void CompareWindow::duplicatePlan() {
  const int row = currentRow();
  if (row < 0) return;
  editor_->duplicatePlan(row);
  selectOnly(row + 1, compare::kNameColumn);
}

void CompareWindow::removePlans() {
  QList<int> rows;
  // There is one index per selected cell, so a row with five selected cells is listed five times,
  // and in no promised order. Without a selection the current plan is meant.
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) rows.append(index.row());
  if (rows.isEmpty() && currentRow() >= 0) rows.append(currentRow());
  editor_->removePlans(rows);
}

void CompareWindow::editTerms(const QModelIndex& cell) {
  // Activation is reported for cells of all columns; only the two terms columns lead to the panel.
  if (!compare::IsTermsColumn(cell.column())) return;
  // Shown before the focus is given, as a hidden control cannot take the keyboard.
  showTermsPanel(true);
  QWidget* control = cell.column() == compare::kPackagesColumn ? termsPanel_->packages()
                                                               : static_cast<QWidget*>(termsPanel_->billing());
  // An old plan's terms are its kind alone.
  if (!control->isVisibleTo(termsPanel_)) control = termsPanel_->kind();
  control->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::showTermsPanel(bool shown) {
  termsPanel_->setVisible(shown);
  // Keeps the menu's tick in step when the panel is opened from the table. No loop arises, because
  // setChecked() does not emit triggered.
  termsPanelAction_->setChecked(shown);
}

void CompareWindow::movePlan(int delta) {
  const int row = currentRow();
  const int to = row + delta;
  // The row is tested by itself: with no current plan, moving down would give -1 + 1 = 0, which
  // looks like a valid target.
  if (row < 0 || to < 0 || to >= model_->rowCount()) return;
  // Read before the move, which can shift the current cell, so that the selection follows the plan
  // in the same column.
  const int column = table_->currentIndex().column();
  editor_->movePlan(row, to);
  selectOnly(to, column);
}

void CompareWindow::movePlanUp() { movePlan(-1); }
void CompareWindow::movePlanDown() { movePlan(+1); }

QLineEdit* CompareWindow::focusedField() const {
  // While a cell is being edited the focus is in its editor and not on the table, so a line edit
  // there gets cut, copy and paste too. Any other focused widget gives null, and the commands then
  // act on the table.
  return table_->hasFocus() ? nullptr : qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

void CompareWindow::copy() {
  if (QLineEdit* field = focusedField()) {
    field->copy();
    return;
  }
  const CellRange range = SelectedRange(*table_);
  if (!range.isEmpty()) QApplication::clipboard()->setText(CopyCells(*model_, range));
}

void CompareWindow::cut() {
  if (QLineEdit* field = focusedField()) {
    field->cut();
    return;
  }
  const CellRange range = SelectedRange(*table_);
  // An empty selection leaves the clipboard as it was.
  if (range.isEmpty()) return;
  QApplication::clipboard()->setText(CopyCells(*model_, range));
  editor_->clearCells(range.top, range.bottom, range.left, range.right);
}

void CompareWindow::paste() {
  if (QLineEdit* field = focusedField()) {
    field->paste();
    return;
  }
  const CellRange range = SelectedRange(*table_);
  // Without a selection the block goes past the last plan, starting at the name: with 3 plans that
  // is row 3, counted from 0.
  editor_->pasteCells(range.isEmpty() ? model_->rowCount() : range.top,
                      range.isEmpty() ? compare::kNameColumn : range.left, QApplication::clipboard()->text());
}

bool CompareWindow::maybeSave() {
  // True means the caller may replace or drop the plans. Clean plans need no question.
  if (editor_->undoStack()->isClean()) return true;
  const QMessageBox::StandardButton answer =
      ShowMessage(this, MessageKind::kCaution, tr("Unsaved Changes"), tr("The plans have changed. Save them?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // A save that fails or is cancelled counts as a no, so the plans are not lost after the user
  // asked to keep them.
  if (answer == QMessageBox::Save) return save();
  return answer == QMessageBox::Discard;
}

// Returns the first obstacle to writing the plans, or an empty text when there is none. Usage
// comes first, then the plans from top to bottom, each with its cells before its terms.
QString CompareWindow::incompleteReason() const {
  const compare::DocumentCheck& check = editor_->check();
  const compare::ComparisonDocument& document = editor_->document();
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) {
    const QString text = QString::fromStdString(document.usage[i]);
    if (!compare::FileMayHold(check.usage[i])) {
      const plans::FigureInfo& figure = compare::FigureOfField(static_cast<compare::UsageField>(i));
      return tr("Usage: %1").arg(ProblemTexts::CellProblem(check.usage[i], text, &figure));
    }
  }
  // Each field has passed by itself at this point, so what still keeps the usage from being ready
  // is reported as the sum of the shares.
  if (!check.usageReady()) return tr("The shares do not add up to 100.");
  if (document.plans.empty()) return tr("There is no plan.");
  for (std::size_t row = 0; row < check.rows.size(); ++row) {
    for (int column = 0; column < compare::kInputColumns; ++column) {
      const compare::CellProblem problem = check.rows[row][static_cast<std::size_t>(column)];
      // A value out of range does not stop a save or an export; every other cell problem does.
      if (problem == compare::CellProblem::kNone || problem == compare::CellProblem::kOutOfRange) continue;
      const QString text = model_->index(static_cast<int>(row), column).data().toString();
      // Plans are counted from 1 for the user. The problem's text is filled in last, so a percent
      // sign and digit typed into a cell are not taken for a place to fill.
      return tr("Plan %1: %2")
          .arg(row + 1)
          .arg(ProblemTexts::CellProblem(problem, text, compare::FigureOfColumn(column)));
    }
    for (const int column : {compare::kBillingColumn, compare::kPackagesColumn}) {
      const QString problem = ProblemTexts::TermsProblem(document.plans[row], check.terms[row], column);
      if (!problem.isEmpty()) return tr("Plan %1: %2").arg(row + 1).arg(problem);
    }
  }
  return {};
}

void CompareWindow::showError(const QString& text) {
  ShowMessage(this, MessageKind::kError, tr("Zolvex: plan comparison"), ShownFileName(text));
}

void CompareWindow::setFilePath(const QString& path) {
  // Callers set fileStamp_ just before this, so that path and stamp describe the same file.
  filePath_ = path;
  updateTitle();
}

void CompareWindow::updateTitle() {
  const QString name = filePath_.isEmpty() ? tr("Untitled") : ShownFileName(QFileInfo(filePath_).fileName());
  // Qt replaces [*] with its mark for changed files while the window is flagged as modified, and
  // removes it otherwise.
  setWindowTitle(tr("%1[*] — Zolvex: plan comparison").arg(name));
  setWindowModified(!editor_->undoStack()->isClean());
}

void CompareWindow::updateChart() {
  // The curves are recomputed only when the comparison or the minutes change. Moving to another
  // plan goes straight to showChart(), which reuses them.
  curves_.update(editor_->check(), chartMinutes_->value());
  showChart();
}

void CompareWindow::showChart() {
  const int row = currentRow();
  // Without a current plan no row is passed, rather than -1, which would turn into a huge index as
  // an unsigned number.
  chart_->showCurves(editor_->check(), editor_->results(), curves_,
                     row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
}

}  // namespace compare
