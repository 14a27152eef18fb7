// SPDX-License-Identifier: MIT
#include "compare/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calc/money.h"
#include "calls/months.h"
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
  // Empty when no FILE is given; “-” gets through only together with an export.
  QString file;
  QString csv;
  QString chart;
  calls::UsageRequest calls;  // the call logs whose usage stands for FILE's
  // An empty name means that export is not wanted, which is why ParseCommandLine refuses an option
  // given with an empty name.
  bool exports() const { return !csv.isEmpty() || !chart.isEmpty(); }
};

// Returns the status of bad usage, so that a check can report and leave in one statement. The
// message may quote an argument, so it goes through PrintMessage, which escapes control
// characters.
int Usage(const QString& message) {
  PrintMessage(message);
  std::fputs("Try 'zolvex-compare --help'.\n", stderr);
  return 2;
}

// The help or the version on standard output: 0 when all of it was written,
// else 1 and why.
int Print(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  // The flush is part of the test: stdout is buffered, so a full disk may show only when the
  // buffer is written out.
  if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
          static_cast<std::size_t>(bytes.size()) &&
      std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "zolvex-compare: cannot write the output: %s\n", std::strerror(errno));
  return 1;
}

// The call logs and how to class them, as zolvex-calc takes them; the exit
// status of bad usage.
std::optional<int> TakeCallOptions(const QCommandLineParser& parser, CommandLine& line) {
  // File names are turned back into the file system's bytes, undoing what FileNameFromNative did
  // to the arguments. Operators and SIM values are not file names and go over as UTF-8 below.
  const auto native = [](const QStringList& values) {
    std::vector<std::string> names;
    for (const QString& value : values) names.push_back(NativeFileName(value).toStdString());
    return names;
  };
  calls::UsageRequest& request = line.calls;
  request.callLogs = native(parser.values(QStringLiteral("calls")));
  request.numbering = native(parser.values(QStringLiteral("numbering")));
  for (const QString& name : parser.values(QStringLiteral("own"))) request.own.push_back(name.toStdString());
  for (const QString& id : parser.values(QStringLiteral("sim"))) request.sims.push_back(id.toStdString());
  const QStringList rules = parser.values(QStringLiteral("rules"));
  const QStringList months = parser.values(QStringLiteral("month"));
  // Counted through values(), because value() would take the last of several and drop the others
  // without a word.
  if (rules.size() > 1) return Usage(QStringLiteral("--rules may be given once"));
  if (months.size() > 1) return Usage(QStringLiteral("--month may be given once"));
  if (!rules.isEmpty()) request.rules = NativeFileName(rules.front()).toStdString();
  if (!months.isEmpty()) {
    // An empty result means that the text is no month; the message then quotes it as given.
    request.month = calls::ParseMonth(months.front().toStdString());
    if (!request.month)
      return Usage(QStringLiteral("--month must be a month as YYYY-MM, not '%1'").arg(months.front()));
  }
  // These options only shape how call logs are read, so without a log they would have no effect;
  // they are refused rather than ignored.
  if (request.callLogs.empty() &&
      (!request.numbering.empty() || !request.own.empty() || request.rules || request.month || !request.sims.empty())) {
    return Usage(QStringLiteral("--numbering, --own, --rules, --month and --sim need --calls"));
  }
  if (!request.own.empty() && request.numbering.empty()) return Usage(QStringLiteral("--own needs a --numbering file"));
  // Reads line.csv and line.chart through exports(), so the caller must have filled them in
  // before.
  if (!request.callLogs.empty() && !line.exports()) return Usage(QStringLiteral("--calls is read for an export only"));
  const auto dashes = [](const std::vector<std::string>& files) {
    return std::count(files.begin(), files.end(), calls::kStandardInput);
  };
  // Counts every input that would read standard input, which can be consumed only once. FILE “-”
  // with “--calls -” makes 2 and is refused, as is “--calls -” given twice; a single “-” passes.
  const auto readers = (line.file == HeadlessExport::kStandardStream ? 1 : 0) + dashes(request.callLogs) +
                       dashes(request.numbering) + (request.rules == calls::kStandardInput ? 1 : 0);
  if (readers > 1) return Usage(QStringLiteral("standard input (-) may be read only once"));
  // No status means that the options are accepted and the run goes on.
  return std::nullopt;
}

