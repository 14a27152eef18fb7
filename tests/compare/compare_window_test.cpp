// SPDX-License-Identifier: MIT
// The comparison window: files, the unsaved-changes question, failed saves,
// the shares' message and the chart's ranges.
#include "compare/widgets/compare_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <clocale>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/files/file_name.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/cost_chart.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/import_calls_dialog.h"
#include "compare/widgets/operator_picker.h"
#include "compare/widgets/usage_panel.h"
#include "costs/cheapest.h"
#include "plans/plan_reader.h"
#include "tests/address_sanitizer.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/file_size_limit.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/test_seed.h"

namespace compare {
namespace {

using compare::testing::kTwoPlans;

// Drives a real CompareWindow through opening, saving, exporting, importing calls and closing, and
// compares the window, its document and the files on disk afterwards. Files live in a temporary
// folder made anew for each test. Message boxes and dialogs block the call that opens them, so a
// handler is set with WhenModal before the action runs, and MessageOf wraps that order. Failures
// of disk and memory are provoked in a child process with a limit, which reports back as a string.
// The last tests build windows of their own, without the fixture.
class CompareWindowTest : public ::testing::Test {
 protected:
  // Checked here and not in a constructor because ASSERT_TRUE needs a function that returns
  // nothing. If it fails, the test body is not run.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Replaces a file of that name if there is one and returns its full path. The local QFile closes
  // the file on return, so the bytes are on disk for whoever opens the path next.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // A file that cannot be opened gives the same empty array as an empty file. Tests for which the
  // difference matters ask QFile::exists().
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Runs `action`, which shows a message box; returns its text after
  // pressing `button`.
  static QString MessageOf(const std::function<void()>& action, QMessageBox::StandardButton button = QMessageBox::Ok) {
    QString text;
    // Set before the action, since the action does not return until the box is closed.
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // A failed assertion leaves the lambda, not the test: the text stays empty and the caller's
      // comparison fails too.
      ASSERT_NE(box, nullptr);
      text = box->text();
      // The box must offer this button. Cancel and Discard are asked for by the tests of closing,
      // OK by those of plain messages.
      box->button(button)->click();
    });
    action();
    return text;
  }
  // Goes through the model's setData as the end of a cell's edit does, so the text makes an undo
  // step and marks the window as modified.
  void Type(int row, int column, const QString& text) {
    window_.model()->setData(window_.model()->index(row, column), text);
  }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }
  // Triggers the window's action of `keys`.
  void Trigger(const QKeySequence& keys) {
    // Actions are found by their shortcut, which does not change with the language, so this also
    // works after Russian has been installed. The first match is triggered.
    for (QAction* action : window_.findChildren<QAction*>()) {
      if (action->shortcut() == keys) {
        action->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no action has " << keys.toString().toStdString();
  }

  // Members are built in this order and destroyed in reverse, so the decimal comma is in force
  // before the window is built and until it is gone. Figures typed and shown in these tests
  // therefore have a comma, while plan files keep the point.
  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
  CompareWindow window_;
};

TEST_F(CompareWindowTest, OpenThenSaveOfACanonicalFileIsByteIdentical) {
  const QString path = Write("plans.toml", kTwoPlans);
  ASSERT_TRUE(window_.openFile(path));
  EXPECT_EQ(window_.model()->rowCount(), 2);
  const QString copy = folder_.filePath("copy.toml");
  ASSERT_TRUE(window_.saveFile(copy));
  EXPECT_EQ(Read(copy), kTwoPlans);
  // Saving under another name makes that file the window's own, so a later Save goes to the copy.
  EXPECT_EQ(window_.filePath(), copy);
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(CompareWindowTest, AFileThatDoesNotReadShowsTheReadersMessageAndOpensNothing) {
  const QString good = Write("plans.toml", kTwoPlans);
  // A good file is opened first, so there is a document and a file name that the failed opening
  // could have spoiled.
  ASSERT_TRUE(window_.openFile(good));
  QByteArray broken = kTwoPlans;
  broken.replace("out_landline = 5\n", "out_landlin = 5\n");
  const QString bad = Write("bad.toml", broken);
  const compare::ComparisonDocument before = window_.editor()->document();
  // Starts as true, so the false expected below can only come from openFile(). The other flags of
  // this kind start at the opposite of what is expected for the same reason.
  bool opened = true;
  const QString message = MessageOf([&] { opened = window_.openFile(bad); });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(message.contains(bad + ":11:1: unknown key “out_landlin” in [usage.shares]")) << message.toStdString();
  EXPECT_EQ(window_.editor()->document(), before);
  EXPECT_EQ(window_.filePath(), good);
}

TEST_F(CompareWindowTest, AFailedSaveSaysWhyAndKeepsTheContents) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  Type(0, compare::kFeeColumn, QStringLiteral("1"));
  // Taken after the edit: the failed save must keep the typed fee, not go back to the state of the
  // file.
  const compare::ComparisonDocument edited = window_.editor()->document();
  // A folder that cannot be made, whoever runs the test: below a file.
  const QString unwritable = Write("not-a-folder", "x") + "/plans.toml";
  bool saved = true;
  const QString message = MessageOf([&] { saved = window_.saveFile(unwritable); });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(message.contains(unwritable + " cannot be written: ")) << message.toStdString();
  EXPECT_EQ(window_.editor()->document(), edited);
  EXPECT_TRUE(window_.isWindowModified());
  // The window keeps the file it had and does not take the name it failed to write.
  EXPECT_EQ(window_.filePath(), folder_.filePath("plans.toml"));
}

// Each way of writing a file, onto a disk that is full after 64 bytes: the
// window says why in the user's language, stays modified and keeps its
// file, and the old file stays as it was, with no temporary file beside it.
TEST_F(CompareWindowTest, WritesOntoAFullDiskSayWhyAndLeaveTheOldFile) {
  const QString plans = Write("plans.toml", kTwoPlans);
  ASSERT_TRUE(window_.openFile(plans));
  Type(0, compare::kFeeColumn, QStringLiteral("1"));
  const struct {
    const char* name;
    QKeySequence keys;
    // The initializers below create these files, so each way of writing has old contents to lose.
    QString target;  // chosen in the file dialog, unless it is the window's file
    // Tells whether the message begins with the sentence that the plans are not saved; an export
    // that fails gives the reason alone.
    bool saves;
  } ways[] = {
      {"Save", QKeySequence(QKeySequence::Save), plans, true},
      {"Save As", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Write("other.toml", "other\n"), true},
      {"Export CSV", QKeySequence(Qt::CTRL | Qt::Key_E), Write("old.csv", "old\n"), false},
      {"Export Chart as PNG", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), Write("old.png", "old\n"), false},
      {"Export Chart as SVG", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), Write("old.svg", "old\n"), false},
  };
  const struct {
    const char* locale;
    const char* notSaved;
    const char* cannotWrite;
  } languages[] = {
      {"C.UTF-8", "The plans are not saved. ", "%1 cannot be written: File too large"},
      {"ru_RU.UTF-8", "Тарифы не сохранены. ", "Не удаётся записать %1: Файл слишком велик"},
  };
  // Listed after all the targets exist, so a temporary file left behind by a failed write would
  // show as a difference.
  const QStringList files = Files();
  for (const auto& language : languages) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(language.locale) + " " + way.name);
      const QByteArray old = Read(way.target);
      // The lambda runs in the child, so its locale, its translators and what it does to window_
      // stay there, and just the returned string comes back. Each pass thus starts from the same
      // modified window. The limit of 64 bytes makes the write itself fail, with the target
      // already there.
      const std::optional<std::string> seen = InChildWithFileSizeLimit(64, [&] {
        std::setlocale(LC_ALL, language.locale);  // for the system's reason
        InstallCompareTranslations(*qApp, QLocale(QString::fromLatin1(language.locale)));
        QString message;
        // Sets the handler for the next modal window, so it has to be called right before the step
        // that brings up the message box.
        const auto takeMessage = [&message] {
          WhenModal([&message](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
          });
        };
        // Save on the window's own file shows no file dialog: the first modal window is already
        // the message.
        if (way.target == plans) {
          takeMessage();
        } else {
          WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) return;
            // Set before the dialog is accepted, because accepting leads on to the write and its
            // message.
            takeMessage();
            // The target exists, and Qt's question about overwriting it would otherwise come up
            // where the message is expected.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(way.target);
            // QFileDialog makes accept() protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
          });
        }
        Trigger(way.keys);
        // Three parts separated by line ends: the message, whether changes are unsaved, and the
        // window's file. The expected text below is put together in the same order.
        return (message + '\n' + (window_.isWindowModified() ? "modified" : "clean") + '\n' + window_.filePath())
            .toStdString();
      });
      // Dereferencing an empty result would be undefined, so the test stops here if the child gave
      // none.
      ASSERT_TRUE(seen) << "the child did not end";
      const QString cannotWrite = QString::fromUtf8(language.cannotWrite).arg(way.target);
      // The last part is the plan file for Save As as well: a failed save under another name does
      // not change the window's file.
      EXPECT_EQ(QString::fromStdString(*seen),
                (way.saves ? QString::fromUtf8(language.notSaved) : QString()) + cannotWrite + "\nmodified\n" + plans);
      EXPECT_EQ(Read(way.target), old);
      EXPECT_EQ(Files(), files);
    }
  }
}

