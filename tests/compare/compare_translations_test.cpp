// SPDX-License-Identifier: MIT
// The comparison window in Russian under a Russian locale, with Qt's own
// texts from Qt's catalogue, and in English otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <string_view>
#include <vector>

#include "calls/months.h"
#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/files/call_import.h"
#include "compare/files/plan_document_file.h"
#include "compare/model/call_diagnostic_texts.h"
#include "compare/model/comparison_model.h"
#include "compare/model/diagnostic_texts.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/plan_terms_panel.h"
#include "plans/plan_reader.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/compare/installed_translations.h"
#include "tests/plans/plan_text.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

// Checks the texts that the comparison window, the call import and the plan and call diagnostics
// give once Russian translations are installed, and the English ones that stay without them.
// Translators belong to the one QApplication that all tests share, so TearDown takes them out and
// the next test starts in English. A test installs a locale, then builds a window or asks for a
// message, and compares the result with the full wording, so a changed phrase in the program or
// the catalogue has to be changed here too.
class CompareTranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override { compare::testing::RemoveTranslations(); }
  // The texts keep the & that marks the access key, so expected lists carry it as well, at the
  // place the translator chose: "В&ид" has it inside the word.
  static QStringList MenuTitles(const CompareWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) titles.append(menu->text());
    return titles;
  }
  // The texts of the Edit menu's first two items, Undo and Redo.
  static QStringList UndoRedo(const CompareWindow& window) {
    // The menu is found by its place in the bar, since its title changes with the language. A menu
    // put before Edit, or an item put above Undo, would make this read other texts.
    const QList<QAction*> items = window.menuBar()->actions().at(1)->menu()->actions();
    return {items.at(0)->text(), items.at(1)->text()};
  }
};

