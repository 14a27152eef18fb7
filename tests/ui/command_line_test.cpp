// SPDX-License-Identifier: MIT
// The program's command line, run as a user runs it: the real zolvex in a
// process of its own, with or without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <string>

namespace {

// Starts the built program with chosen arguments and environment and checks how it ended and what
// it wrote to its two output streams. Each test picks an environment without a display or with
// Qt's offscreen platform, RunProgram waits for the end and gathers the results, and
// ExpectEndedWith separates a real exit status from a crash. The expected statuses are 0 for an
// answer, 1 for a failure to write or to open a display, and 2 for bad usage.
struct TRun {
  int status;
  QProcess::ExitStatus exit;
  std::string out;
  std::string err;
};

// Environments: no display at all, or Qt's offscreen platform.
QProcessEnvironment WithoutDisplay() {
  // Starts from the caller's environment, so whatever else the program needs to run, such as
  // library paths, stays; only the variables that choose a display or platform go.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(QString::fromLatin1(name));
  return environment;
}

// With a runtime folder of its own, so that Qt has nothing to say about it.
QProcessEnvironment Offscreen(const QTemporaryDir& runtime) {
  // Building on WithoutDisplay keeps a display or platform set for the test run itself from
  // reaching the program.
  QProcessEnvironment environment = WithoutDisplay();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  return environment;
}

TRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment, const QString& outputFile = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  // With the output sent to a file, nothing is left to read from the pipe and `out` comes back
  // empty.
  if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
  process.start(QStringLiteral(ZOLVEX_PROGRAM), arguments);
  // The limit is 20 seconds. A program that hangs, say because it opened its window, fails here
  // and is killed when `process` is destroyed.
  EXPECT_TRUE(process.waitForFinished(20000)) << "still running";
  return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// The program ended by itself, not by a signal, with `status`.
void ExpectEndedWith(const TRun& run, int status) {
  // An exit code means something only after a normal exit, so this is checked along with the
  // status.
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, status);
}

// Arguments and the text they should bring: the start of standard output, or
// the whole of standard error.
struct TArgumentsCase {
  const char* name;
  QStringList arguments;
  const char* text;
};

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplayAndExitZero) {
  const TArgumentsCase cases[] = {
      {"--help", {QStringLiteral("--help")}, "Usage: zolvex [--help | --version]\n"},
      {"-h", {QStringLiteral("-h")}, "Usage: zolvex [--help | --version]\n"},
      {"--version", {QStringLiteral("--version")}, "zolvex 1.0a\n"},
      {"--version after a Qt option",
       {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--version")},
       "zolvex 1.0a\n"},
  };
  for (const TArgumentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = RunProgram(c.arguments, WithoutDisplay());
    ExpectEndedWith(run, 0);
    // Compares only as many characters as the expected text has, so the help may go on after its
    // usage line.
    EXPECT_EQ(run.out.substr(0, std::strlen(c.text)), c.text);
    EXPECT_EQ(run.err, "");
  }
}

// The prefix comparison above would let further output pass; this one compares the full text.
TEST(CommandLine, VersionIsTheWholeLine) {
  EXPECT_EQ(RunProgram({QStringLiteral("--version")}, WithoutDisplay()).out, "zolvex 1.0a\n");
}

// On Linux each write to /dev/full fails as if the disk were full, so the help text is lost and
// the program has to report that on standard error.
TEST(CommandLine, HelpThatCannotBeWrittenExitsOne) {
  const TRun run = RunProgram({QStringLiteral("--help")}, WithoutDisplay(), QStringLiteral("/dev/full"));
  ExpectEndedWith(run, 1);
  EXPECT_EQ(run.err, "zolvex: cannot write to standard output\n");
}

TEST(CommandLine, AnArgumentQtLeavesIsBadUsageWithOneLine) {
  const TArgumentsCase cases[] = {
      {"unknown long option",
       {QStringLiteral("--bogus")},
       "zolvex: unknown option '--bogus' (zolvex --help lists the options)\n"},
      {"unknown short option",
       {QStringLiteral("-x")},
       "zolvex: unknown option '-x' (zolvex --help lists the options)\n"},
      {"a file name",
       {QStringLiteral("plan.txt")},
       "zolvex: unexpected argument 'plan.txt' (zolvex --help lists the options)\n"},
      {"Qt's own option is taken, the next one is not",
       {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")},
       "zolvex: unknown option '--bogus' (zolvex --help lists the options)\n"},
  };
  // Declared outside the loop so that the folder exists during all the runs; it is removed when
  // the test ends.
  const QTemporaryDir runtime;
  for (const TArgumentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = RunProgram(c.arguments, Offscreen(runtime));
    ExpectEndedWith(run, 2);
    // A usage error leaves standard output empty, so a script reading it gets no stray text.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.text);
  }
}

struct TDisplayCase {
  const char* name;
  const char* variable;
  const char* value;
  const char* err;
};

// A Qt program that cannot load its platform normally aborts, which would show here as a crash
// exit and not as status 1.
TEST(CommandLine, NoDisplayIsOneLineAndExitOneNotAnAbort) {
  const TDisplayCase cases[] = {
      {"nothing set", nullptr, nullptr, "zolvex: no display to open: DISPLAY is not set\n"},
      {"an X display nobody serves", "DISPLAY", ":97", "zolvex: cannot open the display \":97\"\n"},
      {"a platform Qt does not have", "QT_QPA_PLATFORM", "nowhere",
       "zolvex: cannot start the window system \"nowhere\" (QT_QPA_PLATFORM)\n"},
  };
  for (const TDisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment = WithoutDisplay();
    // The row "nothing set" has a null variable and runs in the bare environment; the others add
    // exactly one variable to it.
    if (c.variable != nullptr) environment.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
    const TRun run = RunProgram({}, environment);
    ExpectEndedWith(run, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
