// SPDX-License-Identifier: MIT
#include "compare/model/sim_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "calls/months.h"
#include "compare/model/long_texts.h"

namespace compare {

class SimTexts {
  Q_DECLARE_TR_FUNCTIONS(SimTexts)

 public:
  static QString Use(const calls::SimUse& use) {
    const QString sim = SimText(use.sim);
    // The cast picks one overload of QLocale::toString whatever integer type the count has.
    const QString calls = QLocale().toString(static_cast<qulonglong>(use.calls));
    const QString first = QString::fromStdString(calls::MonthText(use.first));
    // Calls within one month show that month once, as in “SIM 1 — calls: 12, 2026-02”, not as a
    // range from it to itself.
    if (use.first == use.last) return tr("SIM %1 — calls: %2, %3").arg(sim, calls, first);
    return tr("SIM %1 — calls: %2, %3 – %4").arg(sim, calls, first, QString::fromStdString(calls::MonthText(use.last)));
  }
};

namespace {

// Judged by Unicode category, not by a list of characters. Ordinary and no-break spaces belong to
// Separator_Space and are shown as they are.
bool Shown(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
  }
}

}  // namespace

QString SimText(const std::string& sim) {
  QString text;
  // Taken as whole code points, so that a character beyond U+FFFF is judged once and not as two
  // surrogates.
  for (const char32_t c : QString::fromStdString(sim).toUcs4()) {
    if (Shown(c)) {
      text += QString::fromUcs4(&c, 1);
    } else {
      const QString hex = QString::number(static_cast<unsigned>(c), 16).toUpper();
      text += c <= 0xFF ? QStringLiteral("\\x") + hex.rightJustified(2, u'0')
                        : QStringLiteral("\\u") + hex.rightJustified(4, u'0');
    }
  }
  // Cut after escaping, so the limit counts what is displayed: one escape character takes four
  // places.
  return CutText(text, kMostSimChars);
}

QString SimUseText(const calls::SimUse& use) { return SimTexts::Use(use); }

}  // namespace compare
