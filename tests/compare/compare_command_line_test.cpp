// SPDX-License-Identifier: MIT
// zolvex-compare as a command: the exports written without a window, their
// exit statuses and messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <utility>

#include "tests/calls/call_generator.h"
#include "tests/compare/compare_fixture.h"
#include "tests/qt_printers.h"

namespace {

// Runs zolvex-compare as a child process without DISPLAY and checks its exit status, its two
// output streams and the files it leaves. Most tests go through the fixture's Start, which hands
// over to the free Start with the test's temporary folder as the XDG runtime folder; those that
// need another locale or a changed child call the free one, and those that feed standard input or
// raw file names drive a QProcess themselves. A status of -1 stands for a program that did not
// start, did not end in time or crashed, so it never passes for an expected 0, 1 or 2. Where
// ZOLVEX_CALC is defined, the CSV is also compared with what that program prints.
struct ProcessResult {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// In the child before the program starts: no file of the program's may grow
// beyond `bytes`; a write past it fails with EFBIG (SIGXFSZ is ignored), as
// on a full disk.
std::function<void()> LimitFileSize(rlim_t bytes) {
  // The limit is captured by value, as the function runs only later, when the child is started.
  return [bytes] {
    // The soft and the hard limit are equal, so the program has no room to raise its own.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    // An ignored signal stays ignored across exec. Left at its default, SIGXFSZ would kill the
    // program at the first write past the limit, and there would be no message to check.
    std::signal(SIGXFSZ, SIG_IGN);
  };
}

// `runtime` is the XDG runtime folder, which Qt warns about when unset;
// `inChild` runs in the child before the program starts.
ProcessResult Start(const QString& program, const QStringList& arguments, const QString& runtime,
                    const QString& locale = QStringLiteral("C.UTF-8"), const std::function<void()>& inChild = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Exports need no display: none is given.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // LC_ALL outranks LANG and the other LC_ variables, so the messages don't depend on the locale
  // of the machine that runs the tests.
  environment.insert(QStringLiteral("LC_ALL"), locale);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  process.setProcessEnvironment(environment);
  // The modifier runs in the child between fork and exec, so it should do no more than plain
  // system calls. It changes the child alone: the test's own files are under no limit.
  if (inChild) process.setChildProcessModifier(inChild);
  process.start(program, arguments);
  // Also false when the program could not be started. The default result then has status -1, and
  // QProcess kills a child still running when it is destroyed.
  if (!process.waitForFinished(30000)) return {};
  // After a crash exitCode() means nothing, so the status is taken from it only after a normal
  // exit.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

// The box around every pixel that is not white.
QRect DrawnBox(const QImage& image) {
  // Starts as a null rectangle, which a union ignores: drawn pixels at (2, 3) and (5, 4) give a
  // box 4 wide and 2 high. A white picture, or one that did not load, leaves it null with width
  // and height 0, so the size checks in the tests fail.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The comparison includes alpha, so a transparent pixel counts as drawn.
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// googletest makes a new fixture for each test, so each has an empty folder of its own with only
// plans.toml in it, and files left by one test are not seen by another.
class CompareCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    plans_ = Write("plans.toml", compare::testing::kTwoPlans);
  }
  // Replaces a file of the same name and returns its full path. The file is closed on return, so
  // the bytes are on disk before a program is started on it. It checks with EXPECT, because ASSERT
  // cannot be used in a function that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // A file that cannot be opened reads as empty, so comparing with contents that are not empty
  // also proves that the file exists.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Only makes the path; nothing is created.
  QString Out(const QString& name) const { return folder_.filePath(name); }
  // Hides the free function of the same name inside the tests, which is why those that pass a
  // locale or a child modifier write ::Start.
  ProcessResult Start(const QString& program, const QStringList& arguments) const {
    return ::Start(program, arguments, folder_.path());
  }
  // Sorted by name, so two lists taken before and after a run are equal when no file has come or
  // gone.
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir folder_;
  QString plans_;
};

TEST_F(CompareCommandLineTest, ExportsTheCsvOfZolvexCalcAndTheChartWithoutADisplay) {
  const ProcessResult run =
      Start(ZOLVEX_COMPARE, {plans_, "--export-csv", Out("plans.csv"), "--export-chart", Out("chart.png")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  // Both exports went to files, so standard output must stay empty.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Read(Out("plans.csv")), compare::testing::kTwoPlansCsv);
  const QImage chart(Out("chart.png"));
  EXPECT_EQ(chart.size(), QSize(1000, 600));
  // The picture is 1000 by 600. A chart laid out at some smaller widget size would leave a wide
  // white margin and miss 900 or 500.
  EXPECT_GT(DrawnBox(chart).width(), 900) << "the chart is laid out over the whole picture";
  EXPECT_GT(DrawnBox(chart).height(), 500);

  // The same option writes SVG here: the ending of the name chooses the kind. The plan's name must
  // be found in it as text, not only as drawn shapes.
  ASSERT_EQ(Start(ZOLVEX_COMPARE, {plans_, "--export-chart", Out("chart.svg")}).status, 0);
  const QByteArray svg = Read(Out("chart.svg"));
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("Простой"));
}

#ifdef ZOLVEX_CALC
TEST_F(CompareCommandLineTest, TheCsvIsByteForByteThatOfZolvexCalc) {
  QByteArray file = compare::testing::kTwoPlans;
  // A plan that cannot be priced, too: its error column.
  file.append(
      "\n[[plan]]\nname = \"Огромный\"\nfee = 1e15\nper_second = false\n[plan.prices]\n"
      "out_own = 0\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n");
  const QString path = Write("three.toml", file);
  const ProcessResult calc = Start(ZOLVEX_CALC, {"compare", path, "--format", "csv"});
  // The two programs differ in status for the same table: zolvex-calc ends with 1 when a plan has
  // no price, while the export ends with 0. The bytes must be equal all the same.
  ASSERT_EQ(calc.status, 1) << "zolvex-calc says a plan cannot be priced: " << calc.err.toStdString();
  ASSERT_EQ(Start(ZOLVEX_COMPARE, {path, "--export-csv", Out("three.csv")}).status, 0);
  EXPECT_EQ(Read(Out("three.csv")), calc.out);
}

TEST_F(CompareCommandLineTest, TheCsvOfBilledPlansIsByteForByteThatOfZolvexCalc) {
  QFile today(QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/plans-today.toml"));
  ASSERT_TRUE(today.open(QIODevice::ReadOnly));
  // The example is copied into memory and written elsewhere with the extra plan, so the file in
  // the source tree stays unchanged.
  QByteArray file = today.readAll();
  // A billed plan whose daily fee makes a month beyond the range of amounts.
  file.append(
      "\n[[plan]]\nname = \"Огромный\"\nfee = 1e14\nfee_period = \"day\"\n[plan.billing]\nfirst = 1\nnext = 1\n"
      "[plan.prices]\nout_own = 0\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n");
  const QString path = Write("today.toml", file);
  const ProcessResult calc = Start(ZOLVEX_CALC, {"compare", path, "--format", "csv"});
  ASSERT_EQ(calc.status, 1) << "zolvex-calc says a plan cannot be priced: " << calc.err.toStdString();
  // After the name come three empty figures and then the reason. Checking the reason here makes
  // sure that the plan fails on the range of its roubles, and not on something else that both
  // programs would report alike.
  EXPECT_TRUE(calc.out.endsWith(",Огромный,,,,the cost in roubles lies outside the range of amounts\n"))
      << calc.out.toStdString();
  ASSERT_EQ(Start(ZOLVEX_COMPARE, {path, "--export-csv", Out("today.csv")}).status, 0);
  EXPECT_EQ(Read(Out("today.csv")), calc.out);
}

// Billed plans priced call by call, the others from the usage of the calls:
// the same bytes as zolvex-calc's with the same import options.
TEST_F(CompareCommandLineTest, TheCsvOverCallLogsIsByteForByteThatOfZolvexCalc) {
  calls::testing::UsageProfile profile;
  profile.months = 5;
  profile.minutes = 300;
  // The six shares add up to 100. Two SIMs are used, so that --sim has calls to leave out.
  profile.shares = {30, 20, 10, 20, 15, 5};
  profile.sims = {"1", "2"};
  // A constant seed gives the same calls at each run, and the trace prints it with a failure.
  constexpr std::uint32_t kSeed = 20270104;
  SCOPED_TRACE(::testing::Message() << "seed " << kSeed);
  const calls::testing::GeneratedCalls generated = calls::testing::GenerateCalls(profile, kSeed);
  const QString xml = Write("calls.xml", QByteArray::fromStdString(generated.xml));
  const QString csv = Write("calls.csv", QByteArray::fromStdString(generated.csv));
  const QString registry = Write("registry.csv", QByteArray::fromStdString(generated.registry));
  const QString today = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/plans-today.toml");
  const QString own = calls::testing::kOwnTaxNumber;
  // The cases take the example log alone, then generated calls as XML and as CSV with a registry,
  // for either SIM and once for a single month.
  const QStringList cases[] = {
      {"--calls", ZOLVEX_SOURCE_DIR "/examples/calls.csv"},
      {"--calls", xml, "--numbering", registry, "--own", own, "--sim", "1"},
      {"--calls", csv, "--numbering", registry, "--own", own, "--sim", "1", "--month", "2024-03"},
      {"--calls", xml, "--numbering", registry, "--own", own, "--sim", "2"},
  };
  // Both programs get the same options at the end of their command lines, so a difference in the
  // CSV comes from the programs and not from the input.
  for (const QStringList& options : cases) {
    SCOPED_TRACE(options.join(' ').toStdString());
    const ProcessResult calc = Start(ZOLVEX_CALC, QStringList{"compare", today, "--format", "csv"} + options);
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    const ProcessResult run = Start(ZOLVEX_COMPARE, QStringList{today, "--export-csv", Out("calls.out.csv")} + options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "") << "quiet on success";
    EXPECT_EQ(Read(Out("calls.out.csv")), calc.out);
  }
  // The file still holds the last case's export. It must differ from the table made without calls,
  // or the comparisons above would also pass if both programs ignored --calls.
  const ProcessResult alone = Start(ZOLVEX_CALC, {"compare", today, "--format", "csv"});
  EXPECT_NE(Read(Out("calls.out.csv")), alone.out) << "the calls' usage, not the file's";
}
#endif

TEST_F(CompareCommandLineTest, TheChartOverCallLogsIsDrawn) {
  const QString calls = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/calls.csv");
  const ProcessResult run = Start(ZOLVEX_COMPARE, {plans_, "--calls", calls, "--export-chart", Out("chart.png")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  const QImage chart(Out("chart.png"));
  EXPECT_EQ(chart.size(), QSize(1000, 600));
  EXPECT_GT(DrawnBox(chart).width(), 900);
}

TEST_F(CompareCommandLineTest, ABadCallLogEndsWith1AndWritesNothing) {
  // The second line has a date that is none and a duration that holds a terminal colour sequence,
  // which a message quoting it could pass on to the terminal.
  const QString bad = Write("bad-calls.csv", "date,duration\nyesterday,\x1B[31m\n");
  const ProcessResult run =
      Start(ZOLVEX_COMPARE, {plans_, "--calls", bad, "--export-csv", Out("bad.csv"), "--export-chart", Out("c.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith(("zolvex-compare: " + bad + ":").toUtf8())) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains('\x1B')) << "escaped";
  // Both exports were asked for and neither file is there, so the log has to be read through
  // before the first export is written.
  EXPECT_FALSE(QFile::exists(Out("bad.csv")));
  EXPECT_FALSE(QFile::exists(Out("c.png")));
  // A log that doesn't exist is reported in the same way as one that doesn't read: status 1 and
  // the file's name first.
  const ProcessResult missing =
      Start(ZOLVEX_COMPARE, {plans_, "--calls", Out("none.xml"), "--export-csv", Out("bad.csv")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith(("zolvex-compare: " + Out("none.xml") + ":").toUtf8()))
      << missing.err.toStdString();
  EXPECT_FALSE(QFile::exists(Out("bad.csv")));
}

TEST_F(CompareCommandLineTest, BadUsageOfTheImportOptionsEndsWith2) {
  const QString calls = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/calls.csv");
  const QString registry = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/numbering.csv");
  // Each command line breaks one rule and is otherwise complete, so the message can be tied to
  // that rule. The files named a and b don't exist: usage is judged before they are opened, else
  // the status would be 1.
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{plans_, "--numbering", registry, "--export-csv", Out("x.csv")}, "need --calls"},
      {{plans_, "--sim", "1", "--export-csv", Out("x.csv")}, "need --calls"},
      {{plans_, "--month", "2026-03", "--export-csv", Out("x.csv")}, "need --calls"},
      {{plans_, "--calls", calls, "--own", "x", "--export-csv", Out("x.csv")}, "--own needs a --numbering file"},
      {{plans_, "--calls", calls, "--rules", "a", "--rules", "b", "--export-csv", Out("x.csv")},
       "--rules may be given once"},
      {{plans_, "--calls", calls, "--month", "2026-03", "--month", "2026-04", "--export-csv", Out("x.csv")},
       "--month may be given once"},
      {{plans_, "--calls", calls, "--month", "March", "--export-csv", Out("x.csv")},
       "--month must be a month as YYYY-MM"},
      {{plans_, "--calls", "-", "--calls", "-", "--export-csv", Out("x.csv")},
       "standard input (-) may be read only once"},
      {{"-", "--calls", "-", "--export-csv", Out("x.csv")}, "standard input (-) may be read only once"},
      {{plans_, "--calls", calls, "--numbering", "-", "--rules", "-", "--export-csv", Out("x.csv")},
       "standard input (-) may be read only once"},
      {{plans_, "--calls", calls}, "--calls is read for an export only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Nobody writes to the child's standard input or closes it here. A program that began to read
    // "-" before checking its usage would wait until the time ran out and give -1.
    const ProcessResult run = Start(ZOLVEX_COMPARE, c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("zolvex-compare: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
  // All cases with an export name the same file, so one look after the loop covers them.
  EXPECT_TRUE(Files().filter("x.csv").isEmpty());
}

TEST_F(CompareCommandLineTest, AFileThatDoesNotReadEndsWith1AndTheReadersMessage) {
  // The key is given twice, and the error belongs to the second one, hence ":2:" after the file's
  // name.
  const QString bad = Write("bad.toml", "rate = 28.6\nrate = 1\n");
  const ProcessResult run = Start(ZOLVEX_COMPARE, {bad, "--export-csv", Out("bad.csv")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith(("zolvex-compare: " + bad + ":2:").toUtf8())) << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(Out("bad.csv")));
}

TEST_F(CompareCommandLineTest, AnExportThatCannotBeWrittenEndsWith1) {
  const struct {
    const char* name;
    QStringList arguments;
    const char* message;
  } cases[] = {
      {"no such folder", {"--export-csv", "/nonexistent/x.csv"}, "/nonexistent/x.csv cannot be written: "},
      {"unknown picture kind", {"--export-chart", "chart.gif"}, "a chart is saved as .png or .svg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Start(ZOLVEX_COMPARE, QStringList{plans_} << c.arguments);
    // A picture kind that is not known ends with 1, like a failed write, and not with the 2 of bad
    // usage.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
}

// Each export onto a file of its own, written as far as a limit of 16
// bytes: the old file stays as it was, with no temporary file beside it.
TEST_F(CompareCommandLineTest, AnExportOntoAFullDiskLeavesTheOldFileAndEndsWith1) {
  // Both languages are run, since the place of the file's name in the sentence differs: first in
  // English, last in Russian. %1 takes the path.
  const struct {
    const char* locale;
    const char* message;  // before the system's reason
  } languages[] = {
      {"C.UTF-8", "zolvex-compare: %1 cannot be written: "},
      {"ru_RU.UTF-8", "zolvex-compare: Не удаётся записать %1: "},
  };
  for (const auto& [locale, message] : languages) {
    for (const auto& [option, name] : {std::pair("--export-csv", "old.csv"), std::pair("--export-chart", "old.png"),
                                       std::pair("--export-chart", "old.svg")}) {
      SCOPED_TRACE(std::string(locale) + " " + name);
      const QByteArray old = QByteArray("old ") + name + "\n";
      const QString path = Write(name, old);
      // Taken after the old file is written, so an equal list later means that the file is still
      // there and nothing was left beside it.
      const QStringList before = Files();
      const ProcessResult run =
          ::Start(ZOLVEX_COMPARE, {plans_, option, path}, folder_.path(), locale, LimitFileSize(16));
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      const QString said = QString::fromUtf8(run.err);
      EXPECT_TRUE(said.startsWith(QString::fromUtf8(message).arg(path))) << run.err.toStdString();
      // The line end takes one character, so more than two beyond the prefix means that some
      // reason follows. Its words are left open here, and the run after the loops checks them in
      // English.
      EXPECT_GT(said.size(), QString::fromUtf8(message).arg(path).size() + 2) << "with the reason";
      EXPECT_EQ(Read(path), old);
      EXPECT_EQ(Files(), before);
      // Removed, so that the second language starts from the same folder as the first.
      QFile::remove(path);
    }
  }
  // The same English reason as the system's.
  const ProcessResult run = ::Start(ZOLVEX_COMPARE, {plans_, "--export-csv", Out("x.csv")}, folder_.path(),
                                    QStringLiteral("C.UTF-8"), LimitFileSize(16));
  // "File too large" is the system's text for EFBIG, the error that the limit of 16 bytes brings
  // about. The whole output is compared, so no other line may come with it.
  EXPECT_EQ(run.err, "zolvex-compare: " + Out("x.csv").toUtf8() + " cannot be written: File too large\n");
}

// toml++ would recurse once for each table a key lies in, and overflow the
// stack.
TEST_F(CompareCommandLineTest, AKeyNestedTooDeepEndsWith1AndItsPlace) {
  // Makes "a.a.a" and so on with 250 000 parts, which is 499 999 characters; the loop starts at 1
  // because the first part is already there.
  QByteArray key = "a";
  for (int i = 1; i < 250000; ++i) key += ".a";
  // Each place is that of the 33rd part, the first beyond 32. Part n of the header starts at
  // column 2n because of the bracket, so 66; without the bracket it starts at 2n - 1, so 65.
  // Cutting the key at 2 × 10 000 - 1 characters keeps 10 000 whole parts and no dot at the end.
  const struct {
    const char* name;
    QByteArray text;
    const char* place;
  } cases[] = {
      {"a header 250 000 deep", "rate = 1\n[" + key + "]\n", ":2:66: table header nested deeper than 32 tables\n"},
      {"a key 10 000 deep", "rate = 1\n" + key.left(2 * 10000 - 1) + " = 1\n",
       ":2:65: key nested deeper than 32 tables\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write("deep.toml", c.text);
    const ProcessResult run = Start(ZOLVEX_COMPARE, {path, "--export-csv", Out("deep.csv")});
    EXPECT_EQ(run.status, 1);
    // The full output is compared: a stack overflow would end the program by a signal, with status
    // -1 and without this line.
    EXPECT_EQ(run.err, "zolvex-compare: " + path.toUtf8() + c.place);
    EXPECT_FALSE(QFile::exists(Out("deep.csv")));
  }
}

TEST_F(CompareCommandLineTest, BadUsageEndsWith2) {
  // In turn: no plan file, an unknown option, and two plan files where one is taken.
  for (const QStringList& arguments : {QStringList{"--export-csv", Out("x.csv")}, QStringList{"--no-such-option"},
                                       QStringList{plans_, plans_, "--export-csv", Out("x.csv")}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProcessResult run = Start(ZOLVEX_COMPARE, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("zolvex-compare: ")) << run.err.toStdString();
  }
  // Help that was asked for is no error: it goes to standard output with status 0.
  const ProcessResult help = Start(ZOLVEX_COMPARE, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--export-csv"));
}

// However the name is spelt, an export never goes onto the plan file nor
// onto the other export's file; nothing is written then.
TEST_F(CompareCommandLineTest, AnExportOntoThePlanFileOrTheOtherExportEndsWith1) {
  ASSERT_TRUE(QFile::link(plans_, Out("link.toml")));
  // Another spelling of the same path, so comparing the texts of the names would not find the
  // clash.
  const QString spelt = folder_.path() + "/./plans.toml";
  // The messages repeat each name as it was given. In the last case neither name exists yet, so
  // the two must be found to be one file before there is a file to look at. The CSV takes a .png
  // name there, so that the shared file is the only thing wrong with the command.
  const struct {
    const char* name;
    QStringList arguments;
    QString message;
  } cases[] = {
      {"the CSV onto the plan file",
       {plans_, "--export-csv", plans_},
       plans_ + " is the plan file: an export is never written over it"},
      {"the chart onto the plan file spelt otherwise",
       {plans_, "--export-chart", spelt},
       spelt + " is the plan file: an export is never written over it"},
      {"the CSV onto a link to the plan file",
       {Out("link.toml"), "--export-csv", plans_},
       plans_ + " is the plan file: an export is never written over it"},
      {"both onto one new file",
       {plans_, "--export-csv", Out("x.png"), "--export-chart", Out("./x.png")},
       Out("x.png") + " and " + Out("./x.png") + " are one file: each export needs a file of its own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList before = Files();
    const ProcessResult run = Start(ZOLVEX_COMPARE, c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zolvex-compare: " + c.message.toUtf8() + "\n");
    EXPECT_EQ(Read(plans_), compare::testing::kTwoPlans);
    // In the last case this also shows that the first export is not written before the second
    // one's name is checked.
    EXPECT_EQ(Files(), before);
  }
}

// A plan's name and a file's name holding terminal controls reach the
// terminal as escapes.
TEST_F(CompareCommandLineTest, MessagesEscapeControlCharacters) {
  // Two kinds of character are tried: ESC, a single control byte, and U+202E, which turns the
  // direction of the text after it and is three bytes in UTF-8.
  const QString name = Out(QString::fromUtf8("bad\x1b[31m\u202e.toml"));
  // Write puts the folder in front itself, so it gets the bare name.
  Write(QFileInfo(name).fileName(), "rate = 28.6\nrate = 1\n");
  const ProcessResult run = Start(ZOLVEX_COMPARE, {name, "--export-csv", Out("x.csv")});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.err.contains('\x1b')) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains("\u202e")) << run.err.toStdString();
  // ESC is shown with two hexadecimal digits and U+202E with four; the rest of the name stays
  // readable. ":2:" is the place of the second rate.
  EXPECT_TRUE(run.err.startsWith("zolvex-compare: " + Out("bad\\x1B[31m\\u202E.toml").toUtf8() + ":2:"))
      << run.err.toStdString();
  // An unknown option is repeated in the usage message, so that path needs the escaping too.
  const ProcessResult usage = Start(ZOLVEX_COMPARE, {"--\x1b[2J"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_FALSE(usage.err.contains('\x1b')) << usage.err.toStdString();
  EXPECT_TRUE(usage.err.contains("\\x1B[2J")) << usage.err.toStdString();
}

// A name that is not UTF-8 names the file it is: the plan file opens, the
// export goes to that very name, and a message shows its bytes escaped.
TEST_F(CompareCommandLineTest, NamesThatAreNotUtf8AreTakenByteForByte) {
  const QByteArray folder = QFile::encodeName(folder_.path()) + '/';
  // Goes through the system's own calls with bytes, since a QString could not carry 0xFF to the
  // file name. A failed ASSERT leaves only this lambda, and the test goes on.
  const auto writeRaw = [&](const QByteArray& name, const QByteArray& bytes) {
    const int file = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(file);
  };
  writeRaw("p\xff.toml", compare::testing::kTwoPlans);
  writeRaw("b\xff.toml", "rate = 28.6\nrate = 1\n");
  // The shell makes the names, as QProcess takes only texts.
  const auto run = [&](const char* script) {
    // A process of its own and not Start, because the scripts use bare names and need the test's
    // folder as working directory.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder_.path());
    // After -c and the script, the next argument becomes $0, so the script runs the program
    // without having its path written in. exec replaces the shell, and the exit code is the
    // program's own.
    process.start("/bin/sh", {"-c", script, ZOLVEX_COMPARE});
    EXPECT_TRUE(process.waitForFinished(30000));
    return ProcessResult{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  };
  // printf takes octal: \377 is the byte 0xFF of the file written above, and \376 is 0xFE.
  const ProcessResult exported = run(R"sh(exec "$0" "$(printf 'p\377.toml')" --export-csv "$(printf 'o\376.csv')")sh");
  EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
  // A name passed through Unicode text would have 0xFE replaced by U+FFFD. Read gives nothing when
  // no such file exists.
  EXPECT_EQ(Read(QFile::decodeName(folder) + "o\uFFFD.csv"), "") << "no other name";
  // The export is opened by its exact bytes and handed to the QFile as a descriptor, which
  // AutoCloseHandle makes it close.
  const int csv = ::open((folder + "o\xfe.csv").constData(), O_RDONLY);
  ASSERT_GE(csv, 0);
  QFile written;
  ASSERT_TRUE(written.open(csv, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
  EXPECT_EQ(written.readAll(), compare::testing::kTwoPlansCsv);

  // No file has this name, so the message must say so, with both 0xFF and ESC (octal 033) shown as
  // escapes.
  const ProcessResult broken = run(R"sh(exec "$0" "$(printf 'b\377\033.toml')" --export-csv x.csv)sh");
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err, "zolvex-compare: b\\xFF\\x1B.toml: the file cannot be opened: there is no such file\n")
      << broken.err.toStdString();
  const ProcessResult bad = run(R"sh(exec "$0" "$(printf 'b\377.toml')" --export-csv x.csv)sh");
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(bad.err.startsWith("zolvex-compare: b\\xFF.toml:2:")) << bad.err.toStdString();
}

TEST_F(CompareCommandLineTest, StandardInputAndOutputAreDash) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
  process.setProcessEnvironment(environment);
  process.start(ZOLVEX_COMPARE, {"-", "--export-csv", "-"});
  // The program must be running before its standard input is written; Start has no way to feed it,
  // so the process is driven by hand.
  ASSERT_TRUE(process.waitForStarted());
  process.write(compare::testing::kTwoPlans);
  // Closing the channel gives the program its end of file. Without it the program would go on
  // waiting for more of the plan file.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  // The CSV must be all that standard output holds, as it may be piped on to another program.
  EXPECT_EQ(process.readAllStandardOutput(), compare::testing::kTwoPlansCsv);

  // A call log from standard input, named <stdin> in its errors.
  process.start(ZOLVEX_COMPARE, {plans_, "--calls", "-", "--export-csv", Out("stdin.csv")});
  // The same QProcess is started again, with the environment set above.
  ASSERT_TRUE(process.waitForStarted());
  process.write("not,a,call,list\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().startsWith("zolvex-compare: <stdin>:"));
  EXPECT_FALSE(QFile::exists(Out("stdin.csv")));

  // These are wrong before anything is read, so the plain Start is enough, although it never
  // closes standard input. A single "-" is refused because only an export reads from it.
  const struct {
    const char* name;
    QStringList arguments;
    const char* message;
  } cases[] = {
      {"standard input twice", {"-", "-", "--export-csv", Out("x.csv")}, "standard input (-) given twice"},
      {"standard output twice", {"-", "--export-csv", "-", "--export-chart", "-"}, "standard output (-) given twice"},
      {"standard input for the window", {"-"}, "standard input (-) is read for an export only"},
      {"an export asked for twice",
       {plans_, "--export-csv", "a.csv", "--export-csv", "b.csv"},
       "each export is asked for once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Start(ZOLVEX_COMPARE, c.arguments);
    EXPECT_EQ(run.status, 2);
    // The line end is part of the comparison, so the message must end there; more lines may follow
    // it.
    EXPECT_TRUE(run.err.startsWith(QByteArray("zolvex-compare: ") + c.message + "\n")) << run.err.toStdString();
  }
}

TEST_F(CompareCommandLineTest, HelpAndVersionThatCannotBeWrittenEndWith1) {
  const struct {
    const char* name;
    std::function<void()> output;
    const char* reason;
  } outputs[] = {
      {"a full disk",
       [] {
         // Writes to /dev/full fail with ENOSPC. dup2 puts it in the place of the pipe that
         // QProcess had made for standard output; standard error still reaches the test.
         const int full = open("/dev/full", O_WRONLY);
         dup2(full, STDOUT_FILENO);
       },
       "No space left on device"},
      {"a closed output", [] { close(STDOUT_FILENO); }, "Bad file descriptor"},
  };
  // Texts this short can wait in a buffer until the program ends, so a failed write shows only
  // when the last flush is checked too. With a closed output the write fails with EBADF, whose
  // text is the second reason.
  for (const auto& [name, output, reason] : outputs) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(option) + " to " + name);
      const ProcessResult run = ::Start(ZOLVEX_COMPARE, {option}, folder_.path(), QStringLiteral("C.UTF-8"), output);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, QByteArray("zolvex-compare: cannot write the output: ") + reason + "\n");
    }
  }
}

TEST_F(CompareCommandLineTest, TheWindowWithoutADisplaySaysSoInOneLineAndEndsWith1) {
  // No export is asked for, so the program wants its window. Start has removed the display
  // variables and QT_QPA_PLATFORM, so a platform chosen for the test run itself is not passed on.
  const ProcessResult run = Start(ZOLVEX_COMPARE, {plans_});
  EXPECT_EQ(run.status, 1);
  // Compared whole, so lines from Qt about platforms it could not load would fail the test.
  EXPECT_EQ(run.err, "zolvex-compare: no display to open: DISPLAY is not set\n");
}

}  // namespace