// The step's name after a colon: "Отменить: изменение цены", for an edit
// of the table and of a plan's terms.
TEST_F(CompareTranslationsTest, UndoAndRedoNameTheirStepInBothLanguages) {
  struct Case {
    QLocale locale;
    // Each list is the pair that UndoRedo() gives at one stage of the loop below, in the order the
    // loop reaches them: a new window, a price typed, that undone, per-second billing ticked, the
    // plan's kind changed.
    QStringList none, afterEdit, afterUndo, afterTick, afterKind;
  };
  const Case cases[] = {
      {QLocale(QLocale::Russian, QLocale::Russia),
       {"&Отменить", "&Повторить"},
       {"&Отменить: изменение цены", "&Повторить"},
       {"&Отменить", "&Повторить: изменение цены"},
       {"&Отменить: включение посекундной тарификации", "&Повторить"},
       {"&Отменить: изменение вида тарифа", "&Повторить"}},
      {QLocale::c(),
       {"&Undo", "&Redo"},
       {"&Undo: price change", "&Redo"},
       {"&Undo", "&Redo: price change"},
       {"&Undo: billing per second", "&Redo"},
       {"&Undo: kind change", "&Redo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    // Installed before the window is built, because texts set while it is constructed are looked
    // up at that moment. The result is not checked: it is false for the C locale, which is as much
    // a case here as Russian.
    InstallCompareTranslations(*qApp, c.locale);
    CompareWindow window;
    ComparisonModel& model = *window.model();
    EXPECT_EQ(UndoRedo(window), c.none);
    // A new window already holds a plan, so row 0 can be edited without opening a file.
    model.setData(model.index(0, kFirstPriceColumn), QStringLiteral("1"));
    EXPECT_EQ(UndoRedo(window), c.afterEdit);
    // Undo is run through its menu item, which moves the price step to Redo: the step's name
    // leaves the first text and appears in the second.
    window.menuBar()->actions().at(1)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(UndoRedo(window), c.afterUndo);
    // A new step after an undo discards what could be redone, so Redo loses its name again in
    // afterTick.
    model.setData(model.index(0, kPerSecondColumn), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(UndoRedo(window), c.afterTick);
    // The plan made billed in its terms panel.
    window.table()->setCurrentIndex(model.index(0, kNameColumn));
    // The Down key picks the next kind in the combo box as a user would. The row is made current
    // first so that the panel has this plan's terms to change.
    QTest::keyClick(window.termsPanel()->kind(), Qt::Key_Down);
    EXPECT_EQ(UndoRedo(window), c.afterKind);
    // Taken out by hand between the cases, since the C locale installs nothing that would replace
    // the Russian texts. The fixture calls it once more after the loop, so removing twice has to
    // stay harmless.
    TearDown();
  }
}

TEST_F(CompareTranslationsTest, ARussianLocaleShowsRussianTextsAndQtsOwn) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  const CompareWindow window;
  // The [*] is Qt's own placeholder for the mark of unsaved changes. windowTitle() returns it
  // unreplaced, and a translated title has to keep it.
  EXPECT_EQ(window.windowTitle(), "Без имени[*] — Zolvex: сравнение тарифов");
  EXPECT_EQ(MenuTitles(window), (QStringList{"&Файл", "&Правка", "В&ид", "&Справка"}));
  // Asks for a text in the context of Qt's line edit, which Qt's catalogue answers and not the
  // program's. Without that catalogue translate() would return the source text, "&Undo".
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Отменить действие") << "Qt's catalogue";
}

TEST_F(CompareTranslationsTest, TheCallImportSummaryIsInRussianToo) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  QTemporaryDir folder;
  QFile log(folder.filePath(QStringLiteral("calls.csv")));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  // The first call is 75 s long to a mobile number; the second has -1 for its number, which is how
  // a hidden one is written. That gives two read, one counted and one hidden.
  log.write("start,direction,number,seconds\n2024-05-01 10:00:00,out,9160000001,75\n2024-05-01 11:00:00,in,-1,5\n");
  // Closing writes out what QFile still buffers, so the import, which opens the file by name,
  // finds both calls.
  log.close();
  calls::UsageRequest request;
  request.callLogs = {log.fileName().toStdString()};
  // The request names neither registry files nor rules, so the summary has the sentence about the
  // missing registry, and the one counted number is unknown to both: 1 of 1, the 100 % in the
  // text.
  EXPECT_EQ(CallImport::Run(request, "28,6").text,
            "Прочитано звонков: 2. Учтено: 1.\n"
            "Не учтены:\n"
            "– скрытые номера: 1\n"
            "Учтённый месяц: май 2024.\n"
            "Файлы реестра не выбраны: мобильный номер, которого не знают ваши правила, считается номером чужой "
            "сети.\n"
            "Звонки с мобильными номерами, которых не знают ни реестр, ни ваши правила: 1 (100 % учтённых). Своей "
            "ли они сети, можно лишь гадать; чем меньше эта доля, тем больше можно доверять долям.\n"
            "Звонки прочитаны только в памяти: в расход попадают лишь эти цифры, а сами звонки никуда не "
            "записываются, в файл тарифов тоже.");
}

// The first problem the reader finds in kOnePlan with `from` replaced.
QString FirstProblem(std::string_view from, std::string_view to) {
  const plans::ReadResult read = plans::ReadPlanText(plans::testing::Replaced(plans::testing::kOnePlan, from, to));
  // A replacement that leaves the file readable gives this marker, so the caller's comparison
  // fails with a clear text and front() is not called on an empty list.
  if (read.ok()) return QStringLiteral("(read)");
  return DiagnosticTexts::Message(read.errors.front());
}

TEST_F(CompareTranslationsTest, ThePlanFilesProblemsAreInRussianToo) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  // The path and the reason are parts of one message: the reason, too, has to come out in Russian
  // and not in the system's words.
  EXPECT_EQ(PlanDocumentFile::Open(QStringLiteral("/nonexistent/plans.toml")).error,
            "/nonexistent/plans.toml: файл не открывается: такого файла нет");
  // The root folder exists, so this is not the case of a missing file: the text says that it
  // cannot be read and that it is a folder.
  EXPECT_EQ(PlanDocumentFile::Open(QStringLiteral("/")).error, "/: файл не читается: это папка");
  struct Case {
    std::string_view from, to;
    const char* want;
  };
  // Each entry breaks one thing in a plan file that is otherwise valid. The key colour follows
  // rate above any table header, hence "on the top level" in Russian. A share of 100.0001 is
  // reported for its range and not for the sum, while 41 is within range and is caught by the sum,
  // which becomes 101. In the TOML entry the parser's own words stay English inside the Russian
  // frame.
  const Case cases[] = {
      {"rate = 28.6\n", "rate = 28.6\ncolour = 1\n", "неизвестный ключ «colour» на верхнем уровне"},
      {"in_landline = 0.14\n", "", "нет ключа «in_landline» в [plan.prices]"},
      {"fee = 0", "fee = \"0\"", "«fee» должно быть числом, а не строкой"},
      {"fee = 0", "fee = 0\nfee = 1", "«fee» задан второй раз"},
      {"fee = 0", "fee = 1.",
       "ошибка в записи TOML: Error while parsing floating-point: expected decimal digit, saw '\\n'"},
      {"minutes = 100", "minutes = -1", "«minutes» должно быть не меньше 0, а не -1"},
      {"out_own = 40", "out_own = 100.0001", "«out_own» должно быть от 0 до 100, а не 100.0001"},
      {"rate = 28.6", "rate = 0", "«rate» должно быть больше 0, а не 0"},
      {"out_own = 40", "out_own = 41", "сумма долей не равна ровно 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FirstProblem(c.from, c.to), QString::fromUtf8(c.want));
  }
  // Built by hand to fix the form of the place: position {17, 7} appears after the file name as
  // ":17:7:", and the figure is quoted as it was written, "1e15".
  plans::Diagnostic fee({17, 7}, plans::DiagnosticKind::kFigureBeyondAmounts, plans::Section::kPlan, "fee", "1e15");
  EXPECT_EQ(DiagnosticTexts::FileMessage(QStringLiteral("plans.toml"), fee),
            "plans.toml:17:7: «fee» 1e15 выходит за пределы допустимых сумм");
}

TEST_F(CompareTranslationsTest, TheProblemsOfABilledPlanAreInRussianWithItsPackage) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  plans::Diagnostic covers({34, 11}, plans::DiagnosticKind::kNotADirection, plans::Section::kPackage, "covers",
                           "out_owm");
  // The number of the package, which the message gives as "пакет 2". Together with the plan's name
  // it tells the user which of several tables is meant.
  covers.element = 2;
  covers.plan = "Пакет 600";
  EXPECT_EQ(DiagnosticTexts::FileMessage(QStringLiteral("plans.toml"), covers),
            "plans.toml:34:11: тариф «Пакет 600», пакет 2: в «covers» стоит «out_owm», но такого направления нет");
  // No plan is named here, so the message starts with the package alone.
  plans::Diagnostic minutes({40, 11}, plans::DiagnosticKind::kOutOfRange, plans::Section::kPackage, "minutes", "0");
  minutes.element = 1;
  EXPECT_EQ(DiagnosticTexts::Message(minutes), "пакет 1: «minutes» должно быть от 1 до 100000, а не 0");
  // The key is refused because the plan in the text has no billing table, whatever its value. The
  // message names the table that would be needed.
  EXPECT_EQ(FirstProblem("fee = 0", "fee = 0\nfee_period = \"day\""),
            "«fee_period» бывает только в тарифе с шагом тарификации, которому нужна таблица [plan.billing]");
  EXPECT_EQ(DiagnosticTexts::Message({{24, 1}, plans::DiagnosticKind::kRoublesBeyondAmounts}),
            "стоимость в рублях выходит за пределы допустимых сумм");
  // For this kind the first string is the rate and the second the amount, in the reverse of the
  // order in which the message mentions them: 1000000 at the rate 0.0001.
  EXPECT_EQ(DiagnosticTexts::Message(
                {{24, 1}, plans::DiagnosticKind::kAmountBeyondAmounts, plans::Section::kTop, "0.0001", "1000000"}),
            "стоимость 1000000 р. по курсу 0.0001 выходит за пределы допустимых сумм");
  // Rounded to four places, 0.00004 becomes 0.0000, and an amount in roubles cannot be divided by
  // that.
  EXPECT_EQ(DiagnosticTexts::Message(
                {{1, 8}, plans::DiagnosticKind::kRateRoundsToZero, plans::Section::kTop, "rate", "0.00004"}),
            "курс 0.00004 с точностью до четырёх знаков равен 0: стоимость в рублях на него не делится");
}

