// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_PLAN_TERMS_TEXTS_H
#define COMPARE_MODEL_PLAN_TERMS_TEXTS_H

// A billed plan's terms as one short text each, in the user's language:
// how its calls are billed and what minutes it includes.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "plans/plan_file.h"

namespace compare {

class PlanTermsTexts {
  Q_DECLARE_TR_FUNCTIONS(PlanTermsTexts)

 public:
  // "per minute", "per second", "from the 61st second" or "first/next",
  // with the calls that are free.
  static QString Billing(const plans::Billing& billing);
  // The fee's period, then the billing: "per month; per minute".
  static QString Terms(plans::FeePeriod period, const plans::Billing& billing);
  // The fee with its period: "510 roubles a month".
  static QString Fee(const QString& fee, plans::FeePeriod period);
  // Packages in file order, joined by " + ": "600 min: out own; carry-over".
  static QString Packages(const std::vector<plans::Package>& packages);
  // Why an old plan's billing and packages cells are empty.
  static QString FixedFormula();
};

}  // namespace compare

#endif  // COMPARE_MODEL_PLAN_TERMS_TEXTS_H
