// SPDX-License-Identifier: MIT
// What a desktop program does beside its work: a file dropped on the
// window opens, the files last used are a menu away, and Help > About says
// what the program is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_settings.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/usage_panel.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

class CompareDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    CompareSettings().clear();
  }
  QString Write(const QString& name, QByteArray bytes = testing::kTwoPlans) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  static QMenu* Menu(const CompareWindow& window, int index) { return window.menuBar()->actions().at(index)->menu(); }
  static QMenu* RecentMenu(const CompareWindow& window) {
    for (QAction* item : Menu(window, 0)->actions()) {
      if (item->menu() != nullptr) return item->menu();
    }
    return nullptr;
  }
  static QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions()) {
      if (!item->isSeparator()) texts.append(item->text());
    }
    return texts;
  }
  // Drops `path` on `target` as a file manager would.
  static bool Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->window(), &drop);
    return drop.isAccepted();
  }

  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
};

TEST_F(CompareDesktopTest, ADroppedFileOpensAfterTheQuestionAboutChanges) {
  CompareWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString path = Write("dropped.toml");
  window.editor()->setCellText(0, kFeeColumn, QStringLiteral("3"));

  // Cancel keeps the changes; Discard opens the file. A drop on a field
  // goes to the window, not into the field's text.
  FigureEdit* minutes = window.usagePanel()->field(UsageField::kMinutes);
  for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
    QString question;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      question = box->text();
      box->button(answer)->click();
    });
    QWidget* target = answer == QMessageBox::Cancel ? static_cast<QWidget*>(minutes) : window.table();
    ASSERT_TRUE(Drop(target, path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !question.isEmpty(); }));
    EXPECT_EQ(question, "The plans have changed. Save them?");
    if (answer == QMessageBox::Cancel) {
      EXPECT_EQ(window.editor()->document().plans[0].fee, "3");
      EXPECT_TRUE(window.filePath().isEmpty());
      EXPECT_EQ(minutes->text(), "100");
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.filePath() == path; }));
  EXPECT_EQ(window.editor()->document().plans[0].fee, "0");
  EXPECT_FALSE(window.isWindowModified());
}

// The latest first, kept for the next window, and a file that no longer
// opens taken off.
TEST_F(CompareDesktopTest, RecentFilesAreListedTheLatestFirst) {
  const QString first = Write("first.toml");
  const QString second = Write("second.toml");
  {
    CompareWindow window;
    EXPECT_EQ(Texts(*RecentMenu(window)), QStringList{"&Clear List"});
    ASSERT_TRUE(window.openFile(first));
    ASSERT_TRUE(window.openFile(second));
    ASSERT_TRUE(window.saveFile(folder_.filePath("saved & kept.toml")));
    ASSERT_TRUE(window.openFile(first));
    EXPECT_EQ(Texts(*RecentMenu(window)),
              (QStringList{"&1 first.toml", "&2 saved && kept.toml", "&3 second.toml", "&Clear List"}));
  }
  CompareWindow window;
  QMenu* recent = RecentMenu(window);
  ASSERT_EQ(Texts(*recent).size(), 4);
  recent->actions().at(2)->trigger();
  EXPECT_EQ(window.filePath(), second);

  ASSERT_TRUE(QFile::remove(first));
  WhenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
  RecentMenu(window)->actions().at(1)->trigger();
  EXPECT_EQ(window.filePath(), second);
  EXPECT_EQ(Texts(*RecentMenu(window)), (QStringList{"&1 second.toml", "&2 saved && kept.toml", "&Clear List"}));

  RecentMenu(window)->actions().last()->trigger();
  EXPECT_EQ(Texts(*RecentMenu(window)), QStringList{"&Clear List"});
}

TEST_F(CompareDesktopTest, TheRecentListKeepsTheLatestEight) {
  CompareWindow window;
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(window.openFile(Write(QStringLiteral("%1.toml").arg(i))));
  const QStringList texts = Texts(*RecentMenu(window));
  ASSERT_EQ(texts.size(), 9);
  EXPECT_EQ(texts.first(), "&1 10.toml");
  EXPECT_EQ(texts.at(7), "&8 3.toml");
}

// A settings file written by hand with ten thousand names: the menu lists
// eight of them, the first. (Qt writes such a list in time that grows with
// its square under the address sanitizer, so not more.)
TEST_F(CompareDesktopTest, TheRecentListReadsNoMoreThanEightOfAHugeList) {
  QStringList names;
  for (int i = 0; i < 10000; ++i) names.append(folder_.filePath(QStringLiteral("%1.toml").arg(i)));
  CompareSettings().setValue(QStringLiteral("recentFiles"), names);
  CompareWindow window;
  const QStringList texts = Texts(*RecentMenu(window));
  ASSERT_EQ(texts.size(), 9);
  EXPECT_EQ(texts.first(), "&1 0.toml");
  EXPECT_EQ(texts.at(7), "&8 7.toml");
}

// Reading a FIFO would wait for a writer that never comes: the recent file
// or the dropped one is read only when the user says so.
TEST_F(CompareDesktopTest, AFifoAmongTheRecentFilesOpensOnlyAfterAQuestion) {
  const QString fifo = folder_.filePath(QStringLiteral("pipe.toml"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  CompareSettings().setValue(QStringLiteral("recentFiles"), QStringList{fifo});
  CompareWindow window;
  const compare::ComparisonDocument before = window.editor()->document();
  QString question;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  RecentMenu(window)->actions().at(0)->trigger();
  EXPECT_EQ(question,
            "pipe.toml is not a plain file but a pipe or a device: reading it may never end. Open it anyway?");
  EXPECT_EQ(window.editor()->document(), before);
  EXPECT_TRUE(window.filePath().isEmpty());
  EXPECT_EQ(Texts(*RecentMenu(window)).first(), "&1 pipe.toml") << "kept for when it has a writer";
}

// Help > About in both languages: the name, version, author, licence and
// home page of zolvex's own About window.
TEST_F(CompareDesktopTest, HelpAboutGivesVersionLicenceAndHomePage) {
  struct Case {
    QLocale locale;
    const char* help;
    const char* title;
    const char* licence;
  };
  const Case cases[] = {
      {QLocale(QLocale::Russian, QLocale::Russia), "&Справка", "О программе «Zolvex: сравнение тарифов»",
       "лицензии MIT"},
      {QLocale::c(), "&Help", "About Zolvex: plan comparison", "MIT licence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.help);
    InstallCompareTranslations(*qApp, c.locale);
    CompareWindow window;
    window.show();
    // Help is the last menu.
    const int last = static_cast<int>(window.menuBar()->actions().size()) - 1;
    QMenu* help = Menu(window, last);
    EXPECT_EQ(window.menuBar()->actions().at(last)->text(), c.help);
    QString title;
    QString text;
    WhenModal([&](QWidget* modal) {
      title = modal->windowTitle();
      text = qobject_cast<QMessageBox*>(modal)->text();
    });
    help->actions().at(0)->trigger();
    EXPECT_EQ(title, c.title);
    EXPECT_TRUE(text.contains(ZOLVEX_COMPARE_VERSION)) << text.toStdString();
    EXPECT_TRUE(text.contains(c.licence)) << text.toStdString();
    EXPECT_TRUE(text.contains("Orbekin")) << text.toStdString();
    EXPECT_TRUE(text.contains("<a href=\"https://zolvex.sourceforge.io/\">")) << text.toStdString();
    compare::testing::RemoveTranslations();
  }
}

}  // namespace
}  // namespace compare
