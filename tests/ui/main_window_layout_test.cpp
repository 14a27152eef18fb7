// SPDX-License-Identifier: MIT
// The main window as designed: caption, size, and where every control sits,
// what it shows and in which font, one row per control.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/ui/dialog_probe.h"
#include "ui/Unit1.h"
#include "ui/widgets/window_style.h"

namespace {

using calc::testing::ScopedDecimalSeparator;

// How a control is drawn and sized.
enum class Look {
  // The look decides which checks a row gets: the font and colour, and whether the size is
  // compared with the table or with the control's own size hint.
  kPlain,     // the window's font; a fixed box
  kAutoSize,  // the window's font; a label sized to its text on one line
  kBlueBold,  // blue bold; a label sized to its text, or a fixed box
};

// One control: its parent, its box in that parent (for a label sized to its
// text only the top-left corner counts), its text.
struct ControlRow {
  // The object name, by which the control is looked up in the form.
  const char* name;
  const char* parent;
  QRect box;
  Look look;
  // UTF-8. A null pointer means that the text is not checked, as for the bevels, while "" demands
  // an empty text.
  const char* text;
};

// The zero size makes QRect::isEmpty() true, which marks a blue bold label as sized to its text,
// while topLeft() still gives the position.
QRect At(int left, int top) { return QRect(left, top, 0, 0); }

// Boxes are in the coordinates of the named parent, so moving a group box leaves the rows of its
// children valid. Decimal values are written with a comma, as the fixture's separator requires. An
// ampersand, as in "&Выйти", is part of the compared text.
const ControlRow kControls[] = {
    // The client area, below the menu bar.
    {"BitBtn1", "Client", {640, 480, 75, 25}, Look::kPlain, "&Выйти"},
    {"PageControl1", "Client", {8, 8, 713, 465}, Look::kPlain, nullptr},
    // The first page.
    {"GroupBox1", "TabSheet1", {0, 4, 705, 433}, Look::kPlain, ""},
    {"Label9", "GroupBox1", At(16, 26), Look::kAutoSize, "Абонентская плата:"},
    {"Edit1", "GroupBox1", {128, 22, 97, 21}, Look::kPlain, "0"},
    {"GroupBox2", "GroupBox1", {0, 40, 705, 297}, Look::kPlain, ""},
    {"Label7", "GroupBox1", At(16, 360), Look::kAutoSize, "Время выговоренное в месяц (в минутах):"},
    {"Edit8", "GroupBox1", {232, 352, 121, 21}, Look::kPlain, "100"},
    {"BitBtn2", "GroupBox1", {592, 400, 105, 25}, Look::kPlain, "Подсчитать"},
    {"Label8", "GroupBox1", At(16, 392), Look::kAutoSize, "Курс у.е. на день подсчета:"},
    {"Edit9", "GroupBox1", {232, 384, 121, 21}, Look::kPlain, "28,6"},
    {"CheckBox1", "GroupBox1", {520, 48, 180, 17}, Look::kBlueBold, "Посекундная тарификация"},
    // The call table's grid.
    {"Bevel1", "GroupBox2", {264, 8, 4, 281}, Look::kPlain, nullptr},
    {"Bevel2", "GroupBox2", {360, 8, 4, 281}, Look::kPlain, nullptr},
    {"Bevel3", "GroupBox2", {512, 8, 4, 281}, Look::kPlain, nullptr},
    {"Bevel4", "GroupBox2", {8, 32, 689, 4}, Look::kPlain, nullptr},
    {"Bevel5", "GroupBox2", {8, 144, 505, 4}, Look::kPlain, nullptr},
    {"Bevel6", "GroupBox2", {8, 176, 505, 4}, Look::kPlain, nullptr},
    // Its headings.
    {"Label1", "GroupBox2", At(16, 8), Look::kBlueBold, "Исходящие"},
    {"Label2", "GroupBox2", At(272, 8), Look::kBlueBold, "% от времени"},
    {"Label5", "GroupBox2", At(368, 8), Look::kBlueBold, "цена за минуту (в у.е.)"},
    {"Label10", "GroupBox2", At(16, 152), Look::kBlueBold, "Входящие"},
    // Its rows: caption, share, price.
    {"Label3", "GroupBox2", At(11, 48), Look::kAutoSize, "звонки на мобильные телефоны свой компании:"},
    {"Edit2", "GroupBox2", {272, 40, 73, 21}, Look::kPlain, "40"},
    {"Edit5", "GroupBox2", {376, 40, 105, 21}, Look::kPlain, "0,04"},
    {"Label4", "GroupBox2", At(11, 80), Look::kAutoSize, "звонки на другие мобильные:"},
    {"Edit3", "GroupBox2", {272, 72, 73, 21}, Look::kPlain, "15"},
    {"Edit6", "GroupBox2", {376, 72, 105, 21}, Look::kPlain, "0,14"},
    {"Label6", "GroupBox2", At(11, 112), Look::kAutoSize, "звонки на городские номера:"},
    {"Edit4", "GroupBox2", {272, 104, 73, 21}, Look::kPlain, "5"},
    {"Edit7", "GroupBox2", {376, 104, 105, 21}, Look::kPlain, "0,14"},
    {"Label11", "GroupBox2", At(11, 192), Look::kAutoSize, "звонки со своих мобильных:"},
    {"Edit10", "GroupBox2", {272, 184, 73, 21}, Look::kPlain, "25"},
    {"Edit12", "GroupBox2", {376, 184, 105, 21}, Look::kPlain, "0"},
    {"Label13", "GroupBox2", At(11, 224), Look::kAutoSize, "звонки с мобильных других компаний:"},
    {"Edit11", "GroupBox2", {272, 220, 73, 21}, Look::kPlain, "10"},
    {"Edit13", "GroupBox2", {376, 220, 105, 21}, Look::kPlain, "0"},
    {"Label12", "GroupBox2", At(11, 256), Look::kAutoSize, "звонки с городских:"},
    {"Edit14", "GroupBox2", {272, 256, 73, 21}, Look::kPlain, "5"},
    {"Edit15", "GroupBox2", {376, 256, 105, 21}, Look::kPlain, "0,14"},
    // The short-call column, its captions word-wrapped in fixed boxes.
    {"Label32", "GroupBox2", {520, 48, 150, 26}, Look::kPlain, "Сколько % от всего времени вы говорите меньше минуты:"},
    {"Edit18", "GroupBox2", {552, 80, 89, 21}, Look::kPlain, "0"},
    {"Label16",
     "GroupBox2",
     {520, 120, 168, 26},
     Look::kPlain,
     "Сколько в среднем длиться звонок, если он меньше минуты:"},
    {"Edit19", "GroupBox2", {552, 160, 89, 21}, Look::kPlain, "0"},
};

class MainWindowLayoutTest : public ::testing::Test {
 protected:
  // Must stay above form_: members are built in order and destroyed in reverse, so the comma is in
  // force for the whole life of the form. The table expects texts such as "28,6".
  ScopedDecimalSeparator separator_{','};
  TForm1 form_;
};

TEST_F(MainWindowLayoutTest, HasItsCaptionAndSize) {
  EXPECT_EQ(form_.objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Zolvex 1.0a"));  // a Latin a
  // 742 x 572 outside a frame of 4-pixel borders and a 19-pixel caption,
  // which the window manager draws.
  EXPECT_EQ(form_.size(), QSize(734, 545));
  const Qt::WindowFlags flags = form_.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowLayoutTest, EveryControlSitsAndReadsAsDesigned) {
  // fromRgb() gives an opaque colour whatever the alpha bits of its argument. That matters because
  // the comparison of colours below includes alpha.
  const QColor blue = QColor::fromRgb(kClBlue);
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    // The search covers all levels below the form, so finding a control says nothing about where
    // it sits; the parent is checked separately.
    auto* control = form_.findChild<QWidget*>(QLatin1String(row.name));
    // The lines below dereference the pointer. A failure here ends the whole test, so the rows
    // after a missing control are not checked, whereas a failed EXPECT lets the loop go on.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
    // Blue bold rows come in both kinds, told apart by the box. Label1 is At(16, 8), an empty box,
    // so it is sized to its text; CheckBox1 has 180 x 17 and is compared as a fixed box.
    const bool autoSize = row.look == Look::kAutoSize || (row.look == Look::kBlueBold && row.box.isEmpty());
    if (autoSize) {
      EXPECT_EQ(control->pos(), row.box.topLeft());
      // The width of a text depends on the installed fonts, so the size is held against the
      // control's own hint and not against a number.
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      // For a child widget geometry() is relative to the parent, as the table's boxes are.
      EXPECT_EQ(control->geometry(), row.box);
    }
    if (row.text != nullptr) {
      EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
    }
    const bool blueBold = row.look == Look::kBlueBold;
    // Compared with the flag in both directions: a plain control that turns bold or blue fails
    // just as a heading that loses its style does.
    EXPECT_EQ(control->font().bold(), blueBold);
    // The Active group is named explicitly, so the result does not depend on whether the window
    // has the focus; the form is not even shown here.
    EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText) == blue, blueBold);
  }
}

