// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <cstddef>
#include <limits>

#include "calc/money.h"
#include "calc/plan_defaults.h"
#include "desktop/artwork.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/platform/error_report.h"
#include "ui/platform/menu_letters.h"
#include "ui/platform/window_placement.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/label.h"
#include "ui/widgets/make_control.h"
#include "ui/widgets/window_style.h"

TForm1* Form1 = nullptr;

namespace {

// The window was designed at an outer size of 742 x 572 with a sizeable frame
// of 4-pixel borders and a 19-pixel caption; what Qt sizes here is the inside
// of the frame (menu bar included), the frame itself being the window
// manager's.
constexpr int kFrameBorder = 4;
constexpr int kCaption = 19;
constexpr QSize kInsideFrame(742 - 2 * kFrameBorder, 572 - 2 * kFrameBorder - kCaption);

const QString kSharesNot100Message = QStringLiteral("Сумма графы \"% от времени\" болжна быть равна 100");
const QString kInputErrorMessage = QStringLiteral("Вы где-то ошиблись в вводе данных");
const QString kShortShareMessage = QStringLiteral("Вы не должны набирать значение больше 99!!");
const QString kShortSecondsMessage = QStringLiteral("вы набрали значение больше 60 секунд");

// A column or section heading of the call table.
TLabel* MakeHeader(QWidget* parent, const char* name, const QPoint& at, const QString& text) {
  return MakeLabel(parent, name, at, text, WindowFont(kNormalFontPixels, true), QColor::fromRgb(kClBlue));
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A figure field. It holds whatever is typed or pasted, however long (Qt
// would cut a text at 32767 characters): the calculation judges it.
QLineEdit* MakeField(QWidget* parent, const char* name, const QRect& box) {
  auto* field = MakeControl<QLineEdit>(parent, name, box);
  field->setMaxLength(std::numeric_limits<int>::max());
  return field;
}

// A field of the call table is named by its row and its column, as in
// "звонки на другие мобильные: % от времени".
void NameByRowAndColumn(QLineEdit* edit, const QLabel* row, const QLabel* column) {
  edit->setAccessibleName(row->text() + QLatin1Char(' ') + column->text());
}

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The exit button's mnemonic letter. Typed without Alt it answers while a
// button or the check box has the focus (controls that take no text), and
// then only in this case: the mnemonic comparison folds case for the Latin
// letters alone. With Alt, Qt's own mnemonic takes either case.
const QString kExitMnemonic = QStringLiteral("В");

bool IsExitMnemonicWithoutAlt(const QKeyEvent* event, const QWidget* focus) {
  const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  return others == Qt::NoModifier && event->text() == kExitMnemonic && qobject_cast<const QAbstractButton*>(focus);
}

}  // namespace

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zolvex 1.0a"));
  setAccessibleDescription(QStringLiteral("Расчет месячной стоимости тарифа сотового телефона"));
  setWindowIcon(desktop::ArtworkIcon(QStringLiteral(":/icons/zolvex.png")));
  setFont(WindowFont());
  resize(kInsideFrame);
  CreateControls();
  CreateMenu();
  SetTabOrder();
  SetDefaultTexts();
  Connect();
  BitBtn1->setFocus();  // the first control in tab order
}

void TForm1::CreateControls() {
  auto* client = Named(new QWidget(this), "Client");
  setCentralWidget(client);

  BitBtn1 = MakeControl<TBitBtn>(client, "BitBtn1", {640, 480, 75, 25});
  BitBtn1->setText(QStringLiteral("&Выйти"));
  BitBtn1->SetGlyph(QStringLiteral(":/glyphs/exit.png"));
  BitBtn1->setAccessibleDescription(QStringLiteral("Завершает работу программы"));

  PageControl1 = MakeControl<QTabWidget>(client, "PageControl1", {8, 8, 713, 465});
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  PageControl1->addTab(TabSheet1, QStringLiteral("Простой тариф"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Сложный тариф"));
  PageControl1->setCurrentWidget(TabSheet1);
  PageControl1->setAccessibleName(QStringLiteral("Вид тарифа"));
  PageControl1->setAccessibleDescription(QStringLiteral("Простой тариф; сложный еще в разработке"));

  GroupBox1 = MakeControl<QGroupBox>(TabSheet1, "GroupBox1", {0, 4, 705, 433});

  Label9 = MakeLabel(GroupBox1, "Label9", {16, 26}, QStringLiteral("Абонентская плата:"));
  Edit1 = MakeField(GroupBox1, "Edit1", {128, 22, 97, 21});
  Label9->setBuddy(Edit1);  // the field's accessible name
  GroupBox2 = MakeControl<QGroupBox>(GroupBox1, "GroupBox2", {0, 40, 705, 297});
  CreateCallTable();
  Label7 = MakeLabel(GroupBox1, "Label7", {16, 360}, QStringLiteral("Время выговоренное в месяц (в минутах):"));
  Edit8 = MakeField(GroupBox1, "Edit8", {232, 352, 121, 21});
  Label7->setBuddy(Edit8);
  BitBtn2 = Named(TBitBtn::MakeOk(GroupBox1, QStringLiteral("Подсчитать")), "BitBtn2", {592, 400, 105, 25});
  BitBtn2->setAccessibleDescription(QStringLiteral("Подсчитывает стоимость тарифа за месяц"));
  Label8 = MakeLabel(GroupBox1, "Label8", {16, 392}, QStringLiteral("Курс у.е. на день подсчета:"));
  Edit9 = MakeField(GroupBox1, "Edit9", {232, 384, 121, 21});
  Label8->setBuddy(Edit9);

  // Created after GroupBox2, so it lies above the call table's fourth header cell.
  CheckBox1 =
      Named(new QCheckBox(QStringLiteral("Посекундная тарификация"), GroupBox1), "CheckBox1", {520, 48, 180, 17});
  CheckBox1->setFont(WindowFont(kNormalFontPixels, true));
  SetTextColour(CheckBox1, QColor::fromRgb(kClBlue));
  CheckBox1->setAccessibleDescription(QStringLiteral("Оператор считает время разговора по секундам, а не по минутам"));
}

void TForm1::CreateCallTable() {
  QWidget* table = GroupBox2;
  Bevel1 = MakeControl<TBevel>(table, "Bevel1", {264, 8, 4, 281});
  Bevel2 = MakeControl<TBevel>(table, "Bevel2", {360, 8, 4, 281});
  Bevel3 = MakeControl<TBevel>(table, "Bevel3", {512, 8, 4, 281});
  Bevel4 = MakeControl<TBevel>(table, "Bevel4", {8, 32, 689, 4});
  Bevel5 = MakeControl<TBevel>(table, "Bevel5", {8, 144, 505, 4});
  Bevel6 = MakeControl<TBevel>(table, "Bevel6", {8, 176, 505, 4});

  Label1 = MakeHeader(table, "Label1", {16, 8}, QStringLiteral("Исходящие"));
  Label2 = MakeHeader(table, "Label2", {272, 8}, QStringLiteral("% от времени"));
  Label5 = MakeHeader(table, "Label5", {368, 8}, QStringLiteral("цена за минуту (в у.е.)"));
  Label10 = MakeHeader(table, "Label10", {16, 152}, QStringLiteral("Входящие"));

  constexpr int kShareWidth = 73;
  constexpr int kPriceWidth = 105;
  constexpr int kFieldHeight = 21;
  const auto share = [&](const char* name, int top) {
    return MakeField(table, name, {272, top, kShareWidth, kFieldHeight});
  };
  const auto price = [&](const char* name, int top) {
    return MakeField(table, name, {376, top, kPriceWidth, kFieldHeight});
  };

  Label3 = MakeLabel(table, "Label3", {11, 48}, QStringLiteral("звонки на мобильные телефоны свой компании:"));
  Edit2 = share("Edit2", 40);
  Edit5 = price("Edit5", 40);
  Label4 = MakeLabel(table, "Label4", {11, 80}, QStringLiteral("звонки на другие мобильные:"));
  Edit3 = share("Edit3", 72);
  Edit6 = price("Edit6", 72);
  Label6 = MakeLabel(table, "Label6", {11, 112}, QStringLiteral("звонки на городские номера:"));
  Edit4 = share("Edit4", 104);
  Edit7 = price("Edit7", 104);
  Label11 = MakeLabel(table, "Label11", {11, 192}, QStringLiteral("звонки со своих мобильных:"));
  Edit10 = share("Edit10", 184);
  Edit12 = price("Edit12", 184);
  Label13 = MakeLabel(table, "Label13", {11, 224}, QStringLiteral("звонки с мобильных других компаний:"));
  Edit11 = share("Edit11", 220);
  Edit13 = price("Edit13", 220);
  Label12 = MakeLabel(table, "Label12", {11, 256}, QStringLiteral("звонки с городских:"));
  Edit14 = share("Edit14", 256);
  Edit15 = price("Edit15", 256);

  Label32 = MakeWrappedLabel(table, "Label32", {520, 48, 150, 26},
                             QStringLiteral("Сколько % от всего времени вы говорите меньше минуты:"));
  Edit18 = MakeField(table, "Edit18", {552, 80, 89, kFieldHeight});
  Label16 = MakeWrappedLabel(table, "Label16", {520, 120, 168, 26},
                             QStringLiteral("Сколько в среднем длиться звонок, если он меньше минуты:"));
  Edit19 = MakeField(table, "Edit19", {552, 160, 89, kFieldHeight});

  const QLabel* const rowCaptions[] = {Label3, Label4, Label6, Label11, Label13, Label12};
  const auto fields = DirectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    NameByRowAndColumn(fields[i].Share, rowCaptions[i], Label2);
    NameByRowAndColumn(fields[i].Price, rowCaptions[i], Label5);
  }
  Label32->setBuddy(Edit18);
  Edit18->setAccessibleDescription(QStringLiteral("Не больше 99"));
  Label16->setBuddy(Edit19);
  Edit19->setAccessibleDescription(QStringLiteral("Не больше 60 секунд"));
}

void TForm1::CreateMenu() {
  MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
  MainMenu1->setNativeMenuBar(false);  // stays in the window
  MainMenu1->setAccessibleName(QStringLiteral("Главное меню"));
  setMenuBar(MainMenu1);

  N11 = Named(MainMenu1->addMenu(QStringLiteral("Расчет")), "N11");
  N1 = Named(
      N11->addAction(desktop::ArtworkIcon(QStringLiteral(":/menu/green_disc.png")), QStringLiteral("Простой тариф")),
      "N1");
  N4 = Named(N11->addAction(desktop::ArtworkIcon(QStringLiteral(":/menu/magenta_sphere.png")),
                            QStringLiteral("Сложный тариф")),
             "N4");
  N11->setFont(WindowFont());  // a sub-menu is a window of its own: the font does not pass on to it
  N21 = Named(MainMenu1->addMenu(QStringLiteral("Справка")), "N21");
  N21->setFont(WindowFont());
  N2 = Named(N21->addAction(desktop::ArtworkIcon(QStringLiteral(":/menu/question.png")), QStringLiteral("Информация")),
             "N2");
  N3 = Named(N21->addAction(desktop::ArtworkIcon(QStringLiteral(":/menu/smile.png")), QStringLiteral("О программе")),
             "N3");
  N5 = Named(MainMenu1->addAction(QStringLiteral("ВЫХОД")), "N5");

  // Alt+В stays the exit button's mnemonic, which ends the program as "ВЫХОД" does.
  new TMenuLetters(this, MainMenu1, kExitMnemonic);  // owned by the bar
  // Qt's mnemonic is Alt with the letter alone: the upper-case letter comes
  // with Shift too, and would otherwise be typed into a field.
  auto* exitWithShift =
      new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key(kExitMnemonic.front().unicode())), this);
  connect(exitWithShift, &QShortcut::activated, BitBtn1, &QAbstractButton::animateClick);
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {
      BitBtn1, PageControl1, Edit1,  Edit2,  Edit3,  Edit4,  Edit5, Edit6,   Edit7, Edit10,    Edit11,
      Edit12,  Edit13,       Edit14, Edit15, Edit18, Edit19, Edit8, BitBtn2, Edit9, CheckBox1,
  };
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::SetDefaultTexts() {
  const calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  Edit1->setText(FromUtf8(defaults.FeeText));
  const auto fields = DirectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i].Share->setText(FromUtf8(defaults.Directions[i].ShareText));
    fields[i].Price->setText(FromUtf8(defaults.Directions[i].PriceText));
  }
  Edit8->setText(FromUtf8(defaults.MinutesText));
  Edit18->setText(FromUtf8(defaults.ShortShareText));
  Edit19->setText(FromUtf8(defaults.ShortSecondsText));
  Edit9->setText(FromUtf8(defaults.RateText));
  CheckBox1->setChecked(defaults.PerSecond);
}