TEST_F(CompareWindowTest, ADocumentThatIsNoPlanFileIsNotSaved) {
  const QString path = Write("plans.toml", kTwoPlans);
  ASSERT_TRUE(window_.openFile(path));
  // The cell accepts the text and the document keeps it; the refusal comes at the save, and its
  // message names the plan and quotes the text.
  Type(1, compare::kFirstPriceColumn, QStringLiteral("abc"));
  bool saved = true;
  const QString message = MessageOf([&] { saved = window_.saveFile(path); });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(message.contains("Plan 2: “abc” is not a number")) << message.toStdString();
  // The check comes before the write, so the file on disk still has its old bytes.
  EXPECT_EQ(Read(path), kTwoPlans);
}

TEST_F(CompareWindowTest, UnsavedChangesAreAskedAboutOnClose) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  window_.show();
  // No handler is set here, so this also shows that closing an unchanged window opens no question.
  EXPECT_TRUE(window_.close()) << "nothing to ask";
  // An accepted close hides the window, so it is shown again before the next attempt.
  window_.show();
  Type(0, compare::kFeeColumn, QStringLiteral("2"));
  EXPECT_TRUE(window_.isWindowModified());

  bool closed = true;
  // Cancel has to do two things, keep the window open and keep the edit, and both are checked
  // below.
  const QString question = MessageOf([&] { closed = window_.close(); }, QMessageBox::Cancel);
  EXPECT_EQ(question, "The plans have changed. Save them?");
  EXPECT_FALSE(closed);
  EXPECT_EQ(window_.editor()->document().plans[0].fee, "2");

  // Here closed goes from false to true, which shows that Discard lets the close go through
  // without a save.
  MessageOf([&] { closed = window_.close(); }, QMessageBox::Discard);
  EXPECT_TRUE(closed);
}

