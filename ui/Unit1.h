// SPDX-License-Identifier: MIT
#ifndef UI_UNIT1_H
#define UI_UNIT1_H

#include <QMainWindow>
#include <array>
#include <functional>
#include <utility>

#include "calc/plan_cost.h"
#include "ui/platform/application_end.h"
#include "ui/platform/message_dialog.h"

QT_BEGIN_NAMESPACE
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
QT_END_NAMESPACE

class TBevel;
class TBitBtn;
class TLabel;

// A call direction's two fields in the call table.
struct TDirectionFields {
  QLineEdit* Share;
  QLineEdit* Price;
};

// What the main window does beyond its own windows: show error boxes (the
// error message dialog and the default error report) and end the
// application. The real ones unless tests replace them to record the requests.
struct TMainWindowHooks {
  TMessageShower ShowMessage = ExecErrorBox;
  std::function<void()> EndApplication = ::EndApplication;
};

// The main window: the plan's figure fields, the calculation command, the
// menu, the turning away from the second page and the ways the program ends.
//
// Controls are laid out at fixed positions (pixels at 96 dpi) and nothing
// moves when the window is resized. Every control is a named member whose
// objectName is its name.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1();

  void SetHooks(TMainWindowHooks hooks) { hooks_ = std::move(hooks); }
  // What FormShow calls to activate the Russian keyboard layout; start-up
  // gives the desktop's (ui/platform/keyboard_layout.h). Nothing by default.
  void SetLayoutActivation(std::function<void()> activate) { activateLayout_ = std::move(activate); }

  TBitBtn* BitBtn1;  // "&Выйти"
  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Простой тариф"
  QWidget* TabSheet2;  // "Сложный тариф", never used
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;  // the call table

  QLineEdit* Edit1;  // fee
  QLineEdit* Edit2;  // shares of the six directions: 2, 3, 4, 10, 11, 14
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;  // prices of the six directions: 5, 6, 7, 12, 13, 15
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit8;  // minutes
  QLineEdit* Edit9;  // exchange rate
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QLineEdit* Edit12;
  QLineEdit* Edit13;
  QLineEdit* Edit14;
  QLineEdit* Edit15;
  QLineEdit* Edit18;  // short-call share
  QLineEdit* Edit19;  // short-call duration

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label16;
  TLabel* Label32;

  TBevel* Bevel1;  // vertical grid lines at x = 264, 360, 512
  TBevel* Bevel2;
  TBevel* Bevel3;
  TBevel* Bevel4;  // under the header row
  TBevel* Bevel5;  // above and below the incoming rows' header
  TBevel* Bevel6;

  TBitBtn* BitBtn2;  // "Подсчитать", the default button
  QCheckBox* CheckBox1;

  QMenuBar* MainMenu1;
  QMenu* N11;   // "Расчет"
  QAction* N1;  // "Простой тариф"
  QAction* N4;  // "Сложный тариф"
  QMenu* N21;   // "Справка"
  QAction* N2;  // "Информация"
  QAction* N3;  // "О программе"
  QAction* N5;  // "ВЫХОД"

  // Each call direction's fields, in the order of TPlanInputs::Directions.
  std::array<TDirectionFields, calc::kCallDirections> DirectionFields() const;

 public slots:
  void FormShow();
  void BitBtn1Click();
  void BitBtn2Click();
  void Edit18Change();
  void Edit19Change();
  void TabSheet2Show();
  void N2Click();
  void N3Click();
  void N4Click();
  void N5Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateCallTable();
  void CreateMenu();
  void SetTabOrder();
  void SetDefaultTexts();
  void Connect();
  // The error message dialog of the window's own messages.
  void ShowErrorMessage(const QString& text) const;
  // A field limit: a value above `limit` whole units is reported and replaced
  // by "0". A text that does not convert raises EConvertError from here.
  void CheckLimit(QLineEdit* edit, calc::TMoney limit, const QString& message) const;

  TMainWindowHooks hooks_;
  std::function<void()> activateLayout_;
  bool placed_ = false;
};

// The calculation's inputs: the current texts of the figure fields (UTF-8)
// and the state of the per-second check box.
calc::TPlanInputs GatherPlanInputs(const TForm1& form);

// The main window, created first at start-up; lives to the end of the run.
extern TForm1* Form1;

#endif  // UI_UNIT1_H