void TForm1::Connect() {
  // Every handler runs inside RunHandler: what it lets escape goes to the
  // default error report instead of through Qt.
  const auto guarded = [this](void (TForm1::*handler)()) { return Guarded(this, handler, &hooks_.ShowMessage); };
  connect(BitBtn1, &QPushButton::clicked, this, guarded(&TForm1::BitBtn1Click));
  connect(BitBtn2, &QPushButton::clicked, this, guarded(&TForm1::BitBtn2Click));
  connect(Edit18, &QLineEdit::textChanged, this, guarded(&TForm1::Edit18Change));
  connect(Edit19, &QLineEdit::textChanged, this, guarded(&TForm1::Edit19Change));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (PageControl1->widget(index) == TabSheet2) RunHandler([this] { TabSheet2Show(); }, hooks_.ShowMessage);
  });
  connect(N2, &QAction::triggered, this, guarded(&TForm1::N2Click));
  connect(N3, &QAction::triggered, this, guarded(&TForm1::N3Click));
  connect(N4, &QAction::triggered, this, guarded(&TForm1::N4Click));
  connect(N5, &QAction::triggered, this, guarded(&TForm1::N5Click));
}

void TForm1::FormShow() {
  if (activateLayout_) activateLayout_();
}

void TForm1::BitBtn1Click() { hooks_.EndApplication(); }

