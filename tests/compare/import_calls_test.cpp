// SPDX-License-Identifier: MIT
// File > Import Calls… for one who has never seen a registry: the summary
// of a synthetic import in both languages, the operators listed from the
// registry files and ticked, the choices remembered, and the dialog as a
// keyboard and a screen reader go through it, on small screens (run on
// those of tests/compare/screens too).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

#include "compare/document/comparison_document.h"
#include "compare/files/call_import.h"
#include "compare/model/sim_texts.h"
#include "compare/translations.h"
#include "compare/widgets/import_calls_dialog.h"
#include "compare/widgets/operator_picker.h"
#include "compare/widgets/sim_picker.h"
#include "tests/accessible_walk.h"
#include "tests/calls/call_generator.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/compare/installed_translations.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

// Drives the call import twice over, as a function that turns a request into a usage and a summary
// text, and as the dialog that builds such a request from lists, ticks and remembered settings.
// Files are written to a temporary folder, and settings in an ini file there carry paths and picks
// from one dialog to the next. The dialog reads its files while the event loop runs, so a test
// must wait for both pickers before it looks at rows or asks for the request. Translations belong
// to the one application object: they go in before a text is made and come out again in TearDown.
class ImportCallsTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, which leaves the test body early, so a Russian test cannot
  // hand its language to the next one. It also runs where no translation was installed.
  void TearDown() override { compare::testing::RemoveTranslations(); }
  // Returns the full path of a file in the temporary folder. WriteOnly truncates, so a second call
  // with the same name replaces the content, which the loops over cases rely on. The file is
  // closed when the local QFile goes, before the caller can pass the path on. EXPECT stands here
  // because ASSERT needs a function that returns void.
  QString Write(const QString& name, const QByteArray& text) const {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }

  // Lives as long as the fixture, so the summaries can be compared with a decimal comma in both
  // languages: the English text says 1,7094 % as well.
  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
};

// Two months of synthetic calls (the generator's own, other and landline
// numbers, a missed call, one of zero length and a hidden number a month),
// and a call list with a call of each other kind.
constexpr std::uint32_t kSeed = 20240201;
// Three of these seven calls are counted: the two unknown mobiles and the landline 3020000001. The
// number 3021000001 looks just like that landline, and what keeps it out is the prefix 3021 in the
// rules file, while 9000000005 goes by the class in its own line. Adding or dropping a line
// changes the totals in both expected texts.
constexpr const char* kMoreCalls =
    "start,direction,number,seconds,class\n"
    "2024-02-10 10:00:00,out,112,30,\n"             // short
    "2024-02-10 11:00:00,in,+441234567890,40,\n"    // foreign
    "2024-02-11 10:00:00,out,9990000001,60,\n"      // a mobile the registry does not know
    "2024-02-11 11:00:00,in,9990000002,60,\n"       // and another
    "2024-03-01 10:00:00,out,3020000001,60,\n"      // a landline it does not know: no doubt
    "2024-03-02 10:00:00,out,9000000005,20,skip\n"  // left out by the call list
    "2024-03-03 10:00:00,out,3021000001,20,\n";     // and by the rules file

struct SummaryCase {
  const char* name;
  QLocale locale;
  const char* text;  // %1 calls read, %2 counted
};

