// The comparison window in Russian under a Russian locale, with Qt's own
// texts from Qt's catalogue, and in English otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTranslator>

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
};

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