// The request, or the exit status when the arguments are done with.
std::optional<int> ParseCommandLine(int argc, char* argv[], CommandLine& line) {
  // The program's own name stays first in the list, since QCommandLineParser::parse() skips the
  // first entry as such.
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
  const QCommandLineOption callLogs(
      QStringLiteral("calls"),
      QStringLiteral(
          "For an export, the usage of this call log in place of FILE's (repeatable; - for standard input)."),
      QStringLiteral("CALLS"));
  const QCommandLineOption numbering(QStringLiteral("numbering"),
                                     QStringLiteral("A numbering-plan registry file (repeatable)."),
                                     QStringLiteral("FILE"));
  const QCommandLineOption own(QStringLiteral("own"),
                               QStringLiteral("One's own operator, by name or tax number (repeatable)."),
                               QStringLiteral("NAME_OR_INN"));
  const QCommandLineOption rules(
      QStringLiteral("rules"), QStringLiteral("Classes by number prefix (CSV: prefix,class)."), QStringLiteral("FILE"));
  const QCommandLineOption sim(QStringLiteral("sim"), QStringLiteral("Only the calls of this SIM card (repeatable)."),
                               QStringLiteral("ID"));
  const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("Only the calls of this month."),
                                 QStringLiteral("YYYY-MM"));
  for (const QCommandLineOption* option : {&callLogs, &numbering, &own, &rules, &sim, &month})
    parser.addOption(*option);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and end."));
  parser.addOption(help);
  parser.addOption(version);
  // parse() only reports what it found. process() would end the program by itself and works with
  // the application object, which does not exist yet.
  if (!parser.parse(arguments)) return Usage(parser.errorText());
  // Help and version are answered before the other checks, so “--help” works even beside arguments
  // that would be refused together.
  if (parser.isSet(help)) {
    // Without an application object Qt cannot know the program's name and writes this placeholder
    // in the usage line.
    return Print(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("zolvex-compare")));
  }
  if (parser.isSet(version)) return Print(QStringLiteral("zolvex-compare " ZOLVEX_COMPARE_VERSION "\n"));
  const QStringList files = parser.positionalArguments();
  const QString& standard = HeadlessExport::kStandardStream;
  // Tested before the general count, so that “- -” gets the more exact message.
  if (files.count(standard) > 1) return Usage(QStringLiteral("standard input (-) given twice"));
  if (files.size() > 1) return Usage(QStringLiteral("one plan file at most"));
  // value(0) of an empty list is an empty string, the sign for no FILE.
  line.file = files.value(0);
  line.csv = parser.value(csv);
  line.chart = parser.value(chart);
  // Without this test, “--export-csv ''” would leave line.csv empty, look like no export at all
  // and open the window.
  if ((parser.isSet(csv) && line.csv.isEmpty()) || (parser.isSet(chart) && line.chart.isEmpty())) {
    return Usage(QStringLiteral("an export needs a file name"));
  }
  if (parser.values(csv).size() > 1 || parser.values(chart).size() > 1) {
    return Usage(QStringLiteral("each export is asked for once"));
  }
  if (line.csv == standard && line.chart == standard) return Usage(QStringLiteral("standard output (-) given twice"));
  // Must come after file, csv and chart are set: TakeCallOptions asks line.exports() and counts
  // FILE among the readers of standard input.
  if (std::optional<int> refused = TakeCallOptions(parser, line)) return refused;
  if (line.exports() && line.file.isEmpty()) return Usage(QStringLiteral("an export needs a plan file"));
  // The window opens FILE by name, so “-” makes sense only for an export.
  if (!line.exports() && line.file == standard) {
    return Usage(QStringLiteral("standard input (-) is read for an export only"));
  }
  return std::nullopt;
}

}  // namespace

// The order matters. Arguments are settled first, so that help and bad usage return without a
// display. QT_QPA_PLATFORM is set before QApplication is made, because its constructor chooses the
// platform. Exports then leave before a window exists; otherwise the result is that of the event
// loop.
int Run(int argc, char* argv[], const std::function<void(CompareWindow&)>& shown) {
  CommandLine line;
  if (const std::optional<int> done = ParseCommandLine(argc, argv, line)) return *done;
  // Exports need no display: they run where none is, as in a script.
  if (line.exports() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  calc::ReadDecimalSeparator();
  // Spans the making of QApplication: created just before it, and told by Opened() once the
  // constructor has returned. Nothing that can wait should come between.
  desktop::DisplayOpening opening("zolvex-compare");
  QApplication application(argc, argv);
  opening.Opened();
  QApplication::setApplicationName(QStringLiteral("zolvex-compare"));
  QApplication::setApplicationVersion(QStringLiteral(ZOLVEX_COMPARE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("io.sourceforge.zolvex.compare"));
  QApplication::setWindowIcon(desktop::ArtworkIcon(QStringLiteral(":/icons/zolvex.png")));
  // Installed before the window is made and before an export runs, so that texts built from here
  // on are already translated.
  InstallCompareTranslations(application);
  if (line.exports()) return HeadlessExport::Run(line.file, line.calls, line.csv, line.chart);

  CompareWindow window;
  window.show();
  // Opened after show(), so the window is there first; it stays open whatever openFile() returns.
  if (!line.file.isEmpty()) window.openFile(line.file);
  // The default argument is an empty function, and calling one would throw std::bad_function_call.
  if (shown) shown(window);
  return QApplication::exec();
}

}  // namespace compare