// Compares the whole summary, line by line, in both languages. The six generated calls that do not
// count are a missed one, one of zero length and a hidden number in both of the two months, hence
// the three lines that end in 2. The share of doubtful calls is 2 / 117 = 1,7094 %.
TEST_F(ImportCallsTest, TheSummarySaysInPlainWordsWhatWasCountedAndWhy) {
  // Pins the local time zone, so that the months in the expected texts do not depend on where the
  // test runs.
  const calls::testing::ScopedTimeZone zone("UTC");
  std::cout << "seed " << kSeed << '\n';
  calls::testing::UsageProfile profile;
  profile.firstYear = 2024;
  profile.firstMonth = 2;
  profile.months = 2;
  // The shares add up to 100. With the seed they decide what is generated, so a change here may
  // upset the count of 114 checked below.
  profile.shares = {40, 15, 5, 25, 10, 5};
  const calls::testing::GeneratedCalls generated = calls::testing::GenerateCalls(profile, kSeed);
  // The share of the two doubtful calls below is worked out for this count.
  ASSERT_EQ(generated.talkCalls, 114U);
  calls::UsageRequest request;
  // Two logs of different formats, XML and CSV, go into one request: the totals in the summary are
  // those of both together.
  request.callLogs = {Write("calls.xml", QByteArray::fromStdString(generated.xml)).toStdString(),
                      Write("more.csv", kMoreCalls).toStdString()};
  // This registry comes from the generator along with the calls, so the generated mobile numbers
  // are known to it. The two numbers that begin with 999 are not, and they alone make up the
  // doubtful share.
  request.numbering = {Write("DEF-9xx.csv", QByteArray::fromStdString(generated.registry)).toStdString()};
  request.rules = Write("rules.csv", "prefix,class\n3021,skip\n").toStdString();
  request.own = {calls::testing::kOwnTaxNumber};
  // 114 + 6 + 7 read; 114 + 3 counted, 2 of them doubtful: 1,7094 %.
  const SummaryCase cases[] = {
      {"English", QLocale::c(),
       "Calls read: 127. Counted: 117.\n"
       "Not counted:\n"
       "– not talked (missed, rejected, voicemail and the like): 2\n"
       "– of zero length: 2\n"
       "– hidden numbers: 2\n"
       "– short numbers, such as 112: 1\n"
       "– foreign numbers: 1\n"
       "– left out by your rules file or call list: 2\n"
       "Months used: February 2024 to March 2024, 2 in all.\n"
       "Calls with mobile numbers that neither the registry nor your rules know: 2 (1,7094 % of those counted). "
       "Whether they are your own network's is a guess; the smaller this share, the more the shares can be "
       "trusted.\n"
       "The calls were read in memory only: the usage takes these figures, and the calls themselves are written "
       "nowhere, not to the plan file either."},
      {"Russian", QLocale(QLocale::Russian, QLocale::Russia),
       "Прочитано звонков: 127. Учтено: 117.\n"
       "Не учтены:\n"
       "– без разговора (пропущенные, отклонённые, автоответчик и т. п.): 2\n"
       "– нулевой длины: 2\n"
       "– скрытые номера: 2\n"
       "– короткие номера, например 112: 1\n"
       "– иностранные номера: 1\n"
       "– исключены файлом правил или списком звонков: 2\n"
       "Учтённые месяцы: февраль 2024 — март 2024, всего 2.\n"
       "Звонки с мобильными номерами, которых не знают ни реестр, ни ваши правила: 2 (1,7094 % учтённых). Своей ли "
       "они сети, можно лишь гадать; чем меньше эта доля, тем больше можно доверять долям.\n"
       "Звонки прочитаны только в памяти: в расход попадают лишь эти цифры, а сами звонки никуда не "
       "записываются, в файл тарифов тоже."},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The summary is put into words while the import runs, so the translation must be in place
    // before Run and not merely before the comparison.
    InstallCompareTranslations(*qApp, c.locale);
    const CallImportResult result = CallImport::Run(request, "28,6");
    // Taken out before the checks, so that the next case starts without the translation of this
    // one.
    compare::testing::RemoveTranslations();
    ASSERT_TRUE(result.ok) << result.text.toStdString();
    EXPECT_EQ(result.text, QString::fromUtf8(c.text));
    // Words of the file formats and of the names used inside must not reach the reader. This holds
    // for both languages, and goes on holding when the expected texts above are reworded.
    for (const char* keyword : {"skip", "class", "landline", "out_", "in_"}) {
      EXPECT_FALSE(result.text.contains(QLatin1String(keyword))) << keyword;
    }
  }
}

// Runs the same two calls, one mobile and one landline, first without a registry and then with one
// whose range 916 0000000 to 9999999 covers the mobile number. Without it the one mobile call is
// in doubt, 1 of 2 or 50 %; with it the doubt is gone, but with no own operator the call still
// counts as another network's.
TEST_F(ImportCallsTest, TheSummarySaysWhenTheRegistryOrOneOwnOperatorIsMissing) {
  const QString log = Write("calls.csv",
                            "start,direction,number,seconds\n"
                            "2024-05-01 10:00:00,out,9160000001,60\n"
                            "2024-05-01 11:00:00,in,4950000001,60\n");
  const QString registry = Write("DEF-9xx.csv",
                                 "АВС/ DEF;От;До;Емкость;Оператор;Регион\n"
                                 "916;0000000;9999999;10000000;Оператор А;Край\n");
  calls::UsageRequest request;
  request.callLogs = {log.toStdString()};
  EXPECT_TRUE(CallImport::Run(request, "28,6")
                  .text.contains("No registry files were given: a mobile number that your rules do not know counts "
                                 "as another network's.\n"
                                 "Calls with mobile numbers that neither the registry nor your rules know: 1 (50 % "
                                 "of those counted)."));
  // Only the registry is added to the request; the list of own operators stays empty, which brings
  // up the next hint.
  request.numbering = {registry.toStdString()};
  const QString withRegistry = CallImport::Run(request, "28,6").text;
  EXPECT_TRUE(
      withRegistry.contains("Month used: May 2024.\n"
                            "No operator was ticked as your own: every mobile number counts as another "
                            "network's.\n"
                            "Every mobile number is known to the registry or to your rules.\n"))
      << withRegistry.toStdString();
  // Both calls are counted, so the heading of the reasons must be left out as well, not just the
  // lines under it.
  EXPECT_FALSE(withRegistry.contains("Not counted")) << "no reason without a call";
}

