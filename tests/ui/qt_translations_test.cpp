// SPDX-License-Identifier: MIT
// Qt's own texts in the Russian interface: translated through Qt's Russian
// catalogue, while the program's "OK" buttons keep their caption.
#include "desktop/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "ui/Unit1.h"
#include "ui/Unit5.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/memo.h"

namespace {

// Qt's catalogue, installed once for the whole run as start-up does.
class QtTranslationsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so qApp must exist by then. The result stays in a
  // static because SetUp checks it again before each test.
  static void SetUpTestSuite() { installed_ = desktop::InstallRussianQtTranslations(*qApp); }
  // A fatal failure here keeps the test body from running, so a missing catalogue gives this
  // message instead of a string of caption mismatches.
  void SetUp() override { ASSERT_TRUE(installed_) << "qtbase_ru.qm missing: install qt6-translations-l10n"; }

 private:
  static inline bool installed_ = false;
};

// An action's caption without its mnemonic marks and shortcut column.
QString Caption(const QAction* action) {
  // Cuts at the first tab: "&Копировать", a tab, "Ctrl+C" gives "&Копировать". Left in, the
  // letters of "Ctrl" would trip the Latin-letter check.
  QString text = action->text().section(QLatin1Char('\t'), 0, 0);
  return text.remove(QLatin1Char('&'));
}

QStringList CaptionsOf(QMenu* menu) {
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    // Separators carry no caption and are left out; disabled actions still count.
    if (!action->isSeparator()) captions << Caption(action);
  }
  return captions;
}

const QRegularExpression kLatinLetter(QStringLiteral("[A-Za-z]"));

// `want` lists captions that must be present, in no particular order; the menu may hold others.
struct MenuCase {
  const char* name;
  std::function<QMenu*()> make;
  QStringList want;
};

TEST_F(QtTranslationsTest, StandardContextMenusOfTextFieldsAreRussian) {
  QLineEdit edit(QStringLiteral("28,6"));
  TMemo memo;
  memo.SetLines({QStringLiteral("1.0") + QChar(0x0430)});
  memo.selectAll();
  const MenuCase cases[] = {
      {"edit field",
       [&] { return edit.createStandardContextMenu(); },
       {QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
        QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"),
        QStringLiteral("Выделить всё")}},
      {"read-only text box",
       [&] { return memo.createStandardContextMenu(); },
       {QStringLiteral("Копировать"), QStringLiteral("Выделить всё")}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The caller owns a standard context menu, so each one is deleted at the end of its turn,
    // before the field it came from.
    const std::unique_ptr<QMenu> menu(c.make());
    const QStringList captions = CaptionsOf(menu.get());
    // The two checks complete each other: this one finds a missing or differently worded entry,
    // the next one an untranslated entry that `want` does not list.
    for (const QString& want : c.want) EXPECT_TRUE(captions.contains(want)) << want.toStdString();
    for (const QString& caption : captions) EXPECT_FALSE(caption.contains(kLatinLetter)) << caption.toStdString();
  }
}

// Qt names the page tabs' scroll buttons for screen readers once, as it makes
// the tab bar.
TEST_F(QtTranslationsTest, ScrollButtonsOfThePageTabsAreNamedInRussian) {
  TForm1 form;
  QStringList names;
  for (const QToolButton* button : form.PageControl1->findChildren<QToolButton*>()) names << button->accessibleName();
  // Sorting makes the order in which the children are found irrelevant. The comparison is exact,
  // so an additional tool button inside PageControl1 would fail it too.
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Прокрутить влево"), QStringLiteral("Прокрутить вправо")}));
}

TEST_F(QtTranslationsTest, OkButtonsKeepTheirLatinCaption) {
  const auto box = MakeErrorBox(QStringLiteral("Error"), QStringLiteral("Вы где-то ошиблись в вводе данных"));
  QWidget parent;
  TAboutBox about;
  struct Case {
    const char* name;
    const QAbstractButton* button;
  };
  const Case cases[] = {
      {"error message dialog", box->buttons().value(0)},
      {"bitmap button of the OK kind", TBitBtn::MakeOk(&parent)},
      {"About window", about.OKButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // value(0) yields null for a box without buttons, so an empty list fails here instead of being
    // read out of range.
    ASSERT_NE(c.button, nullptr);
    EXPECT_EQ(c.button->text(), QStringLiteral("OK"));
  }
  // Together with the first row this shows that the box has an OK button and no other.
  EXPECT_EQ(box->buttons().size(), 1);
}

}  // namespace