// One diagnostic of every call-log kind, and of every kind of XML syntax.
std::vector<calls::Diagnostic> EveryCallDiagnostic() {
  std::vector<calls::Diagnostic> all;
  // Walks the enum by value, so it relies on the values being consecutive and on kUnknownTimeZone
  // being the last. A kind added after it would go unchecked until the bound is moved.
  for (int kind = static_cast<int>(calls::DiagnosticKind::kNone) + 1;
       kind <= static_cast<int>(calls::DiagnosticKind::kUnknownTimeZone); ++kind) {
    calls::Diagnostic diagnostic({2, 5}, static_cast<calls::DiagnosticKind>(kind), "x");
    // The name, number and SIM cards are filled in for all kinds alike; a kind whose message has
    // no use for one of them leaves it out.
    diagnostic.name = "note";
    diagnostic.number = 3;
    // One card has calls in two months and the other in a single month, which gives both wordings,
    // "from … to …" and one month alone.
    diagnostic.sims = {{"1", 3, calls::MakeMonth(2026, 1), calls::MakeMonth(2026, 2)},
                       {"2", 1, calls::MakeMonth(2026, 2), calls::MakeMonth(2026, 2)}};
    all.push_back(diagnostic);
  }
  // Malformed XML has its own text for each value of the syntax field, so that enum is walked too,
  // with kNoElement as its last value.
  for (int syntax = 0; syntax <= static_cast<int>(calls::XmlSyntax::kNoElement); ++syntax) {
    calls::Diagnostic diagnostic({2, 5}, calls::DiagnosticKind::kMalformedXml, "Error parsing element attribute");
    diagnostic.syntax = static_cast<calls::XmlSyntax>(syntax);
    all.push_back(diagnostic);
  }
  calls::Diagnostic otherFile({2, 1}, calls::DiagnosticKind::kOverlappingRanges, "9160000000-9169999999");
  // An overlap with a range in another file; the one from the loop above leaves this field unset.
  otherFile.otherFile = "DEF-9xx.csv";
  all.push_back(otherFile);
  // Without a month in its text, unlike the one from the loop, whose text is "x".
  all.emplace_back(plans::SourcePosition{}, calls::DiagnosticKind::kNoCallCounts);
  calls::Diagnostic named({}, calls::DiagnosticKind::kUnknownOwnOperator, "x");
  // With operators to suggest; the loop's diagnostic of this kind has an empty list.
  named.operators = {{"note", "7700000001"}};
  all.push_back(named);
  return all;
}