TEST_F(CompareWindowTest, TheSharesSumIsShownAndSaysWhenItIsNot100) {
  const auto* total = window_.usagePanel()->findChild<QLabel*>("sharesTotal");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text(), "Sum of shares: 100 %");
  FigureEdit* share = window_.usagePanel()->field(compare::UsageField::kInOwnShare);
  share->setText(QStringLiteral("20"));
  // setText() does not emit textEdited, which Qt sends for a user's typing alone. It is emitted by
  // hand so that the panel takes the text as typed. The share falls from 25 to 20 and the sum from
  // 100 to 95.
  emit share->textEdited(share->text());
  EXPECT_EQ(total->text(), "Sum of shares: 95 %. It must be 100: no plan is ranked until it is.");
  share->setText(QStringLiteral("2x"));
  emit share->textEdited(share->text());
  // With one share unreadable there is no sum, so a dash stands in its place.
  EXPECT_TRUE(total->text().startsWith("Sum of shares: —"));
  EXPECT_TRUE(share->toolTip().contains("“2x” is not a number"));
  // The reason in the tooltip is given to screen readers as well, in the same words.
  EXPECT_EQ(share->accessibleDescription(), share->toolTip());
  // One undo brings back 25 and not 20: the two edits of the same field were joined into one step.
  window_.editor()->undoStack()->undo();
  EXPECT_EQ(share->text(), "25");
  EXPECT_EQ(share->toolTip(), "");
}

// Shares that add up to a hair below or above 100 rank nothing and are not
// saved, since the reader would not read them back; exactly 100 ranks and
// saves a file that reads.
TEST_F(CompareWindowTest, OnlySharesOfExactly100RankAndSave) {
  struct Case {
    const char* outOwn;  // 40 in the file
    const char* inOwn;   // 25 in the file
    const char* total;
    bool ready;
  };
  // From the file's 40 and 25: 39,9999 + 25 makes the sum 99,9999; 39,9999 + 25,0001 makes it 100
  // again; 40 + 25,0001 makes it 100,0001. The other shares stay as they are.
  const Case cases[] = {
      {"39,9999", "25", "Sum of shares: 99,9999 %. It must be 100: no plan is ranked until it is.", false},
      {"39,9999", "25,0001", "Sum of shares: 100 %", true},
      {"40", "25,0001", "Sum of shares: 100,0001 %. It must be 100: no plan is ranked until it is.", false},
  };
  const QString opened = Write("plans.toml", kTwoPlans);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // Opened anew for each case, which puts the shares back to 40 and 25.
    ASSERT_TRUE(window_.openFile(opened));
    const std::pair<UsageField, const char*> typed[] = {{UsageField::kOutOwnShare, c.outOwn},
                                                        {UsageField::kInOwnShare, c.inOwn}};
    // The fields are typed one after the other, so in the second case the sum is 99,9999 for a
    // moment and reaches 100 with the second field. The checks wait until both are in.
    for (const auto& [field, text] : typed) {
      FigureEdit* share = window_.usagePanel()->field(field);
      share->setText(QString::fromUtf8(text));
      emit share->textEdited(share->text());
    }
    EXPECT_EQ(window_.usagePanel()->findChild<QLabel*>("sharesTotal")->text(), c.total);
    EXPECT_EQ(window_.model()->index(0, kRankColumn).data().toString(), c.ready ? "1" : "—");
    // The same shares written into the file's text, with the decimal point that plan files use.
    // The reader must accept exactly the cases that the window ranks and saves.
    QByteArray sameShares = kTwoPlans;
    sameShares.replace("out_own = 40\n", "out_own = " + QByteArray(c.outOwn).replace(',', '.') + "\n");
    sameShares.replace("in_own = 25\n", "in_own = " + QByteArray(c.inOwn).replace(',', '.') + "\n");
    EXPECT_EQ(plans::ReadPlanText(sameShares.toStdString()).ok(), c.ready) << "as the reader has it";

    const QString path = folder_.filePath("saved.toml");
    // Removes what an earlier case saved, or the check that a refused save makes no file would
    // find the old one.
    QFile::remove(path);
    if (c.ready) {
      ASSERT_TRUE(window_.saveFile(path));
      const plans::ReadResult read = plans::ReadPlanText(Read(path).toStdString());
      EXPECT_TRUE(read.ok());
    } else {
      bool saved = true;
      const QString message = MessageOf([&] { saved = window_.saveFile(path); });
      EXPECT_FALSE(saved);
      EXPECT_EQ(message, "The plans are not saved. The shares do not add up to 100.");
      EXPECT_FALSE(QFile::exists(path));
      EXPECT_TRUE(window_.isWindowModified());
    }
  }
}