// The registry of the dialog's tests: two mobile files, one with tax
// numbers and one without, and a landline file.
class ImportDialogTest : public ImportCallsTest {
 protected:
  void SetUp() override {
    // Doubled quotes are the CSV way to write a quote inside a quoted field, so the first name
    // reads ООО "Альфа Связь". This file has the tax number as a seventh column; the other two end
    // at the region.
    defFile_ = Write("DEF-9xx.csv",
                     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                     "900;0000000;9999999;10000000;\"ООО \"\"Альфа Связь\"\"\";Край;7700000011\n"
                     "901;0000000;9999999;10000000;\"ПАО \"\"Бета Мобайл\"\"\";Край;7700000012\n");
    // The operator has the same words in its name as the one of 901, but in another order and
    // without a tax number, so nothing ties the two together and the dialog lists them as two
    // rows.
    oldDefFile_ = Write("DEF-9xx-old.csv",
                        "АВС/ DEF;От;До;Емкость;Оператор;Регион\n"
                        "902;0000000;9999999;10000000;Бета Мобайл ПАО;Край\n");
    abcFile_ = Write("ABC-4xx.csv",
                     "АВС/ DEF;От;До;Емкость;Оператор;Регион\n"
                     "495;0000000;9999999;10000000;Городская Сеть;г. Москва\n");
  }
  // Opens the same ini file anew at each call, so what one dialog stores can be read back by the
  // next. A QSettings cannot be copied; it can be returned like this because the object is built
  // directly in the caller's variable.
  QSettings Settings() const { return QSettings(folder_.filePath("settings.ini"), QSettings::IniFormat); }
  // Runs the event loop until neither picker is reading, or gives up after ten seconds and returns
  // false. It returns at once if nothing is being read, so after a change to a file list the
  // pickers must already count as reading when it is called. Use it inside ASSERT_TRUE: rows
  // looked at after a timeout mean nothing.
  static bool Read(const ImportCallsDialog& dialog) {
    return QTest::qWaitFor(
        [&dialog] { return !dialog.operatorPicker()->isReading() && !dialog.simPicker()->isReading(); }, 10000);
  }
  // Reads the model behind the view, not the whole set of operators: with a filter typed, only the
  // rows that pass it are returned. Row numbers for Toggle count in this same list.
  static QStringList Shown(const ImportCallsDialog& dialog) {
    const QAbstractItemModel& shown = *dialog.operatorPicker()->list()->model();
    QStringList texts;
    for (int row = 0; row < shown.rowCount(); ++row) {
      const QModelIndex index = shown.index(row, 0);
      texts << (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "[x] " : "[ ] ") + index.data().toString();
    }
    return texts;
  }
  // Ticks or unticks a row as a user does, with the space bar.
  static void Toggle(const ImportCallsDialog& dialog, int row) {
    // The row is that of the filtered list. With "бета" in the filter, row 0 is Бета Мобайл ПАО;
    // with a tax number typed, row 0 is whichever operator has it. The key goes to the current
    // item, so the index must be set first.
    QListView* list = dialog.operatorPicker()->list();
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Space);
  }
  // Asks the button box by role, so the button is found whatever its caption is in the language
  // installed.
  static QPushButton* Ok(const ImportCallsDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  }

  // Full paths, set anew for each test because the temporary folder is new too. SetUp only writes
  // the files; a test decides which of them the dialog gets.
  QString defFile_, oldDefFile_, abcFile_;
};

// The calls of two cards and one that names none, all in February 2026.
constexpr const char* kTwoSimCalls =
    "start,direction,number,seconds,sim\n"
    "2026-02-01 10:00:00,out,9010000001,120,1\n"
    "2026-02-02 10:00:00,out,4950000001,60,1\n"
    "2026-02-03 10:00:00,in,9010000002,60,1\n"
    "2026-02-04 10:00:00,out,4950000002,300,2\n"
    "2026-02-05 10:00:00,out,9010000003,30,2\n"
    "2026-02-06 10:00:00,in,4950000003,45,\n";

// A card's row starts with a tick mark in brackets, in the same form as Shown gives the operators,
// so both lists can be compared as plain strings. An empty result means that no choice is offered.
QStringList ShownSims(const ImportCallsDialog& dialog) {
  const QListWidget& list = *dialog.simPicker()->list();
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) {
    texts << (list.item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + list.item(row)->text();
  }
  return texts;
}

// Ticks or unticks a card as a user does, with the space bar.
void ToggleSim(const ImportCallsDialog& dialog, int row) {
  // A QListWidget keeps its items itself, so the row can be made current directly. Space then
  // flips the tick of that row: a second call with the same row undoes the first.
  QListWidget* list = dialog.simPicker()->list();
  list->setCurrentRow(row);
  QTest::keyClick(list, Qt::Key_Space);
}

