// SPDX-License-Identifier: MIT
// What an assistive technology finds: walking the accessible tree of each
// window, every control a person can reach has a name, and the buttons, the
// check box, the page control and the windows a short description as well.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

#include "tests/accessible_walk.h"
#include "tests/ui/dialog_probe.h"
#include "ui/Unit1.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/placed_dialog.h"

namespace {

// Roles a person works with; each needs a name.
bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::MenuBar:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::AlertMessage: return true;
    default: return false;
  }
}

// Roles that also need a description: what pressing or choosing does. (Qt
// gives a tab bar no description of its own: the page control holds it.)
bool NeedsDescription(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::AlertMessage: return true;
    default: return false;
  }
}

const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));

// Walks the shown window `window` and reports every reachable control
// without a name, or without a Russian description where one is needed.
// Returns the objects (widgets, menu actions) of the controls it checked.
QSet<const QObject*> ExpectNamedAndDescribed(QWidget& window) {
  QSet<const QObject*> checked;
  Walk(QAccessible::queryAccessibleInterface(&window), "", [&](QAccessibleInterface* node, const std::string& path) {
    const QAccessible::Role role = node->role();
    if (!IsInteractive(role)) return;
    checked.insert(node->object());
    EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << path;
    if (NeedsDescription(role)) {
      const QString description = node->text(QAccessible::Description);
      EXPECT_TRUE(description.contains(kCyrillic)) << "no Russian description: " << path;
    }
  });
  return checked;
}

// The walk reached the window and every control of it that takes the focus
// from the keyboard, so none escaped the checks.
void ExpectReached(const QSet<const QObject*>& checked, const QWidget& window) {
  EXPECT_TRUE(checked.contains(&window));
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&window)) {
      // The page control hands its focus to its tab bar.
      const QWidget* focused = control->focusProxy() != nullptr ? control->focusProxy() : control;
      EXPECT_TRUE(checked.contains(focused)) << "not reached: " << control->objectName().toStdString();
    }
  }
}

TEST(Accessibility, EveryReachableControlOfTheMainWindowIsNamedAndButtonsDescribed) {
  TForm1 form;
  form.show();
  QSet<const QObject*> checked = ExpectNamedAndDescribed(form);
  ExpectReached(checked, form);
  for (QMenu* menu : {form.N11, form.N21}) {  // a sub-menu's items are there while it is open
    SCOPED_TRACE(menu->objectName().toStdString());
    menu->popup(form.mapToGlobal(QPoint(0, 0)));
    checked += ExpectNamedAndDescribed(*menu);
    menu->hide();
  }
  for (const QAction* item : {form.N1, form.N2, form.N3, form.N4, form.N5}) {
    EXPECT_TRUE(checked.contains(item)) << "menu item not reached: " << item->objectName().toStdString();
  }
  QAccessibleInterface* pages = QAccessible::queryAccessibleInterface(form.PageControl1);
  EXPECT_FALSE(pages->text(QAccessible::Name).isEmpty());
  EXPECT_TRUE(pages->text(QAccessible::Description).contains(kCyrillic));
}

TEST(Accessibility, EveryDialogWindowIsNamedAndDescribed) {
  for (const DialogKind& kind : AllDialogKinds()) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<TPlacedDialog> window = kind.make();
    window->show();
    ExpectReached(ExpectNamedAndDescribed(*window), *window);
    window->hide();
  }
}

TEST(Accessibility, ErrorMessageDialogIsNamedAndDescribedByItsMessage) {
  const QString message = QStringLiteral("Вы где-то ошиблись в вводе данных");
  const auto box = MakeErrorBox(QStringLiteral("Error"), message);
  box->show();
  ExpectReached(ExpectNamedAndDescribed(*box), *box);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box.get())->text(QAccessible::Description), message);
  box->hide();
}

// The edit fields' names, each from its label; a field of the call table
// from its row caption and its column header.
struct FieldNameCase {
  const char* field;
  const char* name;
};

TEST(Accessibility, EditFieldsAreNamedByTheirLabels) {
  const char* const share = " % от времени";
  const char* const price = " цена за минуту (в у.е.)";
  const std::string own = "звонки на мобильные телефоны свой компании:";
  const std::string other = "звонки на другие мобильные:";
  const std::string land = "звонки на городские номера:";
  const std::string fromOwn = "звонки со своих мобильных:";
  const std::string fromOther = "звонки с мобильных других компаний:";
  const std::string fromLand = "звонки с городских:";
  struct Case {
    const char* field;
    std::string name;
  };
  const Case cases[] = {
      {"Edit1", "Абонентская плата:"},
      {"Edit2", own + share},
      {"Edit5", own + price},
      {"Edit3", other + share},
      {"Edit6", other + price},
      {"Edit4", land + share},
      {"Edit7", land + price},
      {"Edit10", fromOwn + share},
      {"Edit12", fromOwn + price},
      {"Edit11", fromOther + share},
      {"Edit13", fromOther + price},
      {"Edit14", fromLand + share},
      {"Edit15", fromLand + price},
      {"Edit18", "Сколько % от всего времени вы говорите меньше минуты:"},
      {"Edit19", "Сколько в среднем длиться звонок, если он меньше минуты:"},
      {"Edit8", "Время выговоренное в месяц (в минутах):"},
      {"Edit9", "Курс у.е. на день подсчета:"},
  };
  TForm1 form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto* edit = form.findChild<QLineEdit*>(QLatin1String(c.field));
    ASSERT_NE(edit, nullptr);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromStdString(c.name));
  }
}

}  // namespace