// The band along the minutes axis, after edits that keep most cost curves
// and edits that change them all, against zolvex-calc's cheapest.
TEST_F(CompareWindowTest, TheChartsRangesAreThoseOfCheapest) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  // The chart's right end, and the same 400 that expectSame passes to CheapestByMinutes. The two
  // must stay equal for the ranges to be comparable.
  window_.chartMinutes()->setValue(400);
  ComparisonModel& model = *window_.model();
  DocumentEditor& editor = *window_.editor();
  // Makes a third plan, so pick(3) below has a row for each result from 0 to 2. It also starts as
  // a plan that costs the same as another, so ties are compared as well.
  editor.duplicatePlan(1);
  const auto expectSame = [&] {
    // Worked out anew from the document's checked file at each call, while the chart may keep
    // curves from one edit to the next. A curve not renewed after an edit shows as a difference.
    const std::vector<costs::MinuteRange> want = costs::CheapestByMinutes(editor.check().file, 400);
    EXPECT_EQ(window_.chart()->markedRanges(), want);
  };
  expectSame();
  const std::vector<costs::MinuteRange>& ranges = window_.chart()->markedRanges();
  ASSERT_EQ(ranges.size(), 2u);
  // Two ranges meet in one place, so there is one crossing, at the minute where the second range
  // begins.
  EXPECT_EQ(window_.chart()->crossingMinutes(), QList<int>{ranges[1].from});

  std::mt19937 random(TestSeed(20261231));
  // Gives 0 to n - 1, both included, so it can be used directly as a row number or an offset.
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int step = 0; step < 30; ++step) {
    SCOPED_TRACE(step);
    switch (pick(4)) {
      // A price in one of the six price columns, from 0,00 to 19,09 with a zero as its first
      // decimal: picks of 13 and 7 give "13,07".
      case 0:
        Type(pick(3), compare::kFirstPriceColumn + pick(6),
             QString::number(pick(20)) + ",0" + QString::number(pick(10)));
        break;
      case 1: Type(pick(3), compare::kFeeColumn, QString::number(pick(8))); break;
      case 2:
        model.setData(model.index(pick(3), compare::kPerSecondColumn), pick(2) ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
        break;
      default:
        // The short calls belong to the usage and not to a plan, so these two edits bear on the
        // curves of all plans at once.
        editor.setUsageText(compare::UsageField::kShortShare, QString::number(pick(30)));
        editor.setUsageText(compare::UsageField::kShortSeconds, QString::number(pick(60)));
    }
    expectSame();
  }
}

// 100 s out to another mobile, 100 s in from an own one, 30 s in from a
// landline and one from a hidden number: 230 s in May, 3,8333 minutes; the
// shares 43,4783, 43,4782 and 13,0435 (zolvex-calc usage gives the same);
// two long calls of 100 s.
constexpr const char* kCallList =
    "start,direction,number,seconds,class\n"
    "2024-05-01 10:00:00,out,+7 916 000-00-01,100,\n"
    "2024-05-02 10:00:00,in,9160000002,100,own\n"
    "2024-05-03 10:00:00,in,84950000003,30,\n"
    "2024-05-03 11:00:00,in,-1,30,\n";

