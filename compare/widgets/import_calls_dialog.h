// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H
#define COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H

// File > Import Calls…: the call logs with the SIM cards whose calls count,
// the registry files, one's own operators ticked in the list the registry
// gives and the rules file, as the last import left them in the settings. Each file says what it is and
// where it comes from, for one who has never seen a registry.

#include <QDialog>
#include <QStringList>
#include <optional>
#include <string>

#include "calls/usage_import.h"

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSettings;
QT_END_NAMESPACE

namespace compare {

class OperatorPicker;
class SimPicker;

class ImportCallsDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the choices from `settings`, and writes them there when accepted.
  explicit ImportCallsDialog(QSettings& settings, QWidget* parent = nullptr);

  // Once the registry files are read: OK waits for them.
  calls::UsageRequest request() const;
  OperatorPicker* operatorPicker() const { return operators_; }
  SimPicker* simPicker() const { return sims_; }

  void accept() override;

 protected:
  bool event(QEvent* event) override;

 private:
  struct FileListTexts {
    QString addObject, removeObject;  // the buttons' object names
    QString add, remove;              // the buttons, with their letters
    QString addName, removeName;      // what a screen reader says of them
    QString caption, filter;          // of the file dialog
  };

  // A list of files with buttons to add and remove some.
  QWidget* makeFileList(QListWidget* list, const FileListTexts& texts);
  void browseRules();
  std::optional<std::string> rulesFile() const;
  // The SIM cards of the call logs, to choose from.
  void readSims();
  void updateOk();
  // The wrapped texts need their height at a width: the least size keeps
  // every one whole, unless the screen is too small for it, where the
  // buttons stay on it rather than the texts whole.
  void fitTexts();
  QSize room() const;

  QSettings& settings_;
  QListWidget* callLogs_ = nullptr;
  QListWidget* numbering_ = nullptr;
  SimPicker* sims_ = nullptr;
  OperatorPicker* operators_ = nullptr;
  QLineEdit* rules_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_IMPORT_CALLS_DIALOG_H
