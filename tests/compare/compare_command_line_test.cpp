// zolvex-compare as a command: the exports written without a window, their
// exit statuses and messages.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/compare/compare_fixture.h"
#include "tests/qt_printers.h"

namespace {

struct ProcessResult {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// `runtime` is the XDG runtime folder, which Qt warns about when unset.
ProcessResult Start(const QString& program, const QStringList& arguments, const QString& runtime) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Exports need no display: none is given.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

// The box around every pixel that is not white.
QRect DrawnBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class CompareCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    plans_ = Write("plans.toml", compare::testing::kTwoPlans);
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Out(const QString& name) const { return folder_.filePath(name); }
  ProcessResult Start(const QString& program, const QStringList& arguments) const {
    return ::Start(program, arguments, folder_.path());
  }

  QTemporaryDir folder_;
  QString plans_;
};

TEST_F(CompareCommandLineTest, ExportsTheCsvOfZolvexCalcAndTheChartWithoutADisplay) {
  const ProcessResult run = Start(ZOLVEX_COMPARE, {plans_, "--export-csv", Out("plans.csv"), "--export-chart", Out("chart.png")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Read(Out("plans.csv")), compare::testing::kTwoPlansCsv);
  const QImage chart(Out("chart.png"));
  EXPECT_EQ(chart.size(), QSize(1000, 600));
  EXPECT_GT(DrawnBox(chart).width(), 900) << "the chart is laid out over the whole picture";
  EXPECT_GT(DrawnBox(chart).height(), 500);

  ASSERT_EQ(Start(ZOLVEX_COMPARE, {plans_, "--export-chart", Out("chart.svg")}).status, 0);
  const QByteArray svg = Read(Out("chart.svg"));
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("Простой"));
}

#ifdef ZOLVEX_CALC
TEST_F(CompareCommandLineTest, TheCsvIsByteForByteThatOfZolvexCalc) {
  QByteArray file = compare::testing::kTwoPlans;
  // A plan that cannot be priced, too: its error column.
  file.append("\n[[plan]]\nname = \"Огромный\"\nfee = 1e15\nper_second = false\n[plan.prices]\n"
              "out_own = 0\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n");
  const QString path = Write("three.toml", file);
  const ProcessResult calc = Start(ZOLVEX_CALC, {"compare", path, "--format", "csv"});
  ASSERT_EQ(calc.status, 1) << "zolvex-calc says a plan cannot be priced: " << calc.err.toStdString();
  ASSERT_EQ(Start(ZOLVEX_COMPARE, {path, "--export-csv", Out("three.csv")}).status, 0);
  EXPECT_EQ(Read(Out("three.csv")), calc.out);
}
#endif

TEST_F(CompareCommandLineTest, AFileThatDoesNotReadEndsWith1AndTheReadersMessage) {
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
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
}

TEST_F(CompareCommandLineTest, BadUsageEndsWith2) {
  for (const QStringList& arguments : {QStringList{"--export-csv", "x.csv"}, QStringList{"--no-such-option"},
                                       QStringList{plans_, plans_, "--export-csv", "x.csv"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProcessResult run = Start(ZOLVEX_COMPARE, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("zolvex-compare: ")) << run.err.toStdString();
  }
  const ProcessResult help = Start(ZOLVEX_COMPARE, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--export-csv"));
}

TEST_F(CompareCommandLineTest, TheWindowWithoutADisplaySaysSoInOneLineAndEndsWith1) {
  const ProcessResult run = Start(ZOLVEX_COMPARE, {plans_});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zolvex-compare: no display to open: DISPLAY is not set\n");
}

}  // namespace
