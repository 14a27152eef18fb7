// The comparison window in Russian under a Russian locale, with Qt's own
// texts from Qt's catalogue, and in English otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "compare/document/plan_columns.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

class CompareTranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  static QStringList MenuTitles(const CompareWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) titles.append(menu->text());
    return titles;
  }
  // The texts of the Edit menu's first two items, Undo and Redo.
  static QStringList UndoRedo(const CompareWindow& window) {
    const QList<QAction*> items = window.menuBar()->actions().at(1)->menu()->actions();
    return {items.at(0)->text(), items.at(1)->text()};
  }
};

// The step's name after a colon: "Отменить: изменение цены".
TEST_F(CompareTranslationsTest, UndoAndRedoNameTheirStepInBothLanguages) {
  struct Case {
    QLocale locale;
    QStringList none, afterEdit, afterUndo, afterTick;
  };
  const Case cases[] = {
      {QLocale(QLocale::Russian, QLocale::Russia),
       {"&Отменить", "&Повторить"},
       {"&Отменить: изменение цены", "&Повторить"},
       {"&Отменить", "&Повторить: изменение цены"},
       {"&Отменить: включение посекундной тарификации", "&Повторить"}},
      {QLocale::c(),
       {"&Undo", "&Redo"},
       {"&Undo: price change", "&Redo"},
       {"&Undo", "&Redo: price change"},
       {"&Undo: billing per second", "&Redo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    InstallCompareTranslations(*qApp, c.locale);
    CompareWindow window;
    ComparisonModel& model = *window.model();
    EXPECT_EQ(UndoRedo(window), c.none);
    model.setData(model.index(0, kFirstPriceColumn), QStringLiteral("1"));
    EXPECT_EQ(UndoRedo(window), c.afterEdit);
    window.menuBar()->actions().at(1)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(UndoRedo(window), c.afterUndo);
    model.setData(model.index(0, kPerSecondColumn), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(UndoRedo(window), c.afterTick);
    TearDown();
  }
}

TEST_F(CompareTranslationsTest, ARussianLocaleShowsRussianTextsAndQtsOwn) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  const CompareWindow window;
  EXPECT_EQ(window.windowTitle(), "Без имени[*] — Zolvex: сравнение тарифов");
  EXPECT_EQ(MenuTitles(window), (QStringList{"&Файл", "&Правка"}));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Отменить действие") << "Qt's catalogue";
}

TEST_F(CompareTranslationsTest, OtherLocalesKeepTheEnglishTexts) {
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    EXPECT_FALSE(InstallCompareTranslations(*qApp, locale));
    const CompareWindow window;
    EXPECT_EQ(window.windowTitle(), "Untitled[*] — Zolvex: plan comparison");
    EXPECT_EQ(MenuTitles(window), (QStringList{"&File", "&Edit"}));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
  }
}

}  // namespace
}  // namespace compare