void TForm1::BitBtn2Click() {
  const calc::TPlanOutcome outcome = calc::CalculatePlanCost(GatherPlanInputs(*this));
  switch (outcome.Kind) {
    case calc::pkSharesNot100: ShowErrorMessage(kSharesNot100Message); return;
    case calc::pkInputError: ShowErrorMessage(kInputErrorMessage); return;
    case calc::pkResult:
      Form2->Label2->setText(FromUtf8(outcome.AmountText));
      Form2->Label3->setText(FromUtf8(outcome.RoublesText));
      Form2->exec();
      return;
  }
}

void TForm1::ShowErrorMessage(const QString& text) const {
  const TMessageShower show = hooks_.ShowMessage;  // a copy: it may replace the hooks while it runs
  show(QStringLiteral("Error"), text);
}

void TForm1::CheckLimit(QLineEdit* edit, calc::TMoney limit, const QString& message) const {
  if (calc::ParseMoney(edit->text().toStdString()) > limit * calc::kMoneyOne) {
    ShowErrorMessage(message);
    edit->setText(QStringLiteral("0"));
  }
}

void TForm1::Edit18Change() { CheckLimit(Edit18, 99, kShortShareMessage); }

void TForm1::Edit19Change() { CheckLimit(Edit19, 60, kShortSecondsMessage); }