// The log holds three calls of card 1, two of card 2 and one that names no card. That last one
// appears in neither count, and is left out as soon as any card is ticked.
TEST_F(ImportDialogTest, OffersTheCardsOfATwoSimLogAndImportsOnlyThoseTicked) {
  const calls::testing::ScopedTimeZone zone("UTC");
  QSettings settings = Settings();
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", kTwoSimCalls)});
  ImportCallsDialog dialog(settings);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(ShownSims(dialog), (QStringList{"[ ] SIM 1 — calls: 3, 2026-02", "[ ] SIM 2 — calls: 2, 2026-02"}));
  EXPECT_TRUE(dialog.simPicker()->list()->isEnabled());
  EXPECT_FALSE(Ok(dialog)->isEnabled()) << "none ticked: the import would refuse";
  EXPECT_EQ(dialog.findChild<QLabel*>("simStatus")->text(),
            "The calls are of several SIM cards: tick those whose calls to count.");

  ToggleSim(dialog, 0);
  EXPECT_TRUE(Ok(dialog)->isEnabled());
  // The request is a copy of the choices at this moment. The later tick of the second card does
  // not reach it, which is why dialog.request() is asked again further down.
  const calls::UsageRequest request = dialog.request();
  EXPECT_EQ(request.sims, std::vector<std::string>{"1"});
  const CallImportResult result = CallImport::Run(request, "28,6");
  ASSERT_TRUE(result.ok) << result.text.toStdString();
  // SIM 1 alone: 120 s out to a mobile, 60 s out to a landline and 60 s in
  // from a mobile, 240 s in one month.
  const auto field = [&result](UsageField usage) { return result.usage.fields[static_cast<std::size_t>(usage)]; };
  // 240 s are 4 minutes. Of them 120 s go out to a mobile, 120 / 240 = 50 %, and the other two
  // calls make 60 / 240 = 25 % each. No registry is given, so the mobile numbers count as another
  // network's.
  EXPECT_EQ(field(UsageField::kMinutes), "4");
  EXPECT_EQ(field(UsageField::kOutOtherShare), "50");
  EXPECT_EQ(field(UsageField::kOutLandlineShare), "25");
  EXPECT_EQ(field(UsageField::kInOtherShare), "25");
  EXPECT_EQ(field(UsageField::kInLandlineShare), "0");
  EXPECT_EQ(field(UsageField::kShortShare), "0");
  // Three calls are put down to another card: the two of card 2 and the one that names none.
  EXPECT_TRUE(
      result.text.startsWith("Calls read: 6. Counted: 3.\n"
                             "Only the calls of SIM card 1.\n"
                             "Not counted:\n"
                             "– made with another SIM card: 3\n"))
      << result.text.toStdString();

  // With both cards ticked 3 + 2 = 5 calls count. The sixth names no card and stays out, so
  // ticking all the cards is not the same as a log read whole.
  ToggleSim(dialog, 1);
  EXPECT_EQ(dialog.request().sims, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(CallImport::Run(dialog.request(), "28,6")
                  .text.startsWith("Calls read: 6. Counted: 5.\n"
                                   "Only the calls of SIM cards 1, 2.\n"));
}

TEST_F(ImportDialogTest, ListsTheCardsInRussian) {
  // Must come before the dialog is built, as its captions and rows are made in the language in
  // force. TearDown takes the translation out.
  InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia));
  QSettings settings = Settings();
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", kTwoSimCalls)});
  const ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(ShownSims(dialog), (QStringList{"[ ] SIM 1 — звонков: 3, 2026-02", "[ ] SIM 2 — звонков: 2, 2026-02"}));
  EXPECT_EQ(dialog.findChild<QLabel*>("simStatus")->text(),
            "Звонки сделаны с нескольких SIM-карт: отметьте те, чьи звонки учитывать.");
}

// The generator's calls spread at random over the cards: the counts are its
// own, and every card calls in both months.
TEST_F(ImportDialogTest, OffersTheCardsOfAGeneratedLogWithTheirCalls) {
  const calls::testing::ScopedTimeZone zone("UTC");
  std::cout << "seed " << kSeed << '\n';
  calls::testing::UsageProfile profile;
  profile.firstYear = 2024;
  profile.firstMonth = 2;
  profile.months = 2;
  profile.shares = {40, 15, 5, 25, 10, 5};
  // The generator deals its calls out to these two names and keeps a count for each, so the test
  // needs no counts of its own.
  profile.sims = {"1", "2"};
  const calls::testing::GeneratedCalls generated = calls::testing::GenerateCalls(profile, kSeed);
  QSettings settings = Settings();
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.xml", QByteArray::fromStdString(generated.xml))});
  ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  // Builds the row expected for a card from the generator's count of talks, not of all calls: the
  // missed and hidden ones and those of zero length are not offered as calls to count. The lookup
  // with at() throws if the generator gave the card no calls, rather than passing off a zero.
  const auto text = [&generated](const std::string& sim) {
    return QString("[ ] SIM %1 — calls: %2, 2024-02 – 2024-03")
        .arg(QString::fromStdString(sim))
        .arg(generated.talkCallsBySim.at(sim));
  };
  EXPECT_EQ(ShownSims(dialog), (QStringList{text("1"), text("2")}));
}