TEST_F(CompareTranslationsTest, EveryCallLogProblemHasItsRussianText) {
  // Collected before the translations are installed, since a message takes its language when it is
  // made, not when its diagnostic is.
  std::vector<QString> english;
  for (const calls::Diagnostic& diagnostic : EveryCallDiagnostic()) {
    english.push_back(CallDiagnosticTexts::Message(diagnostic));
  }
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  // A second call gives the same diagnostics in the same order, so index i pairs a Russian text
  // with its English one.
  const std::vector<calls::Diagnostic> all = EveryCallDiagnostic();
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(english[i].toStdString());
    EXPECT_FALSE(english[i].isEmpty());
    // Qt falls back to the source text where the catalogue has no entry, so equal texts mean a
    // missing translation.
    EXPECT_NE(CallDiagnosticTexts::Message(all[i]), english[i]) << "not translated";
  }
}

TEST_F(CompareTranslationsTest, CallLogProblemsReadInRussianWithTheirPlace) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  calls::Diagnostic fields({2, 34}, calls::DiagnosticKind::kFieldCount);
  // What number holds depends on the kind: here the fields found, 3 against the 4 wanted; for the
  // overlap below the line of the other range; for a file that does not open the errno value.
  fields.number = 3;
  fields.wanted = 4;
  calls::Diagnostic overlap({9, 1}, calls::DiagnosticKind::kOverlappingRanges, "9160000000-9169999999");
  overlap.other = "9160500000-9160599999";
  overlap.number = 4;
  calls::Diagnostic xml({2, 27}, calls::DiagnosticKind::kMalformedXml, "Error parsing element attribute");
  // The message is chosen by this value. The parser's English sentence given above does not appear
  // in the Russian text.
  xml.syntax = calls::XmlSyntax::kBadAttribute;
  calls::Diagnostic missing({}, calls::DiagnosticKind::kCannotOpen);
  missing.number = ENOENT;
  calls::Diagnostic own({}, calls::DiagnosticKind::kUnknownOwnOperator, "МТС");
  // The second operator has no tax number, so its name is listed without the bracket that follows
  // the first.
  own.operators = {{"ПАО \"Мобильные ТелеСистемы\"", "7740000076"}, {"ООО \"МТС-Тест\"", ""}};
  struct Case {
    // An empty file name leaves out the place before the message. A file name with an empty
    // position gives the name alone, as for the missing calls.csv.
    calls::FileDiagnostic error;
    const char* want;
  };
  const Case cases[] = {
      {{"calls.csv", calls::NamedDiagnostic({1, 1}, calls::DiagnosticKind::kMissingColumn, "seconds")},
       "calls.csv:1:1: в заголовке нет столбца «seconds»"},
      {{"calls.csv", fields}, "calls.csv:2:34: полей в строке: 3, в заголовке: 4"},
      {{"calls.csv", calls::Diagnostic({2, 37}, calls::DiagnosticKind::kUnknownClass, "friend")},
       "calls.csv:2:37: неизвестный класс «friend» (own, other, landline или skip)"},
      {{"calls.xml", xml}, "calls.xml:2:27: неверный XML: ошибка в атрибуте"},
      {{"", own},
       "«МТС» не называет ни одного оператора мобильной связи из реестра; операторы, в названии которых это есть: "
       "ПАО \"Мобильные ТелеСистемы\" (ИНН 7740000076), ООО \"МТС-Тест\""},
      {{"DEF-9xx.csv", overlap},
       "DEF-9xx.csv:9:1: диапазон 9160000000-9169999999 пересекается с диапазоном 9160500000-9160599999 из "
       "строки 4"},
      {{"calls.csv", missing}, "calls.csv: файл не открывается: такого файла нет"},
      {{"", calls::Diagnostic({}, calls::DiagnosticKind::kNoCallCounts, "2024-05")},
       "за 2024-05 ни один звонок не учтён: нет ни одного входящего или исходящего звонка длиннее 0 секунд на "
       "известный номер и не пропущенного по классу skip"},
      {{"", calls::Diagnostic({}, calls::DiagnosticKind::kUnknownTimeZone, "Europe/Moskow")},
       "часовой пояс TZ=«Europe/Moskow» не найден в базе часовых поясов системы (например, Europe/Moscow) и не "
       "записан правилом POSIX (например, MSK-3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(CallDiagnosticTexts::FileMessage(c.error), QString::fromUtf8(c.want));
  }
}

