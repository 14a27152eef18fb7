// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H
#define COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H

// File > Import Calls…: the call logs, the registry files, the rules file
// and one's own operator, as the last import left them in the settings.

#include <QDialog>
#include <QStringList>

#include "calls/usage_import.h"

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QSettings;
QT_END_NAMESPACE

namespace compare {

class ImportCallsDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the choices from `settings`, and writes them there when accepted.
  explicit ImportCallsDialog(QSettings& settings, QWidget* parent = nullptr);

  calls::UsageRequest request() const;

  void accept() override;

 private:
  // A list of files with buttons to add and remove some.
  QWidget* makeFileList(QListWidget* list, const QString& caption, const QString& filter);
  void browseRules();
  void updateOk();

  QSettings& settings_;
  QListWidget* callLogs_;
  QListWidget* numbering_;
  QLineEdit* rules_;
  QLineEdit* own_;
  QDialogButtonBox* buttons_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H