TEST_F(CompareWindowTest, ImportingCallsReplacesTheUsageAsOneUndoStep) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  const compare::ComparisonDocument before = window_.editor()->document();
  calls::UsageRequest request;
  request.callLogs = {Write("calls.csv", kCallList).toStdString()};
  bool imported = false;
  // Three of the four calls are counted, and one of these has a mobile number without a class, so
  // the summary's share of unknown numbers is 1 / 3, 33,3333 %.
  const QString summary = MessageOf([&] { imported = window_.importCalls(request); });
  ASSERT_TRUE(imported);
  EXPECT_EQ(summary,
            "Calls read: 4. Counted: 3.\n"
            "Not counted:\n"
            "– hidden numbers: 1\n"
            "Month used: May 2024.\n"
            "No registry files were given: a mobile number that your rules do not know counts as another "
            "network's.\n"
            "Calls with mobile numbers that neither the registry nor your rules know: 1 (33,3333 % of those "
            "counted). Whether they are your own network's is a guess; the smaller this share, the more the shares "
            "can be trusted.\n"
            "The calls were read in memory only: the usage takes these figures, and the calls themselves are "
            "written nowhere, not to the plan file either.");

  const compare::ComparisonDocument& after = window_.editor()->document();
  // In the order of the usage fields. 230 s / 60 gives 3,8333. 100 / 230 is 43,4783 %, but twice
  // that with 13,0435 would make 100,0001, so one share is lowered to 43,4782 and the sum is
  // exactly 100. The second 13,0435 is the share of short calls, the one of 30 s.
  const std::array<std::string, compare::kUsageFields> want = {"3,8333", "0",       "43,4783", "0",  "43,4782",
                                                               "0",      "13,0435", "13,0435", "30", "28,6"};
  EXPECT_EQ(after.usage, want);
  EXPECT_EQ(after.longSeconds, "100");
  // The import replaces the usage and leaves the plans alone.
  EXPECT_EQ(after.plans, before.plans);
  EXPECT_TRUE(window_.isWindowModified());

  QUndoStack* stack = window_.editor()->undoStack();
  // All the fields change in one step, so one undo brings back the whole former usage. Opening the
  // file left no step of its own.
  EXPECT_EQ(stack->count(), 1);
  EXPECT_EQ(stack->undoText(), "call import");
  stack->undo();
  EXPECT_EQ(window_.editor()->document(), before);
  stack->redo();
  EXPECT_EQ(window_.editor()->document().usage, want);

  // Saved, the file keeps the length of the long calls; opened again, too.
  const QString saved = Write("saved.toml", "");
  // The file exists already, but it is not the one this window opened, so the save goes through
  // without a question; a box here would have no handler.
  ASSERT_TRUE(window_.saveFile(saved));
  const plans::ReadResult read = plans::ReadPlanFile(saved.toStdString());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.file.usage.longSeconds.text, "100");
  ASSERT_TRUE(window_.openFile(saved));
  EXPECT_EQ(window_.editor()->document().longSeconds, "100");
}