// A choice needs at least two cards with calls that count. In the third case card 2 has only a
// call of zero length and one to 8001234567, neither of which counts, so card 1 stands alone.
TEST_F(ImportDialogTest, ALogOfOneCardOrNoneOffersNoChoice) {
  const struct {
    const char* name;
    const char* log;
  } cases[] = {
      {"one card",
       "start,direction,number,seconds,sim\n"
       "2026-02-01 10:00:00,out,9010000001,120,1\n"
       "2026-02-02 10:00:00,out,9010000002,60,1\n"},
      {"no card named",
       "start,direction,number,seconds\n"
       "2026-02-01 10:00:00,out,9010000001,120\n"},
      {"a second card only in calls that do not count",
       "start,direction,number,seconds,sim\n"
       "2026-02-01 10:00:00,out,9010000001,120,1\n"
       "2026-02-02 10:00:00,out,9010000002,0,2\n"
       "2026-02-03 10:00:00,out,8001234567,60,2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QSettings settings = Settings();
    settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", c.log)});
    // Card 1 is remembered from before. With no choice on offer the pick must not act as a hidden
    // filter: in the second case, where no card is named, it would leave nothing to count.
    settings.setValue("importCalls/sims", QStringList{"1"});
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_EQ(dialog.simPicker()->list()->count(), 0);
    EXPECT_FALSE(dialog.simPicker()->list()->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("simStatus")->text(),
              "The calls are of one SIM card, or the log names none: all of them are counted.");
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    EXPECT_TRUE(dialog.request().sims.empty()) << "the log is read whole";
    EXPECT_TRUE(CallImport::Run(dialog.request(), "28,6").ok);
  }
}

// Three dialogs in a row share one settings file. The first drops card 9, which its log does not
// hold, and stores card 2; the second cannot read its log and must keep card 2; the third swaps
// the log for one with card 1 alone, and the pick goes. So a pick is forgotten when the logs were
// read and lack the card, not when a log could not be read.
TEST_F(ImportDialogTest, RemembersTheCardsTickedWhileTheLogsHoldThem) {
  const QString twoSims = Write("calls.csv", kTwoSimCalls);
  const QString missing = folder_.filePath("missing.csv");
  {
    // The dialog takes the settings by reference, so they are declared before it and outlive it.
    // The block ends both before the stored value is read back.
    QSettings settings = Settings();
    settings.setValue("importCalls/callLogs", QStringList{twoSims});
    settings.setValue("importCalls/sims", QStringList{"2", "9"});
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_EQ(ShownSims(dialog), (QStringList{"[ ] SIM 1 — calls: 3, 2026-02", "[x] SIM 2 — calls: 2, 2026-02"}));
    EXPECT_EQ(dialog.request().sims, std::vector<std::string>{"2"});
    dialog.accept();
  }
  // Read through a fresh QSettings, so this sees what accept() stored and not the state of the
  // dialog.
  EXPECT_EQ(Settings().value("importCalls/sims").toStringList(), QStringList{"2"}) << "a card no log holds goes";
  {
    // A log missing for a while loses no pick.
    QSettings settings = Settings();
    settings.setValue("importCalls/callLogs", QStringList{missing});
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_TRUE(dialog.request().sims.empty());
    EXPECT_TRUE(Ok(dialog)->isEnabled()) << "the import names the missing file";
    dialog.accept();
  }
  EXPECT_EQ(Settings().value("importCalls/sims").toStringList(), QStringList{"2"});
  {
    // Another log in the list: the picks follow what it holds.
    QSettings settings = Settings();
    settings.setValue("importCalls/callLogs", QStringList{twoSims});
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_EQ(dialog.request().sims, std::vector<std::string>{"2"});
    auto* logs = dialog.findChild<QListWidget*>("callLogList");
    // takeItem hands the item over to the caller, who has to delete it. The list is changed behind
    // the buttons' backs, yet the dialog must notice and read anew.
    delete logs->takeItem(0);
    logs->addItem(Write("one.csv",
                        "start,direction,number,seconds,sim\n"
                        "2026-02-01 10:00:00,out,9010000001,120,1\n"));
    ASSERT_TRUE(Read(dialog));
    EXPECT_TRUE(dialog.request().sims.empty());
    dialog.accept();
  }
  // An empty list and a key that is not there look the same here; either will do.
  EXPECT_TRUE(Settings().value("importCalls/sims").toStringList().isEmpty());
}

// A rules file that skips all the calls of a card leaves nothing to choose,
// as it leaves the import nothing to refuse.
TEST_F(ImportDialogTest, TheCardsAreThoseOfTheCallsTheRulesFileKeeps) {
  QSettings settings = Settings();
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", kTwoSimCalls)});
  ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  ASSERT_EQ(dialog.simPicker()->list()->count(), 2);
  auto* rules = dialog.findChild<QLineEdit*>("rulesEdit");
  // These two prefixes are the full numbers of both calls of card 2. What is left is card 1 and
  // the call that names no card, so there is no choice to make and the import runs without a tick.
  rules->setText(Write("rules.csv", "prefix,class\n4950000002,skip\n9010000003,skip\n"));
  // setText does not send this signal, which a user's Enter or leaving the field would, so it is
  // sent by hand. The wait that follows covers the reading it sets off.
  emit rules->editingFinished();
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(dialog.simPicker()->list()->count(), 0);
  EXPECT_TRUE(CallImport::Run(dialog.request(), "28,6").ok);
}

// The value comes out of a file and is shown in a one-line row. Control characters are written as
// \x and two hex digits, so a tab becomes \x09; U+202E, which would turn the direction of the text
// after it, is spelled out too. A 20-digit value stays whole, while 60 digits are cut to
// kMostSimChars and closed with an ellipsis.
TEST(SimText, EscapesWhatWouldBreakTheLineAndCutsALongValue) {
  const struct {
    std::string sim;
    QString shown;
  } cases[] = {
      {"1", "1"},
      {"89701012345678901234", "89701012345678901234"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\nc", "a\\x09b\\x0Ac"},
      {"a\u202Eb", "a\\u202Eb"},
      {std::string(60, '7'), QString(kMostSimChars, u'7') + "…"},
  };
  for (const auto& c : cases) EXPECT_EQ(SimText(c.sim), c.shown) << c.sim;
}

TEST_F(ImportDialogTest, ListsTheMobileOperatorsOfTheFilesAndImportsThoseTicked) {
  QSettings settings = Settings();
  // Four calls of equal length, so each is worth 25 % of the talk. They start at the same second
  // but go to different numbers, and all four must be counted for the shares below to come out.
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv",
                                                              "start,direction,number,seconds\n"
                                                              "2024-05-01 10:00:00,out,9000000001,60\n"
                                                              "2024-05-01 10:00:00,out,9010000001,60\n"
                                                              "2024-05-01 10:00:00,out,9020000001,60\n"
                                                              "2024-05-01 10:00:00,out,4950000001,60\n")});
  ImportCallsDialog dialog(settings);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* files = dialog.findChild<QListWidget*>("numberingList");
  files->addItems({defFile_, oldDefFile_});
  // Checked before the event loop runs again: the button must go off as part of adding the files,
  // or a quick Enter could import with operators not yet listed.
  EXPECT_FALSE(Ok(dialog)->isEnabled()) << "OK waits while the files are read";
  ASSERT_TRUE(Read(dialog));
  EXPECT_TRUE(Ok(dialog)->isEnabled());
  // The rows are in the order of the names, not of the files: the second file's operator comes
  // first. A tax number is shown only where the file gave one.
  EXPECT_EQ(Shown(dialog), (QStringList{"[ ] Бета Мобайл ПАО", "[ ] ООО \"Альфа Связь\" (INN 7700000011)",
                                        "[ ] ПАО \"Бета Мобайл\" (INN 7700000012)"}));
  files->addItem(abcFile_);
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(Shown(dialog).size(), 3) << "a landline's operator is never one's own";

  QLineEdit* filter = dialog.operatorPicker()->filterEdit();
  filter->setText("бета");  // as typed: QTest types only ASCII
  // The filter ignores case and matches anywhere in the name, so both Beta rows remain, one with
  // the word first and one with it in quotes.
  EXPECT_EQ(Shown(dialog), (QStringList{"[ ] Бета Мобайл ПАО", "[ ] ПАО \"Бета Мобайл\" (INN 7700000012)"}));
  // Row 0 of the filtered list. The tick must stay with the operator when the filter is cleared
  // and the row numbers shift, which the full list shows further down.
  Toggle(dialog, 0);
  filter->clear();
  filter->setFocus();
  // Digits are matched against the tax number, which is no part of the operator's name.
  QTest::keyClicks(filter, "7700000011");
  EXPECT_EQ(Shown(dialog), QStringList{"[ ] ООО \"Альфа Связь\" (INN 7700000011)"});
  // In a QDialog, Enter would normally press the default button and close the dialog. The field
  // has to keep the key to itself and pass the focus on.
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "Enter in the field goes on to the list, not OK";
  EXPECT_EQ(QApplication::focusWidget(), dialog.operatorPicker()->list());
  Toggle(dialog, 0);
  filter->clear();
  EXPECT_EQ(Shown(dialog), (QStringList{"[x] Бета Мобайл ПАО", "[x] ООО \"Альфа Связь\" (INN 7700000011)",
                                        "[ ] ПАО \"Бета Мобайл\" (INN 7700000012)"}));
  EXPECT_EQ(dialog.findChild<QLabel*>("operatorStatus")->text(), "Ticked: Бета Мобайл ПАО, ООО \"Альфа Связь\".");

  const calls::UsageRequest request = dialog.request();
  // Operators go into the request by name alone. Sending the tax number instead would bring in the
  // other names that share it.
  EXPECT_EQ(request.own, (std::vector<std::string>{"Бета Мобайл ПАО", "ООО \"Альфа Связь\""}));
  const CallImportResult result = CallImport::Run(request, "28,6");
  ASSERT_TRUE(result.ok) << result.text.toStdString();
  // 900 and 902 own, 901 another network's, 495 a landline.
  const auto share = [&result](UsageField field) { return result.usage.fields[static_cast<std::size_t>(field)]; };
  // The numbers 900 and 902 are of the two ticked operators, 2 of 4 calls or 50 %. Although 901
  // has much the same name as 902, it was not ticked and counts as another network's.
  EXPECT_EQ(share(UsageField::kOutOwnShare), "50");
  EXPECT_EQ(share(UsageField::kOutOtherShare), "25");
  EXPECT_EQ(share(UsageField::kOutLandlineShare), "25");
}