void TForm1::TabSheet2Show() {
  Form3->exec();
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::N2Click() { Form6->exec(); }

void TForm1::N3Click() { AboutBox->exec(); }

void TForm1::N4Click() { Form3->exec(); }

void TForm1::N5Click() { hooks_.EndApplication(); }

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;  // restored from minimised
  RunHandler([this] { FormShow(); }, hooks_.ShowMessage);
  if (!placed_) {
    PlaceWindow(this, TPosition::poScreenCenter);
    placed_ = true;
  }
}

// Enter activates the focused push button; anywhere else (an edit, the check
// box, the page tabs) it activates the default button "Подсчитать". The
// controls pass Enter on to their window, which has no default-button
// mechanism of its own outside a dialog.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (IsExitMnemonicWithoutAlt(event, focusWidget())) {
    event->accept();
    BitBtn1->click();
    return;
  }
  if (!IsEnter(event) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
    button->click();
  else
    BitBtn2->click();
}

std::array<TDirectionFields, calc::kCallDirections> TForm1::DirectionFields() const {
  return {{{Edit2, Edit5}, {Edit3, Edit6}, {Edit4, Edit7}, {Edit10, Edit12}, {Edit11, Edit13}, {Edit14, Edit15}}};
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) calc::ReadDecimalSeparator();
  QMainWindow::changeEvent(event);
}

calc::TPlanInputs GatherPlanInputs(const TForm1& form) {
  const auto text = [](const QLineEdit* edit) { return edit->text().toStdString(); };
  calc::TPlanInputs inputs;
  inputs.FeeText = text(form.Edit1);
  const auto fields = form.DirectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) inputs.Directions[i] = {text(fields[i].Share), text(fields[i].Price)};
  inputs.MinutesText = text(form.Edit8);
  inputs.ShortShareText = text(form.Edit18);
  inputs.ShortSecondsText = text(form.Edit19);
  inputs.RateText = text(form.Edit9);
  inputs.PerSecond = form.CheckBox1->isChecked();
  return inputs;
}
