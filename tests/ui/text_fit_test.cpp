// SPDX-License-Identifier: MIT
// Every caption fits its control at the device pixel ratio the test runs at
// (CTest runs this program under QT_SCALE_FACTOR 1, 1.5 and 2): labels,
// check box, buttons and page tabs of every window show their whole text.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <functional>
#include <memory>
#include <string>

#include "tests/ui/dialog_probe.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/placed_dialog.h"

namespace {

// Matches the space QCommonStyle leaves between a button's icon and its text.
constexpr int kIconSpacing = 4;

std::string NameOf(const QWidget* control) {
  return control->window()->objectName().toStdString() + "." + control->objectName().toStdString() + " \"" +
         control->property("text").toString().toStdString() + "\"";
}

// The caption's room in a label: one line of the text's width, or for a
// word-wrapped label the lines its width gives.
void ExpectFits(const QLabel* label) {
  if (label->text().isEmpty()) return;  // a picture
  const QRect room = label->contentsRect();
  const QFontMetrics metrics = label->fontMetrics();
  QSize need;
  if (label->wordWrap()) {
    const QRect unbounded(0, 0, room.width(), 1 << 20);
    need = metrics.boundingRect(unbounded, Qt::TextWordWrap | int(label->alignment()), label->text()).size();
  } else {
    need = QSize(metrics.horizontalAdvance(label->text()), metrics.height());
  }
  EXPECT_LE(need.width(), room.width()) << NameOf(label);
  EXPECT_LE(need.height(), room.height()) << NameOf(label);
}

QString WithoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

void ExpectFits(const QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  const QFontMetrics metrics = box->fontMetrics();
  EXPECT_LE(metrics.horizontalAdvance(WithoutMnemonic(box->text())), room.width()) << NameOf(box);
  EXPECT_LE(metrics.height(), room.height()) << NameOf(box);
}

// Where a button draws its icon and text.
QRect ContentsOf(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Icon and text side by side, centred in the button's contents.
void ExpectFits(const QPushButton* button) {
  const QRect room = ContentsOf(button);
  const QFontMetrics metrics = button->fontMetrics();
  int need = metrics.horizontalAdvance(WithoutMnemonic(button->text()));
  if (!button->icon().isNull()) need += button->iconSize().width() + kIconSpacing;
  EXPECT_LE(need, room.width()) << NameOf(button);
  EXPECT_LE(std::max(metrics.height(), button->icon().isNull() ? 0 : button->iconSize().height()), room.height())
      << NameOf(button);
}

void ExpectFits(const QTabBar* bar) {
  for (int i = 0; i < bar->count(); ++i) {
    SCOPED_TRACE(bar->tabText(i).toStdString());
    QStyleOptionTab option;
    option.initFrom(bar);
    option.rect = bar->tabRect(i);
    option.text = bar->tabText(i);
    option.shape = bar->shape();
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(WithoutMnemonic(bar->tabText(i))), room.width()) << NameOf(bar);
    EXPECT_TRUE(bar->rect().contains(option.rect)) << NameOf(bar);
  }
}

// A label must not run under a field or a button beside it.
void ExpectClearOfInputs(const QLabel* label, const QWidget& window) {
  const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
  for (const QWidget* input : window.findChildren<QWidget*>()) {
    const bool takesInput =
        qobject_cast<const QLineEdit*>(input) != nullptr || qobject_cast<const QAbstractButton*>(input) != nullptr;
    if (!takesInput || !input->isVisibleTo(&window)) continue;
    const QRect inputArea(input->mapTo(&window, QPoint(0, 0)), input->size());
    EXPECT_FALSE(area.intersects(inputArea)) << NameOf(label) << " runs under " << NameOf(input);
  }
}

// Every visible captioned control of the shown window `window`.
void ExpectEveryCaptionFits(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      ExpectFits(label);
      ExpectClearOfInputs(label, window);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) ExpectFits(box);
    if (const auto* button = qobject_cast<const QPushButton*>(control)) ExpectFits(button);
    if (const auto* bar = qobject_cast<const QTabBar*>(control)) ExpectFits(bar);
  }
}

// The checks themselves: a control one pixel short of its caption is caught,
// one that is just wide enough passes.
TEST(TextFit, CaptionOnePixelTooWideIsCaught) {
  QWidget window;
  window.setObjectName(QStringLiteral("Probe"));
  const QString text = QStringLiteral("Посекундная тарификация");
  auto* line = new QLabel(text, &window);
  auto* wrapped = new QLabel(text, &window);
  wrapped->setWordWrap(true);
  auto* box = new QCheckBox(text, &window);
  auto* button = new QPushButton(text, &window);
  window.show();
  const int advance = line->fontMetrics().horizontalAdvance(text);
  const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                        box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  struct Case {
    const char* name;
    std::function<void(int shortBy)> size;  // sizes the control `shortBy` pixels short of its caption
    std::function<void()> check;
  };
  const Case cases[] = {
      {"label", [&](int by) { line->resize(advance - by, line->sizeHint().height()); }, [&] { ExpectFits(line); }},
      {"word-wrapped label", [&](int by) { wrapped->resize(advance, wrapped->heightForWidth(advance) - by); },
       [&] { ExpectFits(wrapped); }},
      {"check box", [&](int by) { box->resize(indicator + advance - by, box->sizeHint().height()); },
       [&] { ExpectFits(box); }},
      {"button",
       [&](int by) {
         const int frame = button->width() - ContentsOf(button).width();
         button->resize(advance + frame - by, button->sizeHint().height());
       },
       [&] { ExpectFits(button); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.size(1);
    EXPECT_NONFATAL_FAILURE(c.check(), "Probe");
    c.size(0);
    c.check();
  }
}

std::string Ratio() { return "device pixel ratio " + std::to_string(qApp->devicePixelRatio()); }

TEST(TextFit, MainWindowCaptionsFit) {
  SCOPED_TRACE(Ratio());
  TForm1 form;
  form.show();
  ExpectEveryCaptionFits(form);
}

TEST(TextFit, DialogWindowCaptionsFit) {
  SCOPED_TRACE(Ratio());
  for (const DialogKind& kind : AllDialogKinds()) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<TPlacedDialog> window = kind.make();
    if (auto* result = qobject_cast<TForm2*>(window.get())) {
      result->Label2->setText(QStringLiteral("6,018 $."));
      result->Label3->setText(QStringLiteral("172,1148 р."));
    }
    window->show();
    ExpectEveryCaptionFits(*window);
    window->hide();
  }
}

TEST(TextFit, ErrorMessageCaptionsFit) {
  SCOPED_TRACE(Ratio());
  for (const char* text : {"Сумма графы \"% от времени\" болжна быть равна 100", "Вы где-то ошиблись в вводе данных",
                           "'' is not a valid floating point value."}) {
    SCOPED_TRACE(text);
    const auto box = MakeErrorBox(QStringLiteral("Error"), QString::fromUtf8(text));
    box->show();
    ExpectEveryCaptionFits(*box);
    box->hide();
  }
}

}  // namespace
