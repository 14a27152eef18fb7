// SPDX-License-Identifier: MIT
#include "compare/model/problem_texts.h"

#include <QStringList>

#include "calc/money.h"
#include "compare/model/diagnostic_texts.h"
#include "compare/model/figure_titles.h"
#include "compare/model/long_texts.h"
#include "compare/model/plan_terms_texts.h"
#include "plans/figure_text.h"

namespace compare {
namespace {

// A cell's text in a message: enough to recognise it by.
constexpr int kMostQuotedChars = 40;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// A null `figure` hands TextProblem no range, so kOutsideItsRange, the one problem that needs it,
// then gives an empty text.
QString ProblemTexts::CellProblem(compare::CellProblem problem, const QString& typed, const plans::FigureInfo* figure) {
  return TextProblem(problem, typed, figure ? &figure->range : nullptr);
}

QString ProblemTexts::TermProblem(compare::CellProblem problem, const QString& typed,
                                  const plans::BilledFigureInfo& figure) {
  return TextProblem(problem, typed, &figure.range);
}

// The one place where a problem becomes words, shared by cells, billing terms and packages. The
// switch has no default: a case that breaks out, or a value it does not list, ends in the empty
// text below.
QString ProblemTexts::TextProblem(compare::CellProblem problem, const QString& typed, const plans::FigureRange* range) {
  // Cut before it is quoted, so that a long paste cannot swell the message: at most
  // kMostQuotedChars of it are asked for.
  const QString text = CutText(typed, kMostQuotedChars);
  switch (problem) {
    case compare::CellProblem::kNone: return {};
    case compare::CellProblem::kNotANumber:
      // Both values go into one arg() call, which fills the places in a single pass. With chained
      // calls, a typed “5%2” would have its own %2 replaced by the separator.
      return tr("“%1” is not a number: write digits, with “%2” before any decimals.")
          .arg(text, QChar::fromLatin1(calc::DecimalSeparator()));
    case compare::CellProblem::kNotYesOrNo:
      return tr("“%1” is neither yes nor no: tick the box for billing per second or leave it empty.").arg(text);
    case compare::CellProblem::kOutsideItsRange:
      if (!range) break;
      return tr("“%1” must be %2.").arg(text, DiagnosticTexts::Range(*range));
    case compare::CellProblem::kNotAWholeNumber: return tr("“%1” is not a whole number: write digits only.").arg(text);
    // Starts in lower case and quotes nothing, because PackagesProblem puts it after a dash:
    // “Package 2: directions — it covers no direction…”.
    case compare::CellProblem::kNoDirections: return tr("it covers no direction: tick one at least.");
    case compare::CellProblem::kOutOfRange: return tr("“%1” lies outside the range of amounts.").arg(text);
    case compare::CellProblem::kEmptyName: return tr("Every plan needs a name.");
    case compare::CellProblem::kRepeatedName: return tr("A plan above has the same name “%1”.").arg(text);
  }
  return {};
}

// Only the two terms columns have anything to say here; for another column the text is empty even
// when the plan's terms are bad.
QString ProblemTexts::TermsProblem(const PlanRow& plan, const TermsProblems& problems, int column) {
  // Asked for each cell painted: nothing to say is said at once.
  if (column == kBillingColumn && !problems.billingGood()) return BillingProblem(plan, problems);
  if (column == kPackagesColumn && !problems.packagesGood()) return PackagesProblem(plan, problems);
  return {};
}

QString ProblemTexts::BillingProblem(const PlanRow& plan, const TermsProblems& problems) {
  // A pasted text that was not understood is reported alone: the return comes before the single
  // terms are looked at.
  if (problems.pastedBilling) {
    // The example goes through PlanTermsTexts rather than being spelled out in the message, so it
    // follows the wording used for real terms.
    const plans::Billing example{{"60", {}}, {"1", {}}, {"3", {}}, {}};
    //: %2 is an example of the column's text
    return tr("“%1” is not a billing as this column shows one, such as “%2”.")
        .arg(CutText(Text(plan.pastedBilling), kMostQuotedChars),
             PlanTermsTexts::Terms(plans::FeePeriod::kMonth, example));
  }
  // The calls of `add` below dereference plan.billing, so a plan without billing has to leave
  // here.
  if (!plan.billing) return {};
  QStringList lines;
  // Adds a sentence for a bad term and nothing for a good one. `key` picks the term's range in the
  // billing section, so it must belong to the same term as `problem` and `figure`; a wrong key
  // would quote another term's limits.
  const auto add = [&lines](const QString& term, compare::CellProblem problem, const plans::Figure& figure,
                            std::string_view key) {
    if (problem == compare::CellProblem::kNone) return;
    //: %1 names a term of a plan's billing or of one package, %2 says what is wrong with it
    lines << tr("%1 — %2").arg(
        term, TextProblem(problem, Text(figure.text), plans::FindRange(plans::Section::kBilling, key)));
  };
  add(tr("Billing: first step"), problems.first, plan.billing->first, "first");
  add(tr("Billing: next steps"), problems.next, plan.billing->next, "next");
  add(tr("Billing: free calls under"), problems.freeUnder, plan.billing->freeUnder, "free_under");
  // Each entry is a sentence of its own, so a space is enough between them; with no bad term the
  // result is empty.
  return lines.join(u' ');
}

QString ProblemTexts::PackagesProblem(const PlanRow& plan, const TermsProblems& problems) {
  if (problems.pastedPackages) {
    const QString text = CutText(Text(plan.pastedPackages), kMostQuotedChars);
    // Tested before the general message: without billing the packages are refused however well
    // they are written, so an example of a list would not help.
    if (!plan.billed()) return tr("“%1”: only a billed plan has packages; paste its billing with them.").arg(text);
    // A sample of 600 minutes, put into words by PlanTermsTexts::Packages as a list of one.
    plans::Package example{{"600", {}}, {true, true}, true, {}};
    return tr("“%1” is not a list of packages as this column shows one, such as “%2”.")
        .arg(text, PlanTermsTexts::Packages({example}));
  }
  QStringList lines;
  // One package can add two sentences, its minutes first and then its directions, so the message
  // follows the order of the packages.
  for (std::size_t i = 0; i < plan.packages.size(); ++i) {
    // The problem lists may be shorter than plan.packages; a package past their end counts as
    // having no problem. Numbers shown start at 1, so i = 1 is named “Package 2”.
    if (i < problems.packageMinutes.size() && problems.packageMinutes[i] != compare::CellProblem::kNone) {
      lines << tr("%1 — %2").arg(tr("Package %1: minutes").arg(i + 1),
                                 TextProblem(problems.packageMinutes[i], Text(plan.packages[i].minutes.text),
                                             plans::FindRange(plans::Section::kPackage, "minutes")));
    }
    if (i < problems.packageCovers.size() && problems.packageCovers[i] != compare::CellProblem::kNone) {
      // Directions are boxes, not typed text, so there is neither a text to quote nor a range to
      // name.
      lines << tr("%1 — %2").arg(tr("Package %1: directions").arg(i + 1),
                                 TextProblem(problems.packageCovers[i], {}, nullptr));
    }
  }
  return lines.join(u' ');
}

// Only a figure beyond the amounts that FindFigure also knows is worded here; other diagnostics,
// and such a figure under an unknown key, keep the general message of DiagnosticTexts.
QString ProblemTexts::PricingProblem(const plans::Diagnostic& diagnostic) {
  const plans::FigureInfo* figure = plans::FindFigure(diagnostic.section, diagnostic.key);
  if (diagnostic.kind != plans::DiagnosticKind::kFigureBeyondAmounts || !figure) {
    return DiagnosticTexts::Message(diagnostic);
  }
  // The title is looked up under the context that TitleContext gives for the figure; tr() would
  // look under ProblemTexts.
  const QString name = QCoreApplication::translate(TitleContext(*figure), TitleOf(*figure).description);
  const QString value = QString::fromStdString(plans::FigureToFieldText(diagnostic.value));
  return tr("the figure “%1”, %2, lies outside the range of amounts").arg(name, CutText(value, kMostQuotedChars));
}

}  // namespace compare
