// SPDX-License-Identifier: MIT
#include "compare/files/call_import.h"

#include <QLocale>
#include <QStringList>
#include <memory>
#include <utility>

#include "calls/months.h"
#include "calls/rounding.h"
#include "compare/model/call_diagnostic_texts.h"
#include "compare/model/sim_texts.h"
#include "costs/counted_call_log.h"
#include "plans/figure_text.h"

namespace compare {
namespace {

// Runs an import of call logs and turns its outcome into field texts and a summary for a person.
// CallImport::Run hands the request to calls::ImportUsage and, on errors, returns at once with
// their messages and ok still false. Otherwise it fills the usage from the summary, attaches the
// counted calls built by KeptCalls, and puts the text together from the lines of SimsUsed,
// NotCounted and Trust. Those last two return lists, which Run joins with its own lines at the
// end, so a helper with nothing to say leaves no gap.
constexpr unsigned kPerCent = 100;
constexpr int kMonthsInYear = 12;

const char* const kMonthNames[kMonthsInYear] = {
    QT_TRANSLATE_NOOP("CallImport", "January %1"),   QT_TRANSLATE_NOOP("CallImport", "February %1"),
    QT_TRANSLATE_NOOP("CallImport", "March %1"),     QT_TRANSLATE_NOOP("CallImport", "April %1"),
    QT_TRANSLATE_NOOP("CallImport", "May %1"),       QT_TRANSLATE_NOOP("CallImport", "June %1"),
    QT_TRANSLATE_NOOP("CallImport", "July %1"),      QT_TRANSLATE_NOOP("CallImport", "August %1"),
    QT_TRANSLATE_NOOP("CallImport", "September %1"), QT_TRANSLATE_NOOP("CallImport", "October %1"),
    QT_TRANSLATE_NOOP("CallImport", "November %1"),  QT_TRANSLATE_NOOP("CallImport", "December %1"),
};

// Digits are grouped as the default locale does it, which need not be the language of the sentence
// around them.
QString Count(std::uint64_t n) { return QLocale().toString(static_cast<qulonglong>(n)); }

// The share of `part` in `whole` in per cent, four decimals, as a field
// shows a figure.
QString PerCent(std::uint64_t part, std::uint64_t whole) {
  // The product is formed in 128 bits before the division, so that no 64-bit count can overflow
  // it. `whole` must not be zero; the one caller asks only when some of the counted calls are in
  // `part`.
  const calls::Uint128 share = calls::RoundedTenThousandths(calls::Uint128{part} * kPerCent, whole);
  return QString::fromStdString(plans::FigureToFieldText(calls::TenThousandthsText(share)));
}

// "May 2024", in the language of the texts rather than of the locale.
QString MonthName(calls::MonthIndex month) {
  // A month index is the year times twelve plus the month from zero: 24292 is 2024 * 12 + 4, so
  // the remainder 4 picks "May %1" and the quotient is 2024. A plain %1 leaves the year without
  // digit grouping.
  return CallImport::tr(kMonthNames[month % kMonthsInYear]).arg(month / kMonthsInYear);
}

// Why the calls not counted were not, one line a reason that has any.
QStringList NotCounted(const calls::CallCounts& counts) {
  // The calls left out by rules are part of this class and have a line of their own below, so they
  // are taken off here or they would be told twice: 10 skipped, 4 of them by rules, gives 6 free
  // calls. The counts are unsigned, so the part must not exceed the class.
  const std::uint64_t freeCalls = counts.skipped[calls::kSkipClassSkip] - counts.skippedByRules;
  const struct {
    std::uint64_t calls;
    QString reason;
  } reasons[] = {
      {counts.skipped[calls::kSkipNotTalkTime],
       CallImport::tr("not talked (missed, rejected, voicemail and the like)")},
      {counts.skipped[calls::kSkipZeroLength], CallImport::tr("of zero length")},
      {counts.unknownNumbers.hidden, CallImport::tr("hidden numbers")},
      {counts.unknownNumbers.shortNumbers, CallImport::tr("short numbers, such as 112")},
      {counts.unknownNumbers.foreign, CallImport::tr("foreign numbers")},
      {freeCalls, CallImport::tr("free calls to 8-800 numbers")},
      {counts.skippedByRules, CallImport::tr("left out by your rules file or call list")},
      {counts.skipped[calls::kSkipOtherSim], CallImport::tr("made with another SIM card")},
      {counts.skipped[calls::kSkipOutsideMonths], CallImport::tr("outside the months used")},
  };
  QStringList lines;
  for (const auto& reason : reasons) {
    if (reason.calls > 0) lines << CallImport::tr("– %1: %2").arg(reason.reason, Count(reason.calls));
  }
  // The heading goes in last, once it is known that there is a reason to put under it; with none
  // the list stays empty and Run adds nothing.
  if (!lines.isEmpty()) lines.prepend(CallImport::tr("Not counted:"));
  return lines;
}

// How far the shares of one's own network and of the others can be
// trusted: a mobile that neither a rule nor the registry knows is guessed.
QStringList Trust(const calls::UsageRequest& request, const calls::CallCounts& counts) {
  QStringList lines;
  // At most one of the two warnings is given: when there is no registry, own operators that were
  // not ticked go unmentioned.
  if (request.numbering.empty()) {
    lines << CallImport::tr(
        "No registry files were given: a mobile number that your rules do not know counts as "
        "another network's.");
  } else if (request.own.empty()) {
    lines << CallImport::tr("No operator was ticked as your own: every mobile number counts as another network's.");
  }
  // This branch also keeps PerCent from being asked for a share of nothing.
  if (counts.mobileByNumberAlone == 0) {
    lines << CallImport::tr("Every mobile number is known to the registry or to your rules.");
  } else {
    // Both values go in through one arg() call, which fills %1 and %2 together; the per cent sign
    // standing alone after %2 stays as it is. With 20 such calls among 80 counted the share is 25.
    lines << CallImport::tr(
                 "Calls with mobile numbers that neither the registry nor your rules know: %1 (%2 % of "
                 "those counted). Whether they are your own network's is a guess; the smaller this share, "
                 "the more the shares can be trusted.")
                 .arg(Count(counts.mobileByNumberAlone), PerCent(counts.mobileByNumberAlone, counts.counted));
  }
  return lines;
}

// The cards chosen, each as the dialog showed it.
QString SimsUsed(const std::vector<std::string>& sims) {
  QStringList shown;
  for (const std::string& sim : sims) shown << SimText(sim);
  const QString list = shown.join(QStringLiteral(", "));
  // The list must not be empty, or the sentence would name no card; Run asks for it only when the
  // request names some.
  return sims.size() == 1 ? CallImport::tr("Only the calls of SIM card %1.").arg(list)
                          : CallImport::tr("Only the calls of SIM cards %1.").arg(list);
}

// The counted calls as the plans are priced over them and by month.
std::shared_ptr<const ImportedCalls> KeptCalls(const calls::CountedCalls& counted, std::uint64_t countedCalls) {
  // Filled here while it can still be changed, then handed out as a pointer to const, so those who
  // share it cannot alter it.
  auto kept = std::make_shared<ImportedCalls>();
  kept->callLog = costs::CallLogOf(counted);
  // Both ends are included: a first of 24292 and a last of 24294 give three months. Each pass adds
  // one entry to monthUsage and one to months, so the same index means the same month in both.
  for (calls::MonthIndex month = counted.used.first; month <= counted.used.last; ++month) {
    kept->monthUsage.push_back(calls::UsageOfMonth(calls::CallsOfMonth(counted.calls, month)));
    kept->months.push_back(calls::MonthText(month));
  }
  kept->counted = countedCalls;
  return kept;
}

}  // namespace

CallImportResult CallImport::Run(const calls::UsageRequest& request, const std::string& rateText) {
  CallImportResult result;
  const calls::UsageImport import = calls::ImportUsage(request);
  // The summary and the counted calls are dereferenced further down only because this branch
  // returns first.
  if (!import.ok()) {
    QStringList errors;
    for (const calls::FileDiagnostic& error : import.errors) {
      errors << CallDiagnosticTexts::FileMessage(error);
    }
    // The list of errors may hold fewer than there were; the rest are told by number.
    if (import.errors.notKept() > 0) errors << tr("Errors not shown: %1.").arg(Count(import.errors.notKept()));
    result.text = tr("The calls are not imported:\n%1").arg(errors.join(QLatin1Char('\n')));
    return result;
  }
  const calls::UsageSummary& summary = *import.summary;
  plans::PlanFile file;
  file.usage = summary.usage;
  // The usage is put into an otherwise empty plan file, so that its field texts come from the same
  // conversion as those of a document.
  result.usage = DocumentFromPlanFile(file).usageTexts();
  // Set after the assignment above, which replaces every field and would overwrite the rate; the
  // same goes for the calls.
  result.usage.fields[static_cast<std::size_t>(UsageField::kRate)] = rateText;
  result.usage.calls = KeptCalls(*import.counted, summary.counts.counted);
  result.ok = true;

  const calls::CallCounts& counts = summary.counts;
  QStringList lines;
  lines << tr("Calls read: %1. Counted: %2.").arg(Count(counts.read), Count(counts.counted));
  if (!request.sims.empty()) lines << SimsUsed(request.sims);
  lines << NotCounted(counts);
  // Relies on a successful import having at least one month, since front() and back() of an empty
  // list are undefined.
  if (summary.months.size() == 1) {
    lines << tr("Month used: %1.").arg(MonthName(summary.months.front().month));
  } else {
    lines << tr("Months used: %1 to %2, %3 in all.")
                 .arg(MonthName(summary.months.front().month), MonthName(summary.months.back().month),
                      Count(summary.months.size()));
  }
  if (summary.monthChoice == calls::MonthChoice::kEndsLeftOut) {
    lines << tr("The first and last months of the log are left out: they are seldom whole.");
  }
  lines << Trust(request, counts);
  lines << tr(
      "The calls were read in memory only: the usage takes these figures, and the calls themselves are "
      "written nowhere, not to the plan file either.");
  result.text = lines.join(QLatin1Char('\n'));
  return result;
}

}  // namespace compare