// Read from files: the reader's findings reach the window as data.
TEST_F(CompareTranslationsTest, AnImportOfBadFilesSaysWhyInRussian) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  QTemporaryDir folder;
  // Returns the full path. The file is flushed and closed when the lambda's QFile goes out of
  // scope, before the caller can use the path. The check is EXPECT_TRUE because ASSERT_TRUE does
  // not compile in a function that returns a value.
  const auto write = [&folder](const char* name, const char* text) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName().toStdString();
  };
  calls::UsageRequest request;
  // The value without quotes is the 27th character of the second line, which is the 2:27 expected
  // below.
  request.callLogs = {write("calls.xml", "<calls>\n<call number=\"1\" duration=5/>\n</calls>\n")};
  // The header has an unknown column at character 14. Both files are bad on purpose: one import
  // reports the two problems together, the rules' first.
  request.rules = write("rules.csv", "prefix,class,note\n");
  EXPECT_EQ(
      CallImport::Run(request, "28,6").text,
      QString::fromStdString("Звонки не импортированы:\n" + *request.rules + ":1:14: неизвестный столбец «note»\n" +
                             request.callLogs.front() + ":2:27: неверный XML: ошибка в атрибуте"));

  // One call on SIM 1 in May; on SIM 2 one in May and one in June.
  calls::UsageRequest twoSims;
  twoSims.callLogs = {write("sims.csv",
                            "start,direction,number,seconds,sim\n"
                            "2024-05-01 10:00:00,out,9160000001,75,1\n"
                            "2024-05-02 10:00:00,out,9160000001,75,2\n"
                            "2024-06-02 10:00:00,in,9160000001,75,2\n")};
  EXPECT_EQ(CallImport::Run(twoSims, "28,6").text,
            "Звонки не импортированы:\nзвонки сделаны с 2 SIM-карт: «1» (звонков: 1, 2024-05), «2» (звонков: 2, с "
            "2024-05 по 2024-06); отметьте в «SIM-карты» те, чьи звонки импортировать");
  // With a card chosen, the same log is accepted: all three calls are read and the two of card 2
  // counted.
  twoSims.sims = {"2"};
  const QString oneCard = CallImport::Run(twoSims, "28,6").text;
  EXPECT_TRUE(oneCard.startsWith("Прочитано звонков: 3. Учтено: 2.\nТолько звонки SIM-карты 2.\n"))
      << oneCard.toStdString();
  // Without a choice the log would again be refused for its two cards, but the message below has
  // the time zone alone: that problem comes before the question about cards.
  twoSims.sims.clear();

  // Declared after the other imports, so the unknown zone is in force for the last one alone.
  const calls::testing::ScopedTimeZone zone("Mars/Olympus");
  EXPECT_EQ(CallImport::Run(twoSims, "28,6").text,
            "Звонки не импортированы:\nчасовой пояс TZ=«Mars/Olympus» не найден в базе часовых поясов системы "
            "(например, Europe/Moscow) и не записан правилом POSIX (например, MSK-3)");
}

