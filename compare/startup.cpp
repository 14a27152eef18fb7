// SPDX-License-Identifier: MIT
#include "compare/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "calc/money.h"
#include "compare/files/file_name.h"
#include "compare/headless_export.h"
#include "compare/terminal_message.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "desktop/artwork.h"
#include "desktop/display_opening.h"

namespace compare {

namespace {

// What the command line asks for. It is read before the application object
// is made, so that --help and bad usage need no display; its texts are
// English, as zolvex-calc's are.
struct CommandLine {
  QString file;
  QString csv;
  QString chart;
  bool exports() const { return !csv.isEmpty() || !chart.isEmpty(); }
};

int Usage(const QString& message) {
  PrintMessage(message);
  std::fputs("Try 'zolvex-compare --help'.\n", stderr);
  return 2;
}

// The help or the version on standard output: 0 when all of it was written,
// else 1 and why.
int Print(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
          static_cast<std::size_t>(bytes.size()) &&
      std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "zolvex-compare: cannot write the output: %s\n", std::strerror(errno));
  return 1;
}

// The request, or the exit status when the arguments are done with.
std::optional<int> ParseCommandLine(int argc, char* argv[], CommandLine& line) {
  QStringList arguments;
  // Names as the file system has them, whatever their bytes.
  for (int i = 0; i < argc; ++i) arguments.append(FileNameFromNative(argv[i]));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Compares calling plans for one's own usage."));
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A plan file to open; - reads standard input for an export."),
                               QStringLiteral("[FILE]"));
  const QCommandLineOption csv(
      QStringLiteral("export-csv"),
      QStringLiteral("Write the comparison of FILE as CSV to OUT (- for standard output), show no window."),
      QStringLiteral("OUT"));
  const QCommandLineOption chart(QStringLiteral("export-chart"),
                                 QStringLiteral("Draw the chart of FILE into OUT (.png or .svg), show no window."),
                                 QStringLiteral("OUT"));
  parser.addOption(csv);
  parser.addOption(chart);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and end."));
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(arguments)) return Usage(parser.errorText());
  if (parser.isSet(help)) {
    return Print(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("zolvex-compare")));
  }
  if (parser.isSet(version)) return Print(QStringLiteral("zolvex-compare " ZOLVEX_COMPARE_VERSION "\n"));
  const QStringList files = parser.positionalArguments();
  const QString& standard = HeadlessExport::kStandardStream;
  if (files.count(standard) > 1) return Usage(QStringLiteral("standard input (-) given twice"));
  if (files.size() > 1) return Usage(QStringLiteral("one plan file at most"));
  line.file = files.value(0);
  line.csv = parser.value(csv);
  line.chart = parser.value(chart);
  if ((parser.isSet(csv) && line.csv.isEmpty()) || (parser.isSet(chart) && line.chart.isEmpty())) {
    return Usage(QStringLiteral("an export needs a file name"));
  }
  if (parser.values(csv).size() > 1 || parser.values(chart).size() > 1) {
    return Usage(QStringLiteral("each export is asked for once"));
  }
  if (line.csv == standard && line.chart == standard) return Usage(QStringLiteral("standard output (-) given twice"));
  if (line.exports() && line.file.isEmpty()) return Usage(QStringLiteral("an export needs a plan file"));
  if (!line.exports() && line.file == standard) {
    return Usage(QStringLiteral("standard input (-) is read for an export only"));
  }
  return std::nullopt;
}

}  // namespace

int Run(int argc, char* argv[], const std::function<void(CompareWindow&)>& shown) {
  CommandLine line;
  if (const std::optional<int> done = ParseCommandLine(argc, argv, line)) return *done;
  // Exports need no display: they run where none is, as in a script.
  if (line.exports() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  calc::ReadDecimalSeparator();
  desktop::DisplayOpening opening("zolvex-compare");
  QApplication application(argc, argv);
  opening.Opened();
  QApplication::setApplicationName(QStringLiteral("zolvex-compare"));
  QApplication::setApplicationVersion(QStringLiteral(ZOLVEX_COMPARE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("io.sourceforge.zolvex.compare"));
  QApplication::setWindowIcon(desktop::ArtworkIcon(QStringLiteral(":/icons/zolvex.png")));
  InstallCompareTranslations(application);
  if (line.exports()) return HeadlessExport::Run(line.file, line.csv, line.chart);

  CompareWindow window;
  window.show();
  if (!line.file.isEmpty()) window.openFile(line.file);
  if (shown) shown(window);
  return QApplication::exec();
}

}  // namespace compare