TEST_F(MainWindowLayoutTest, CheckBoxStartsUnchecked) { EXPECT_FALSE(form_.CheckBox1->isChecked()); }

TEST_F(MainWindowLayoutTest, PagesCarryTheirCaptionsAndTheFirstIsActive) {
  QTabWidget* pages = form_.PageControl1;
  // Stops the test if a page is missing, since widget(1) would then be null and is dereferenced
  // below.
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("TabSheet1"));
  EXPECT_EQ(pages->tabText(0), QStringLiteral("Простой тариф"));
  EXPECT_EQ(pages->widget(1)->objectName(), QStringLiteral("TabSheet2"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("Сложный тариф"));
  // The search is recursive, so the second page must hold no widgets at any depth.
  EXPECT_TRUE(pages->widget(1)->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(MainWindowLayoutTest, MenuHoldsItsItemsInOrder) {
  struct ItemRow {
    const char* name;
    const char* caption;
  };
  // The lambda returns nothing because ASSERT_EQ leaves through a plain return. Such a failure
  // ends only this call, so the other menus are still compared.
  const auto expectItems = [](const QList<QAction*>& actions, std::initializer_list<ItemRow> rows) {
    // The count is checked first, which keeps the index below within the list and also catches
    // surplus items. The cast avoids comparing a signed size with an unsigned one.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(rows.size()));
    qsizetype i = 0;
    for (const ItemRow& row : rows) {
      const QAction* action = actions[i++];
      // A submenu is named on its QMenu, not on the action that opens it, whereas a plain item
      // carries the name itself. So "N11" is read from the menu and "N1" from the action.
      const QString name = action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
      EXPECT_EQ(name, QLatin1String(row.name));
      EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
    }
  };
  EXPECT_EQ(form_.menuBar()->objectName(), QStringLiteral("MainMenu1"));
  // The order of the rows is the order on the bar. "N5" opens no menu here, so its name comes from
  // the action, unlike its two neighbours.
  expectItems(form_.MainMenu1->actions(), {{"N11", "Расчет"}, {"N21", "Справка"}, {"N5", "ВЫХОД"}});
  expectItems(form_.N11->actions(), {{"N1", "Простой тариф"}, {"N4", "Сложный тариф"}});
  expectItems(form_.N21->actions(), {{"N2", "Информация"}, {"N3", "О программе"}});
}

}  // namespace