TEST_F(CompareTranslationsTest, AnImportOfManyErrorsCountsThoseNotShown) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("calls.csv")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("start,direction,number,seconds\n");
  // Each line has a direction that does not exist and so adds one error, 234 in all.
  for (int i = 0; i < 234; ++i) file.write("2024-05-01 10:00:00,up,1,5\n");
  file.close();
  calls::UsageRequest request;
  request.callLogs = {file.fileName().toStdString()};
  const QStringList lines = CallImport::Run(request, "28,6").text.split(QLatin1Char('\n'));
  // A heading, 100 errors and the closing line make 102. The closing line counts the rest: 234 -
  // 100 = 134.
  EXPECT_EQ(lines.size(), 102);
  EXPECT_EQ(lines.back(), QString::fromUtf8("Не показано ошибок: 134."));
}

// The figure as the window names it, not by its key in a plan file.
TEST_F(CompareTranslationsTest, AnUnpricedPlanSaysWhyInRussian) {
  ASSERT_TRUE(InstallCompareTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)));
  CompareWindow window;
  ComparisonModel& model = *window.model();
  // Reads the cell anew at each call, so it gives the reason that holds after the latest edit.
  const auto reason = [&model] {
    return model.data(model.index(0, kAmountColumn), Qt::AccessibleDescriptionRole).toString();
  };
  window.editor()->setUsageText(UsageField::kMinutes, QStringLiteral("1e30"));
  EXPECT_EQ(reason(), "Стоимость не подсчитана: значение «Минут в месяц», 1e30, выходит за пределы допустимых сумм.");
  // The minutes are put back within bounds first, so that the fee is the one figure left to blame.
  window.editor()->setUsageText(UsageField::kMinutes, QStringLiteral("100"));
  model.setData(model.index(0, kFeeColumn), QStringLiteral("100000000000000000"));
  EXPECT_EQ(reason(),
            "Стоимость не подсчитана: значение «Абонентская плата в месяц, у. е.», 100000000000000000, выходит за "
            "пределы допустимых сумм.");
}

TEST_F(CompareTranslationsTest, OtherLocalesKeepTheEnglishTexts) {
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    // False tells the caller that nothing was installed. The checks below confirm that the
    // program's texts and Qt's own are then the source texts.
    EXPECT_FALSE(InstallCompareTranslations(*qApp, locale));
    const CompareWindow window;
    EXPECT_EQ(window.windowTitle(), "Untitled[*] — Zolvex: plan comparison");
    EXPECT_EQ(MenuTitles(window), (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
    EXPECT_EQ(FirstProblem("out_own = 40", "out_own = 100.0001"), "“out_own” must be from 0 to 100, not 100.0001");
  }
}

}  // namespace
}  // namespace compare
