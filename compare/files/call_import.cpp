// SPDX-License-Identifier: MIT
#include "compare/files/call_import.h"

#include <QLocale>
#include <QStringList>

#include "calls/months.h"
#include "calls/rounding.h"
#include "compare/model/call_diagnostic_texts.h"
#include "plans/figure_text.h"

namespace compare {
namespace {

constexpr unsigned kPerCent = 100;

QString Count(std::uint64_t n) { return QLocale().toString(static_cast<qulonglong>(n)); }

// The share of `part` in `whole` in per cent, four decimals, as a field
// shows a figure.
QString PerCent(std::uint64_t part, std::uint64_t whole) {
  const calls::Uint128 share = calls::RoundedTenThousandths(calls::Uint128{part} * kPerCent, whole);
  return QString::fromStdString(plans::FigureToFieldText(calls::TenThousandthsText(share)));
}

}  // namespace

CallImportResult CallImport::Run(const calls::UsageRequest& request, const std::string& rateText) {
  CallImportResult result;
  const calls::UsageImport import = calls::ImportUsage(request);
  if (!import.ok()) {
    QStringList errors;
    for (const calls::FileDiagnostic& error : import.errors) {
      errors << CallDiagnosticTexts::FileMessage(error);
    }
    result.text = tr("The calls are not imported:\n%1").arg(errors.join(QLatin1Char('\n')));
    return result;
  }
  const calls::UsageSummary& summary = *import.summary;
  plans::PlanFile file;
  file.usage = summary.usage;
  result.usage = DocumentFromPlanFile(file).usage;
  result.usage[static_cast<std::size_t>(UsageField::kRate)] = rateText;
  result.ok = true;

  const calls::CallCounts& counts = summary.counts;
  const QString first = QString::fromStdString(calls::MonthText(summary.months.front().month));
  const QString last = QString::fromStdString(calls::MonthText(summary.months.back().month));
  QStringList lines;
  lines << tr("Calls read: %1, counted: %2.").arg(Count(counts.read), Count(counts.counted));
  lines << tr("Skipped: %1 not talk time, %2 of zero length, %3 to unknown numbers, %4 by the class skip.")
               .arg(Count(counts.skipped[calls::kSkipNotTalkTime]), Count(counts.skipped[calls::kSkipZeroLength]),
                    Count(counts.skipped[calls::kSkipUnknownNumber]), Count(counts.skipped[calls::kSkipClassSkip]));
  if (request.month) lines << tr("Calls of other months: %1.").arg(Count(counts.otherMonths));
  lines << tr("Months: %1 to %2, %3 in all.").arg(first, last, Count(summary.months.size()));
  lines << tr("Classed by the number alone, for want of a rule or a registry range: %1 % of the counted calls. "
              "The larger this share, the less the shares can be trusted.")
               .arg(PerCent(counts.byNumberAlone, counts.counted));
  result.text = lines.join(QLatin1Char('\n'));
  return result;
}

}  // namespace compare