TEST_F(ImportDialogTest, RemembersTheFilesAndTheTicksAndReadsTheOperatorTypedBefore) {
  {
    QSettings settings = Settings();
    // These two names need not exist: the test only checks that the paths come back from the
    // dialog unchanged and in order.
    settings.setValue("importCalls/callLogs", QStringList{"calls.xml", "more.csv"});
    settings.setValue("importCalls/numbering", QStringList{defFile_});
    settings.setValue("importCalls/rules", "rules.csv");
    // The older form of the setting, one typed text and not a list of ticks. The blanks around it
    // are cut off, and the number then ticks the operator that has it.
    settings.setValue("importCalls/own", " 7700000012 ");
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_EQ(Shown(dialog),
              (QStringList{"[ ] ООО \"Альфа Связь\" (INN 7700000011)", "[x] ПАО \"Бета Мобайл\" (INN 7700000012)"}));
    const calls::UsageRequest request = dialog.request();
    EXPECT_EQ(request.callLogs, (std::vector<std::string>{"calls.xml", "more.csv"}));
    EXPECT_EQ(request.numbering, std::vector<std::string>{defFile_.toStdString()});
    EXPECT_EQ(request.rules, std::optional<std::string>("rules.csv"));
    EXPECT_EQ(request.own, std::vector<std::string>{"ПАО \"Бета Мобайл\""});
    Toggle(dialog, 0);
    dialog.accept();
  }
  {
    // The files without the operators ticked: the ticks wait for them.
    QSettings settings = Settings();
    // The first dialog has turned the typed text into ticks and removed the key when it was
    // accepted. If the key stayed, it would tick the same operator again after the user had
    // unticked it.
    EXPECT_FALSE(settings.contains("importCalls/own"));
    settings.setValue("importCalls/numbering", QStringList{oldDefFile_});
    ImportCallsDialog dialog(settings);
    ASSERT_TRUE(Read(dialog));
    EXPECT_EQ(Shown(dialog), QStringList{"[ ] Бета Мобайл ПАО"});
    // Ticked operators that the files at hand do not hold are kept out of the request but not out
    // of the settings: accepting this dialog must not lose them, as the last dialog shows.
    EXPECT_TRUE(dialog.request().own.empty());
    dialog.accept();
  }
  QSettings settings = Settings();
  settings.setValue("importCalls/numbering", QStringList{defFile_});
  const ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(dialog.request().own, (std::vector<std::string>{"ООО \"Альфа Связь\"", "ПАО \"Бета Мобайл\""}));
}