// A plan file's long_seconds goes through the window unchanged, and a file
// without it is written back without it.
TEST_F(CompareWindowTest, KeepsTheLengthOfTheLongCallsThroughOpenAndSave) {
  const struct {
    const char* name;
    QByteArray text;
  } cases[] = {
      {"without it", kTwoPlans},
      {"with it", QByteArray(kTwoPlans).replace("short_seconds = 0\n", "short_seconds = 0\nlong_seconds = 184.5\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(window_.openFile(Write("plans.toml", c.text)));
    // Changes a figure and puts it back, so the file is written from a document that was edited
    // and still has to match byte for byte. An edit that dropped or altered long_seconds would
    // show.
    window_.editor()->setUsageText(compare::UsageField::kMinutes, "120");
    window_.editor()->setUsageText(compare::UsageField::kMinutes, "100");
    const QString copy = Write("copy.toml", "");
    ASSERT_TRUE(window_.saveFile(copy));
    // Compared with the text of the case itself: the one without long_seconds must not gain the
    // key.
    EXPECT_EQ(Read(copy), c.text);
  }
}

TEST_F(CompareWindowTest, CallsThatDoNotReadShowWhyInTheLanguageAndKeepTheUsage) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  const compare::ComparisonDocument before = window_.editor()->document();
  const QString bad = Write("bad.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,up,1,5\n");
  calls::UsageRequest request;
  request.callLogs = {bad.toStdString()};
  struct Case {
    QLocale locale;
    QString lead, reason;
  };
  const Case cases[] = {
      {QLocale::c(), "The calls are not imported:\n", ":2:21: the direction must be “in” or “out”, not “up”"},
      {QLocale(QLocale::Russian, QLocale::Russia), "Звонки не импортированы:\n",
       ":2:21: направление должно быть «in» или «out», а не «up»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    InstallCompareTranslations(*qApp, c.locale);
    bool imported = true;
    const QString message = MessageOf([&] { imported = window_.importCalls(request); });
    // Taken out before the checks, so the next case and the fixture's window do not stay in this
    // case's language.
    compare::testing::RemoveTranslations();
    EXPECT_FALSE(imported);
    EXPECT_EQ(message, c.lead + bad + c.reason);
    EXPECT_EQ(window_.editor()->document(), before);
    // A failed import adds no step, not even one that changes nothing.
    EXPECT_EQ(window_.editor()->undoStack()->count(), 0);
  }
}

// A call log too large for the memory left: the import says so and leaves
// the usage, the plans and their unsaved changes as they were.
TEST_F(CompareWindowTest, AnImportThatRunsOutOfMemoryKeepsEverything) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer ends the program where the heap runs out";
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  Type(0, kFeeColumn, QStringLiteral("3"));
  const compare::ComparisonDocument before = window_.editor()->document();
  const QString huge = folder_.filePath("huge.csv");
  {
    // The block closes the file before the child is started.
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 60 << 20 is 60 MiB. Setting the length makes a file of that size without writing its
    // contents from here.
    ASSERT_TRUE(file.resize(60 << 20));  // under the largest file read, over the memory left
  }
  // 16 << 20 leaves the child 16 MiB, less than the file's 60, so reading it has to fail for want
  // of memory. The limit applies to the child and not to the test program.
  const std::optional<std::string> seen = InChildWithMemoryLimit(16 << 20, [&] {
    calls::UsageRequest request;
    request.callLogs = {huge.toStdString()};
    bool imported = true;
    const QString message = MessageOf([&] { imported = window_.importCalls(request); });
    // Compared inside the child, since the window of the parent has not gone through the import
    // and would prove nothing.
    const bool kept = window_.editor()->document() == before && window_.isWindowModified();
    return (message + '\n' + (imported ? "imported" : "not imported") + '\n' + (kept ? "kept" : "lost")).toStdString();
  });
  ASSERT_TRUE(seen) << "the child did not end";
  EXPECT_EQ(*seen,
            "The calls are not imported: there is not enough memory to read them.\n"
            "not imported\n"
            "kept");
}

// 2 400 minutes a month: the chart reaches past them, its marker in view.
TEST_F(CompareWindowTest, TheChartReachesPastTheImportedMinutes) {
  ASSERT_TRUE(window_.openFile(Write("plans.toml", kTwoPlans)));
  QByteArray log = "start,direction,number,seconds,class\n";
  // 20 days with two calls of 3600 s each are 40 hours, or 2400 minutes. At 8 and 12 o'clock, the
  // calls of a day do not overlap.
  for (int day = 1; day <= 20; ++day) {
    for (const char* hour : {"08", "12"}) {
      log += QStringLiteral("2024-05-%1 %2:00:00,out,+7 916 000-00-01,3600,own\n")
                 .arg(day, 2, 10, QLatin1Char('0'))
                 .arg(QLatin1String(hour))
                 .toUtf8();
    }
  }
  calls::UsageRequest request;
  request.callLogs = {Write("calls.csv", log).toStdString()};
  bool imported = false;
  MessageOf([&] { imported = window_.importCalls(request); });
  ASSERT_TRUE(imported);
  ASSERT_EQ(window_.editor()->document().Usage(UsageField::kMinutes), "2400");
  // The end has to lie beyond the usage so that the marker is inside the chart, yet not so far
  // that the ranges shrink: above 2400 and at most 3000.
  EXPECT_GT(window_.chartMinutes()->value(), 2400);
  EXPECT_LE(window_.chartMinutes()->value(), 3000);
  window_.show();
  // The chart is laid out for its real size, so the window has to be on screen before the marker
  // is looked for.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  EXPECT_TRUE(window_.chart()->foreground(QFontMetricsF(window_.font())).usageLine);
}

// Someone else writes the file after it was opened here: Save asks before
// overwriting; Cancel keeps their file and the changes here unsaved.
TEST_F(CompareWindowTest, SaveAsksBeforeOverwritingAFileChangedSinceItWasOpened) {
  const QString path = Write("plans.toml", kTwoPlans);
  // The other writer changes the fee of the second plan, while this window edits the first, so it
  // can be seen whose file is on disk.
  const QByteArray theirs = QByteArray(kTwoPlans).replace("fee = 5", "fee = 7");  // what they write
  const struct {
    const char* name;
    std::function<void()> write;
  } writers[] = {
      {"another program", [&] { Write("plans.toml", theirs); }},
      {"another window",
       [&] {
         // A second window in the same program. It opens the file after this window's save and
         // sees no change since, so its own save asks nothing.
         CompareWindow other;
         ASSERT_TRUE(other.openFile(path));
         other.editor()->setCellText(1, kFeeColumn, QStringLiteral("7"));
         ASSERT_TRUE(other.saveFile(path));
       }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    // Each writer starts from the same file, opened anew, so the first one's result does not carry
    // over.
    Write("plans.toml", kTwoPlans);
    ASSERT_TRUE(window_.openFile(path));
    Type(0, kFeeColumn, QStringLiteral("3"));
    // Unchanged on disk: no question.
    ASSERT_TRUE(window_.saveFile(path));
    // The bytes of this window's own save, to make sure below that the writer really changed the
    // file. Without a change there would be no question to test.
    const QByteArray ours = Read(path);
    Type(0, kFeeColumn, QStringLiteral("4"));
    writer.write();
    const QByteArray written = Read(path);
    ASSERT_NE(written, ours);

    bool saved = true;
    // The question compares the file with what was last opened or saved here, so it comes up
    // although the path is the window's own.
    const QString question = MessageOf([&] { saved = window_.saveFile(path); }, QMessageBox::Cancel);
    EXPECT_EQ(question,
              "plans.toml has changed on disk since it was opened or saved here, by another program or window. "
              "Overwrite it with the plans of this window?");
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(path), written);
    EXPECT_TRUE(window_.isWindowModified());
    // Cancel keeps the other writer's file and this window's edit side by side, so nothing of
    // either is lost.
    EXPECT_EQ(window_.editor()->document().plans[0].fee, "4");

    QString overwrite;
    // Handled here and not by MessageOf because the button's label is wanted, and it must be read
    // before the click closes the box.
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      overwrite = box->button(QMessageBox::Save)->text();
      box->button(QMessageBox::Save)->click();
    });
    EXPECT_TRUE(window_.saveFile(path));
    // The box uses Qt's standard Save button under another label, so it is found as Save and reads
    // as what it does.
    EXPECT_EQ(overwrite, "&Overwrite");
    EXPECT_TRUE(Read(path).contains("fee = 4"));
    EXPECT_FALSE(window_.isWindowModified());
  }
}

