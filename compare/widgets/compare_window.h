// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_COMPARE_WINDOW_H
#define COMPARE_WIDGETS_COMPARE_WINDOW_H

// The comparison window: the usage above, the plans table with its ranking
// in the middle, the chart of cost by minutes below, the current plan's
// terms beside it; the files of
// zolvex-calc, exports, and undo of every edit.

#include <QMainWindow>
#include <QString>

#include "calls/usage_import.h"
#include "compare/document/cost_curves.h"
#include "compare/files/file_stamp.h"

QT_BEGIN_NAMESPACE
class QAction;
class QLineEdit;
class QModelIndex;
class QSpinBox;
class QSplitter;
class QTableView;
QT_END_NAMESPACE

namespace compare {

class ComparisonModel;
class DocumentEditor;
class CostChart;
class PlanTermsPanel;
class RecentFiles;
class UsagePanel;

class CompareWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CompareWindow(QWidget* parent = nullptr);
  ~CompareWindow() override;

  // Opens a plan file; when it does not read, says why (the reader's
  // message) and keeps the window as it was. No question about unsaved
  // changes.
  bool openFile(const QString& path);
  // Saves to `path`, which becomes the window's file; when that fails, says
  // why and keeps everything as it was. When `path` is the window's file
  // and someone else has written it since it was opened or saved, asks
  // first whether to overwrite it.
  bool saveFile(const QString& path);
  // Replaces the usage with that of the call logs of `request`, as one undo
  // step that keeps their calls in memory for the billed plans; shows a
  // summary of the calls and widens the chart to the usage's minutes; when
  // they do not read, or their reading fails in any way (out of memory
  // too), says why and keeps the usage as it was. The plans stay as they
  // are.
  bool importCalls(const calls::UsageRequest& request);

  DocumentEditor* editor() const { return editor_; }
  ComparisonModel* model() const { return model_; }
  UsagePanel* usagePanel() const { return usagePanel_; }
  QTableView* table() const { return table_; }
  CostChart* chart() const { return chart_; }
  QSpinBox* chartMinutes() const { return chartMinutes_; }
  PlanTermsPanel* termsPanel() const { return termsPanel_; }
  // View > Plan Terms, which shows and hides the panel.
  QAction* termsPanelAction() const { return termsPanelAction_; }
  QAction* byMonthAction() const { return byMonth_; }
  const QString& filePath() const { return filePath_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A plan file dropped on the window opens, after the question about
  // unsaved changes.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void newFile();
  void open();
  // Opens a recent or dropped file, asking first about unsaved changes.
  void openChosen(const QString& path);
  void chooseCalls();
  bool save();
  bool saveAs();
  void exportCsv();
  void exportChart();
  void showMonthCosts();
  void addPlan();
  void duplicatePlan();
  void removePlans();
  void movePlanUp();
  void movePlanDown();
  void copy();
  void cut();
  void paste();
  // The field the focus is in, for the Edit menu's clipboard items: a
  // usage field or a cell being edited.
  QLineEdit* focusedField() const;

  void createActions();
  // The size, place and splitter of the last window closed, or a size that
  // fits the screen.
  void restoreLayout();
  void saveLayout() const;
  // False when `path` is the window's file, changed on disk since, and the
  // user would rather not overwrite it.
  bool mayOverwrite(const QString& path);
  // True, after saying so, when an export would go onto the window's file.
  bool isOpenFile(const QString& exportPath);
  // Asks what to do with unsaved changes; false when the user cancels or a
  // save fails.
  bool maybeSave();
  // Widens the chart past the usage's minutes, so that its marker shows.
  void reachUsageMinutes();
  // The reason the document cannot be written as a plan file, if any.
  QString incompleteReason() const;
  void showError(const QString& text);
  void setFilePath(const QString& path);
  void updateTitle();
  void updateChart();
  void showChart();
  void showTermsPanel(bool shown);
  // Shows the panel with the keyboard on the terms of `cell`'s column.
  void editTerms(const QModelIndex& cell);
  void movePlan(int delta);
  int currentRow() const;
  // A new or opened document starts on its first plan, so that the terms
  // panel has one to show before a click; called once the chart has it.
  void startOnFirstPlan();
  // Makes the cell current and the only one selected.
  void selectOnly(int row, int column);

  DocumentEditor* editor_;
  ComparisonModel* model_;
  UsagePanel* usagePanel_;
  QTableView* table_;
  QSpinBox* chartMinutes_;
  CostChart* chart_;
  compare::CostCurves curves_;
  QString filePath_;
  FileStamp fileStamp_;  // of filePath_ when last read or written here
  QSplitter* splitter_;
  PlanTermsPanel* termsPanel_;
  // The chart, and the current plan's terms beside it.
  QSplitter* termsSplitter_;
  QAction* termsPanelAction_ = nullptr;
  RecentFiles* recentFiles_ = nullptr;
  QAction* byMonth_ = nullptr;  // only while calls are imported
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_COMPARE_WINDOW_H