// A tax number typed before ticks every name it stands beside; unticking one
// keeps the others.
TEST_F(ImportDialogTest, UntickingOneNameOfATaxNumberKeepsItsOtherNames) {
  QSettings settings = Settings();
  // One number range cut in two halves, each under its own name with the same tax number, so a
  // single typed number stands for two rows.
  settings.setValue("importCalls/numbering",
                    QStringList{Write("DEF-9xx.csv",
                                      "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                                      "900;0000000;4999999;5000000;Гамма;Край;7700000013\n"
                                      "900;5000000;9999999;5000000;Гамма-Сеть;Край;7700000013\n")});
  settings.setValue("importCalls/own", "7700000013");
  ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  EXPECT_EQ(Shown(dialog), (QStringList{"[x] Гамма (INN 7700000013)", "[x] Гамма-Сеть (INN 7700000013)"}));
  Toggle(dialog, 0);
  EXPECT_EQ(Shown(dialog), (QStringList{"[ ] Гамма (INN 7700000013)", "[x] Гамма-Сеть (INN 7700000013)"}));
  // The picks are kept by name. Were they still kept as the tax number, unticking the first row
  // would take the second with it, or do nothing.
  EXPECT_EQ(dialog.operatorPicker()->picks(), QStringList{"Гамма-Сеть"});
}

TEST_F(ImportDialogTest, AFileThatIsNoRegistrySaysSoUnderTheList) {
  QSettings settings = Settings();
  settings.setValue("importCalls/numbering", QStringList{Write("calls.csv", "start,direction,number,seconds\n"),
                                                         folder_.filePath("missing.csv")});
  ImportCallsDialog dialog(settings);
  ASSERT_TRUE(Read(dialog));
  const QString status = dialog.findChild<QLabel*>("operatorStatus")->text();
  EXPECT_TRUE(status.startsWith("Problems in the registry files:\ncalls.csv:1:1: ")) << status.toStdString();
  EXPECT_TRUE(status.contains("\nmissing.csv: ")) << status.toStdString();
  EXPECT_TRUE(status.endsWith("\nThese files hold no mobile numbers; add DEF-9xx.csv.")) << status.toStdString();
}

struct Language {
  const char* name;
  QLocale locale;
  const char* ticked;  // what a screen reader hears after an item's text
  const char* unticked;
};

// Lets googletest print a parameter by its name; without it the struct would be shown as raw
// bytes. It is found through the namespace of Language, so it has to stay in the same one.
void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

class ImportDialogLanguageTest : public ImportDialogTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    // The base goes first because it writes the registry files. The translation is installed
    // before a test body builds its dialog, and the inherited TearDown removes it.
    ImportDialogTest::SetUp();
    InstallCompareTranslations(*qApp, GetParam().locale);
  }
};

// Every control reached with Tab in the order it is seen, named for a
// screen reader, and each caption's letter its own.
TEST_P(ImportDialogLanguageTest, TheKeyboardAndAScreenReaderReachEveryControl) {
  QSettings settings = Settings();
  settings.setValue("importCalls/numbering", QStringList{defFile_});
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", kTwoSimCalls)});
  ImportCallsDialog dialog(settings);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(Read(dialog));
  // A card ticked, so that OK takes its Tab too.
  ToggleSim(dialog, 0);
  // Ticking the card moved the current row, not necessarily the focus, so the starting point is
  // set outright. The order expected below begins with this list.
  dialog.findChild<QListWidget*>("callLogList")->setFocus();
  // A label's links take a Tab each before the next control.
  QList<QWidget*> reached{QApplication::focusWidget()};
  // Thirty is only a bound, so that a Tab that never comes back round ends the loop; the check
  // after it then fails. There are 14 stops, plus the extra Tabs that links take.
  for (int i = 0; i < 30; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == reached.front()) break;
    // A label with links keeps the focus for several Tabs and is noted once. A control that holds
    // on to Tab would also show up as one entry, with the ones after it missing.
    if (QApplication::focusWidget() != reached.back()) reached << QApplication::focusWidget();
  }
  QStringList order;
  for (const QWidget* widget : reached) {
    // The buttons of the button box have no object name, so they are noted as "button". Any other
    // control without a name gives an empty string and fails the comparison.
    order << (qobject_cast<const QPushButton*>(widget) && widget->objectName().isEmpty() ? QStringLiteral("button")
                                                                                         : widget->objectName());
  }
  EXPECT_EQ(order, (QStringList{"callLogList", "addCallLogs", "removeCallLogs", "simList", "registryText",
                                "numberingList", "addRegistryFiles", "removeRegistryFiles", "operatorFilter",
                                "operatorList", "rulesEdit", "browseRules", "button", "button"}));
  EXPECT_EQ(QApplication::focusWidget(), reached.front()) << "round to the first again";

  int focusable = 0;
  Walk(QAccessible::queryAccessibleInterface(&dialog), "", [&](QAccessibleInterface* node, const std::string& path) {
    if (!node->state().focusable) return;
    ++focusable;
    EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << path;
  });
  // The walk must meet at least the 14 controls of the Tab order. Without this a walk that found
  // nothing would pass, as no nameless node would turn up.
  EXPECT_GE(focusable, 14);

  QList<QChar> letters;
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    QString text;
    // An ampersand in a label marks a shortcut letter only if the label has a buddy to pass the
    // focus to; in other labels it is plain text and is not looked at.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    const qsizetype amp = text.indexOf(u'&');
    if (amp < 0 || amp + 1 >= text.size()) continue;
    // Compared in lower case, since Alt with a letter makes no difference between the two.
    const QChar letter = text.at(amp + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << "the letter " << QString(letter).toStdString() << " twice";
    letters << letter;
  }
  EXPECT_EQ(letters.size(), 10) << "five captions and five buttons";
}