// An export chosen onto the plan file, by another spelling of its name: the
// plan file stays as it is.
TEST_F(CompareWindowTest, TheExportDialogsRefuseTheOpenPlanFile) {
  const QString path = Write("plans.toml", kTwoPlans);
  ASSERT_TRUE(window_.openFile(path));
  // Names the same file by a path that differs as text, so comparing the two strings would not
  // find that they are one.
  const QString otherSpelling = folder_.path() + "/./plans.toml";
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}) {
    SCOPED_TRACE(keys.toString().toStdString());
    QString message;
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      // The refusal appears once the file dialog is accepted, so its handler has to be set inside
      // the first one, before accept().
      WhenModal([&message](QWidget* box) {
        if (auto* shown = qobject_cast<QMessageBox*>(box)) message = shown->text();
      });
      // Without this, Qt's own question about the existing file would be caught in place of the
      // refusal.
      dialog->setOption(QFileDialog::DontConfirmOverwrite);
      dialog->selectFile(otherSpelling);
      static_cast<QDialog*>(dialog)->accept();
    });
    Trigger(keys);
    EXPECT_TRUE(message.endsWith("is the plan file open in this window: an export is never written over it."))
        << message.toStdString();
    EXPECT_EQ(Read(path), kTwoPlans);
  }
}

