// SPDX-License-Identifier: MIT
#include "compare/model/plan_terms_texts.h"

#include <QStringList>
#include <array>

namespace compare {
namespace {

// Words a billed plan's terms as short texts for single cells. Billing describes the steps and the
// free calls, and Terms puts the fee's period in front of it. Packages does the same for the
// included minutes. The figures are used as the texts the plan holds and are not converted to
// numbers.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString PlanTermsTexts::Billing(const plans::Billing& billing) {
  // Integers as written, so their texts are their values.
  const QString first = Text(billing.first.text);
  const QString next = Text(billing.next.text);
  QString steps;
  // Three common pairs get words and the rest show as they are: 60 and 60 is "per minute", 60 and
  // 1 "from the 61st second", 30 and 10 "30/10".
  if (first == u"60" && next == u"60") {
    steps = tr("per minute");
  } else if (first == u"1" && next == u"1") {
    steps = tr("per second");
  } else if (first == u"60" && next == u"1") {
    steps = tr("from the 61st second");
  } else {
    steps = first + u'/' + next;
  }
  const QString freeUnder = Text(billing.freeUnder.text);
  // A limit of 0 makes no call free, so the steps stand alone.
  if (freeUnder == u"0") return steps;
  //: %1 is the billing, %2 a whole number of seconds: calls shorter than it are free
  return tr("%1, free under %2 s").arg(steps, freeUnder);
}

QString PlanTermsTexts::Terms(plans::FeePeriod period, const plans::Billing& billing) {
  const QString fee = period == plans::FeePeriod::kDay ? tr("per day") : tr("per month");
  return fee + QStringLiteral("; ") + Billing(billing);
}

QString PlanTermsTexts::Fee(const QString& fee, plans::FeePeriod period) {
  // Each period has a whole sentence of its own, so that a translation can choose its word order.
  return period == plans::FeePeriod::kDay ? tr("%1 roubles a day").arg(fee) : tr("%1 roubles a month").arg(fee);
}

QString PlanTermsTexts::Packages(const std::vector<plans::Package>& packages) {
  // By direction, in [usage.shares] order.
  static const std::array<const char*, calc::kCallDirections> kDirections = {
      QT_TR_NOOP("out own"), QT_TR_NOOP("out other"), QT_TR_NOOP("out landline"),
      QT_TR_NOOP("in own"),  QT_TR_NOOP("in other"),  QT_TR_NOOP("in landline"),
  };
  QStringList texts;
  for (const plans::Package& package : packages) {
    QStringList covers;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      // The index d is the direction in both arrays, so kDirections must keep the order of covers.
      // tr is called here because the static array holds only the source texts.
      if (package.covers[d]) covers << tr(kDirections[d]);
    }
    QString text = tr("%1 min: %2").arg(Text(package.minutes.text), covers.join(QStringLiteral(", ")));
    if (package.carryOver) text += QStringLiteral("; ") + tr("carry-over");
    texts << text;
  }
  return texts.join(QStringLiteral(" + "));
}

QString PlanTermsTexts::FixedFormula() { return tr("a plan on the fixed formula"); }

}  // namespace compare