// Debian's Qt 6.4 tells AT-SPI no "checkable" state: the name says it.
TEST_P(ImportDialogLanguageTest, AScreenReaderHearsWhetherEachItemIsTicked) {
  QSettings settings = Settings();
  settings.setValue("importCalls/numbering", QStringList{defFile_});
  settings.setValue("importCalls/callLogs", QStringList{Write("calls.csv", kTwoSimCalls)});
  ImportCallsDialog dialog(settings);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(Read(dialog));
  // Row 0 of the cards and row 1 of the operators are ticked, so both lists hold one item of
  // either state, in opposite order. A state that was always the same would fail in one of them.
  ToggleSim(dialog, 0);
  Toggle(dialog, 1);
  // Goes through the table interface that a list view offers to assistive tools, one cell to a
  // row, and so asks for names the way a screen reader does rather than reading the model.
  const auto heard = [](QAbstractItemView* list) {
    QStringList names;
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(list)->tableInterface();
    for (int row = 0; row < list->model()->rowCount(); ++row) names << table->cellAt(row, 0)->text(QAccessible::Name);
    return names;
  };
  const auto spoken = [](QAbstractItemView* list, int row, const char* state) {
    return list->model()->index(row, 0).data().toString() + QString::fromUtf8(state);
  };
  QListWidget* sims = dialog.simPicker()->list();
  EXPECT_EQ(heard(sims), (QStringList{spoken(sims, 0, GetParam().ticked), spoken(sims, 1, GetParam().unticked)}));
  QListView* operators = dialog.operatorPicker()->list();
  EXPECT_EQ(heard(operators),
            (QStringList{spoken(operators, 0, GetParam().unticked), spoken(operators, 1, GetParam().ticked)}));
  ToggleSim(dialog, 0);
  // The name must follow the tick: one worked out once and kept would still say that the card is
  // ticked.
  EXPECT_EQ(heard(sims).at(0), spoken(sims, 0, GetParam().unticked)) << "heard anew once unticked";
}

// Room for a window manager's title and borders.
constexpr QSize kFrameAllowance(16, 40);

// On every screen with its frame; on a laptop's 1366 x 768, run on that
// screen, with every wrapped text whole even at the least size.
TEST_P(ImportDialogLanguageTest, FitsTheScreenWithItsTextsWhole) {
  QSettings settings = Settings();
  settings.setValue("importCalls/numbering", QStringList{defFile_});
  ImportCallsDialog dialog(settings);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(Read(dialog));
  // The available part of the screen, without a panel or taskbar, since the dialog cannot count on
  // the rest.
  const QSize screen = dialog.screen()->availableGeometry().size();
  // Both the size it opens with and the least size are checked: a minimum larger than the screen
  // could not be mended by dragging the border. The frame is added because size() leaves it out.
  for (const QSize& size : {dialog.size(), dialog.minimumSize()}) {
    const QSize framed = size + kFrameAllowance;
    EXPECT_LE(framed.width(), screen.width()) << ::testing::PrintToString(size);
    EXPECT_LE(framed.height(), screen.height()) << ::testing::PrintToString(size);
  }
  if (screen.width() >= 1366 && screen.height() >= 768) {
    // Wrapped texts need more height the narrower the dialog is. totalHeightForWidth gives the
    // height that the layout needs at a given width, so a smaller height would cut a text off. On
    // smaller screens this is not asked for.
    EXPECT_GE(dialog.minimumHeight(), dialog.layout()->totalHeightForWidth(dialog.minimumWidth()));
    EXPECT_GE(dialog.height(), dialog.layout()->totalHeightForWidth(dialog.width()));
  }
}

// The last argument makes the name of the language the end of the test's name, so it may hold only
// letters, digits and underscores and must differ between the entries.
INSTANTIATE_TEST_SUITE_P(
    Languages, ImportDialogLanguageTest,
    ::testing::Values(Language{"Russian", QLocale(QLocale::Russian, QLocale::Russia), ": отмечено", ": не отмечено"},
                      Language{"English", QLocale::c(), ": ticked", ": not ticked"}),
    [](const ::testing::TestParamInfo<Language>& language) { return std::string(language.param.name); });

}  // namespace
}  // namespace compare