TEST(FileNameTest, EveryByteComesBackAsItWas) {
  const struct {
    const char* name;
    QByteArray native;
    QString shown;
  } cases[] = {
      {"UTF-8", "план.toml", QStringLiteral("план.toml")},
      {"a stray byte", "a\xff.toml", QStringLiteral("a\uFFFD.toml")},
      {"a sequence cut short", "a\xd0", QStringLiteral("a\uFFFD")},
      {"an overlong slash", "\xc0\xaf", QStringLiteral("\uFFFD\uFFFD")},
      {"an encoded surrogate", "\xed\xb3\xbf", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
      {"Latin-1", "caf\xe9", QStringLiteral("caf\uFFFD")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name as the program holds it has to keep the stray bytes in some form, since it must
    // turn back into exactly the same bytes; the form for display need not.
    const QString name = FileNameFromNative(c.native);
    EXPECT_EQ(NativeFileName(name), c.native);
    // Each byte that is not part of valid UTF-8 is shown as one replacement character: two for the
    // overlong slash, three for the encoded surrogate.
    EXPECT_EQ(ShownFileName(name), c.shown);
  }
}

// A plan file whose name is not UTF-8 opens, shows in the title, and is
// saved under its own name, not another.
TEST_F(CompareWindowTest, AFileWhoseNameIsNotUtf8IsSavedUnderItsOwnName) {
  const QByteArray native = QFile::encodeName(folder_.path()) + "/p\xff.toml";
  // Opened with the system call because the name is given as raw bytes: QFile takes a QString, and
  // encoding that would not give the lone byte.
  const int file = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  ASSERT_EQ(::write(file, kTwoPlans.constData(), static_cast<std::size_t>(kTwoPlans.size())), kTwoPlans.size());
  ::close(file);
  ASSERT_TRUE(window_.openFile(FileNameFromNative(native)));
  EXPECT_TRUE(window_.windowTitle().startsWith(QStringLiteral("p\uFFFD.toml"))) << window_.windowTitle().toStdString();
  Type(0, kFeeColumn, QStringLiteral("3"));
  // Saved under the name the window itself reports, which is the way that could lose the byte if
  // it held the name as shown.
  ASSERT_TRUE(window_.saveFile(window_.filePath()));
  const int saved = ::open(native.constData(), O_RDONLY);
  ASSERT_GE(saved, 0);
  QFile read;
  // The handle is passed on to QFile, which closes it when it goes out of scope.
  ASSERT_TRUE(read.open(saved, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
  EXPECT_TRUE(read.readAll().contains("fee = 3"));
  // Had the shown name been used for writing, a second file with the replacement character in its
  // name would be here.
  EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("p\uFFFD.toml"))));
}

TEST_F(CompareWindowTest, TheImportDialogRemembersItsChoices) {
  // A settings file in the test's folder, so the user's own settings are neither read nor changed.
  QSettings settings(folder_.filePath("settings.ini"), QSettings::IniFormat);
  const QString registry = Write("DEF-9xx.csv",
                                 "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                                 "916;0000000;9999999;10000000;Оператор А;Край;7700000001\n");
  // The registry is read in the background, so this runs the event loop until the picker has
  // finished, for at most 10 seconds. A false result means that time ran out.
  const auto read = [](const compare::ImportCallsDialog& dialog) {
    return QTest::qWaitFor([&dialog] { return !dialog.operatorPicker()->isReading(); }, 10000);
  };
  {
    // The inner block destroys this dialog before the next one is made, so the choices can reach
    // the second through the settings alone.
    compare::ImportCallsDialog dialog(settings);
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Without a call log there is nothing to import, so OK stays off until logs are listed and
    // looked through.
    EXPECT_FALSE(ok->isEnabled());
    dialog.findChild<QListWidget*>("callLogList")->addItems({"calls.xml", "more.csv"});
    // Once the logs are read for their SIM cards.
    EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 10000));
    dialog.findChild<QListWidget*>("numberingList")->addItem(registry);
    dialog.findChild<QLineEdit*>("rulesEdit")->setText("rules.csv");
    ASSERT_TRUE(read(dialog));
    QAbstractItemModel* operators = dialog.findChild<QListView*>("operatorList")->model();
    ASSERT_EQ(operators->rowCount(), 1);
    // Ticks the one operator found in the registry. It has to wait for the reading, since the list
    // has no row to tick before.
    operators->setData(operators->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The first dialog is accepted, not just closed, before the second is expected to know its
    // choices.
    dialog.accept();
  }
  const compare::ImportCallsDialog again(settings);
  // The ticked operator is chosen from a registry that the new dialog has to read again, so the
  // request is taken after that.
  ASSERT_TRUE(read(again));
  const calls::UsageRequest request = again.request();
  EXPECT_EQ(request.callLogs, (std::vector<std::string>{"calls.xml", "more.csv"}));
  EXPECT_EQ(request.numbering, std::vector<std::string>{registry.toStdString()});
  EXPECT_EQ(request.rules, std::optional<std::string>("rules.csv"));
  EXPECT_EQ(request.own, std::vector<std::string>{"Оператор А"});
}

// A name longer than a field's usual limit of 32 767 characters is edited
// whole: a key typed at its end adds to it.
TEST(CompareWindowEnd, AKeyAtTheEndOfAHugeNameKeepsAllOfIt) {
  CompareWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTableView& table = *window.table();
  const QModelIndex cell = window.model()->index(0, compare::kNameColumn);
  // 100 000 characters are well over the 32 767 a QLineEdit holds by default, so an editor that
  // left that limit alone would cut the name.
  window.model()->setData(cell, QString(100'000, u'Ж'));
  table.setCurrentIndex(cell);
  table.edit(cell);
  QLineEdit* edit = nullptr;
  // The editor is a child of the table and is found as the widget with the focus, which may take a
  // few turns of the event loop.
  QTRY_VERIFY((edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) != nullptr);
  // An edit begins with the whole text selected, and a key would replace it. Moving to the end
  // without a selection makes the key add to the text.
  edit->end(false);
  QTest::keyClick(edit, Qt::Key_X);
  // Read while the editor is still open, so the key has to reach the document at once and not when
  // the edit ends.
  EXPECT_EQ(window.editor()->document().plans[0].name, (QString(100'000, u'Ж') + 'x').toStdString());
}

// A window closed by its owner, not by the user, with a cell still being
// edited: the edit is written as the window hides, after the window's own
// parts have gone.
TEST(CompareWindowEnd, AWindowDestroyedWhileACellIsEditedEndsCleanly) {
  // Held by pointer so that the test decides when the window is destroyed, with the editor still
  // open.
  auto window = std::make_unique<CompareWindow>();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTableView& table = *window->table();
  const QModelIndex cell = window->model()->index(0, compare::kNameColumn);
  table.setCurrentIndex(cell);
  table.edit(cell);
  QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
  // Not typed: only the end of the edit writes it.
  qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText(QStringLiteral("Changed"));
  // Destroys the window without a close event, so there is no question about changes. The open
  // editor still hands its text over while the parts around it are going away, and what receives
  // it then must cope with a half-destroyed window.
  window.reset();
  // Getting here is the result: an access to a part already gone could have ended the program on
  // the line above.
  SUCCEED() << "no crash";
}

}  // namespace
}  // namespace compare
