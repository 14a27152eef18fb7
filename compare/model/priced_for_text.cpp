// SPDX-License-Identifier: MIT
#include "compare/model/priced_for_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdint>

namespace compare {

class PricedForTexts {
  Q_DECLARE_TR_FUNCTIONS(PricedForTexts)

 public:
  static QString Line(const ImportedCalls* calls) {
    if (!calls || calls->months.empty()) return tr("for the figures typed");
    QString months = QString::fromStdString(calls->months.front());
    if (calls->months.size() > 1) months += QStringLiteral(" – ") + QString::fromStdString(calls->months.back());
    // One call apart: English has no plural form of its own to translate.
    if (calls->counted == 1) return tr("for one call in %1").arg(months);
    // Qt counts in int; no log holds more calls than memory would.
    const int count = static_cast<int>(std::min<std::uint64_t>(calls->counted, INT_MAX));
    return tr("for %Ln calls in %1", nullptr, count).arg(months);
  }
  static QString Spoken(const ImportedCalls* calls) { return tr("Plans priced %1").arg(Line(calls)); }
};

QString PricedForText(const ImportedCalls* calls) { return PricedForTexts::Line(calls); }
QString PricedForSpokenText(const ImportedCalls* calls) { return PricedForTexts::Spoken(calls); }

}  // namespace compare
