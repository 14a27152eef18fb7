// SPDX-License-Identifier: MIT
#include "compare/headless_export.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "calls/diagnostic_text.h"
#include "compare/document/chart_minutes.h"
#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "compare/files/file_identity.h"
#include "compare/files/plan_document_file.h"
#include "compare/terminal_message.h"
#include "compare/widgets/chart_export.h"
#include "compare/widgets/cost_chart.h"
#include "costs/counted_call_log.h"

namespace compare {

namespace {

// Writes a comparison's CSV and chart from the command line. Run first refuses paths that clash,
// then reads the plan file and the call logs, checks the document and puts the usage of the calls
// in place of the file's own. The CSV is written before the chart, and both get the same call log,
// so that they price the plans on the same calls. Messages go out through PrintMessage, and a step
// that fails ends the run with 1.
int Fail(const QString& message) {
  PrintMessage(message);
  return 1;
}

// All of `bytes` on standard output.
QString WriteToStandardOutput(const QByteArray& bytes) {
  QFile out;
  // QFile buffers what it is given, so an error such as a full disk may show only at the flush;
  // without it a failed write could pass for a good one.
  if (out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()) return {};
  return HeadlessExport::tr("the CSV cannot be written to standard output: %1").arg(out.errorString());
}

// "<stdin>" for standard input, as zolvex-calc names it.
std::string ShownName(const std::string& file) { return file == calls::kStandardInput ? "<stdin>" : file; }

// Each error of an import on standard error, and a count of those not kept.
void PrintImportErrors(const calls::UsageImport& import) {
  for (const calls::FileDiagnostic& error : import.errors) {
    const std::string file = error.file.empty() ? error.file : ShownName(error.file);
    PrintMessage(QString::fromStdString(calls::FileDiagnosticText({file, error.diagnostic})));
  }
  // The count covers the errors that the list did not keep, under the first file that had one left
  // out: 1 gives “1 more error not shown”, 3 gives “3 more errors not shown”.
  if (const std::size_t notKept = import.errors.notKept(); notKept > 0) {
    PrintMessage(QStringLiteral("%1: %2 more error%3 not shown")
                     .arg(QString::fromStdString(ShownName(import.errors.firstFileNotKept())))
                     .arg(notKept)
                     .arg(notKept == 1 ? QString() : QStringLiteral("s")));
  }
}

}  // namespace

QString HeadlessExport::ClashingPaths(const QString& planFile, const QString& csvPath, const QString& chartPath) {
  for (const QString& out : {csvPath, chartPath}) {
    // “-” stands for a stream and names no file, so it is not compared with one: a plan from
    // standard input and a CSV to standard output may go together.
    if (!out.isEmpty() && out != kStandardStream && planFile != kStandardStream && SameFile(out, planFile)) {
      return tr("%1 is the plan file: an export is never written over it").arg(out);
    }
  }
  // An empty path means that the export is not wanted, so two empty paths do not clash.
  if (!csvPath.isEmpty() && !chartPath.isEmpty() && SameFile(csvPath, chartPath)) {
    return tr("%1 and %2 are one file: each export needs a file of its own").arg(csvPath, chartPath);
  }
  return {};
}

int HeadlessExport::Run(const QString& planFile, const calls::UsageRequest& calls, const QString& csvPath,
                        const QString& chartPath) {
  // Tested before standard input or a file is read, so that a clash costs nothing.
  if (const QString clash = ClashingPaths(planFile, csvPath, chartPath); !clash.isEmpty()) return Fail(clash);
  const OpenedDocument opened =
      planFile == kStandardStream ? PlanDocumentFile::OpenStandardInput() : PlanDocumentFile::Open(planFile);
  if (!opened.document) PrintMessage(opened.error);
  // Read even after a bad plan file, so that one run shows every error.
  std::optional<calls::UsageImport> import;
  if (!calls.callLogs.empty()) {
    import = calls::ImportUsage(calls);
    PrintImportErrors(*import);
  }
  // Both inputs must be good before an export begins. A run without call logs has no import, which
  // is no failure.
  if (!opened.document || (import && !import->ok())) return 1;
  compare::DocumentCheck check = compare::CheckDocument(*opened.document);
  if (import) {
    // The calls' usage holds figures only, its shares adding up to 100.
    check.file.usage = import->summary->usage;
    // The problems found in the file's own usage belong to figures that have just been replaced,
    // so they are cleared, and the total is set to match the new shares.
    check.usage.fill(CellProblem::kNone);
    check.sharesTotal = 100 * calc::kMoneyOne;
  }
  // Billed plans are priced call by call over the calls, as in the window.
  const std::optional<costs::CallLog> callLog =
      import ? std::optional(costs::CallLogOf(*import->counted)) : std::nullopt;
  // Null without call logs; otherwise it points into callLog, which lives until Run returns.
  const costs::CallLog* overCalls = callLog ? &*callLog : nullptr;
  if (!csvPath.isEmpty()) {
    const QByteArray csv = PlanDocumentFile::ComparisonCsv(check, overCalls);
    const QString error =
        csvPath == kStandardStream ? WriteToStandardOutput(csv) : PlanDocumentFile::WriteAtomically(csvPath, csv);
    if (!error.isEmpty()) return Fail(error);
  }
  if (!chartPath.isEmpty()) {
    compare::CostCurves curves;
    // The curves are worked out from the check after the usage was replaced, so the chart too
    // rests on the usage of the calls.
    curves.update(check, kDefaultChartMinutes);
    CostChart chart;
    chart.showCurves(check, compare::RankRows(check, overCalls), curves);
    const QString error = ChartExport::Save(chart, chartPath, kChartSize);
    if (!error.isEmpty()) return Fail(error);
  }
  return 0;
}

}  // namespace compare
