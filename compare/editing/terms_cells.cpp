// SPDX-License-Identifier: MIT
#include "compare/editing/terms_cells.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <memory>

namespace compare {
namespace {

// The context of the cells' words (compare/model/plan_terms_texts.cpp).
constexpr const char* kContext = "PlanTermsTexts";

// A cell's word or pattern in every language it may come in: as written,
// as the window says it and in Russian.
QStringList Forms(const char* source) {
  // Loaded on the first call and kept for the rest of the run. When the resource does not load,
  // the pointer stays null and words are matched only as written and as the window says them.
  static const std::unique_ptr<QTranslator> kRussian = [] {
    auto russian = std::make_unique<QTranslator>();
    if (!russian->load(QStringLiteral(":/i18n/zolvex-compare_ru.qm"))) russian.reset();
    return russian;
  }();
  QStringList forms{QString::fromUtf8(source), QCoreApplication::translate(kContext, source)};
  if (kRussian) forms << kRussian->translate(kContext, source);
  // A translator answers with a null string for a text it does not have. Left in the list, that
  // empty form would make IsWord accept an empty word and Match accept an empty text.
  forms.removeAll(QString());
  forms.removeDuplicates();
  return forms;
}

bool IsWord(const QString& text, const char* source) {
  const QStringList forms = Forms(source);
  return std::any_of(forms.begin(), forms.end(),
                     [&text](const QString& form) { return text.compare(form, Qt::CaseInsensitive) == 0; });
}

// `text` matched against a pattern with %1 and %2, in any of its forms:
// the texts that stand for them.
std::optional<std::array<QString, 2>> Match(const QString& text, const char* pattern) {
  for (const QString& form : Forms(pattern)) {
    QString expression = QRegularExpression::escape(form);
    expression.replace(QStringLiteral("\\%1"), QStringLiteral("(.*?)"));
    expression.replace(QStringLiteral("\\%2"), QStringLiteral("(.*?)"));
    expression.replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
    // The anchors make the lazy groups stretch over the whole text; without them the last group
    // would match nothing and still succeed.
    const QRegularExpression regex(QStringLiteral("^") + expression + QStringLiteral("$"),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = regex.match(text);
    // Groups are numbered by position, so a form has to keep %1 before %2. A pattern without one
    // of them would give an empty text in its place.
    if (match.hasMatch()) return std::array{match.captured(1).trimmed(), match.captured(2).trimmed()};
  }
  return std::nullopt;
}

plans::Figure Figure(const QString& text) { return {text.toStdString(), {}}; }

// FIRST/NEXT, or the steps a word names.
bool ReadSteps(const QString& steps, plans::Billing& billing) {
  static const struct {
    const char* word;
    const char* first;
    const char* next;
  } kPresets[] = {
      {QT_TRANSLATE_NOOP("PlanTermsTexts", "per minute"), "60", "60"},
      {QT_TRANSLATE_NOOP("PlanTermsTexts", "per second"), "1", "1"},
      {QT_TRANSLATE_NOOP("PlanTermsTexts", "from the 61st second"), "60", "1"},
  };
  // The words are tried before the slash, and `billing` is written only once the steps are known
  // to read, so a refusal leaves it as it was.
  for (const auto& preset : kPresets) {
    if (IsWord(steps, preset.word)) {
      billing.first = {preset.first, {}};
      billing.next = {preset.next, {}};
      return true;
    }
  }
  // "60/6" gives first "60" and next "6"; "60" and "60/6/1" are refused. Whether the parts are
  // numbers is not asked here.
  const QStringList parts = steps.split(u'/');
  if (parts.size() != 2) return false;
  billing.first = Figure(parts[0].trimmed());
  billing.next = Figure(parts[1].trimmed());
  return true;
}

// A direction's word, or -1.
int Direction(const QString& word) {
  static const std::array<const char*, calc::kCallDirections> kDirections = {
      QT_TRANSLATE_NOOP("PlanTermsTexts", "out own"),      QT_TRANSLATE_NOOP("PlanTermsTexts", "out other"),
      QT_TRANSLATE_NOOP("PlanTermsTexts", "out landline"), QT_TRANSLATE_NOOP("PlanTermsTexts", "in own"),
      QT_TRANSLATE_NOOP("PlanTermsTexts", "in other"),     QT_TRANSLATE_NOOP("PlanTermsTexts", "in landline"),
  };
  for (std::size_t d = 0; d < kDirections.size(); ++d) {
    // The position in the list is the index into Package::covers, so the order of the words must
    // stay that of the directions there.
    if (IsWord(word, kDirections[d])) return static_cast<int>(d);
  }
  return -1;
}

std::optional<plans::Package> ReadPackage(QString text) {
  plans::Package package;
  // The carry-over is cut off before the pattern is matched, or %2 would take it for part of the
  // directions. "600 min: out own; carry-over" goes on as "600 min: out own". Any other word after
  // the last semicolon refuses the package.
  const qsizetype semicolon = text.lastIndexOf(u';');
  if (semicolon >= 0) {
    if (!IsWord(text.mid(semicolon + 1).trimmed(), QT_TRANSLATE_NOOP("PlanTermsTexts", "carry-over"))) return {};
    package.carryOver = true;
    text = text.left(semicolon).trimmed();
  }
  const auto parts = Match(text, QT_TRANSLATE_NOOP("PlanTermsTexts", "%1 min: %2"));
  if (!parts) return {};
  package.minutes = Figure((*parts)[0]);
  // Returned before the split, since splitting an empty text gives one empty word, which is no
  // direction and would refuse a package that names none.
  if ((*parts)[1].isEmpty()) return package;
  for (const QString& word : (*parts)[1].split(u',')) {
    const int direction = Direction(word.trimmed());
    // A direction named twice refuses the package, as an unknown one does: "100 min: out own, out
    // own" does not read.
    if (direction < 0 || package.covers[static_cast<std::size_t>(direction)]) return {};
    package.covers[static_cast<std::size_t>(direction)] = true;
  }
  return package;
}

// The fee period before the first semicolon of `text`.
std::optional<plans::FeePeriod> FeePeriod(const QString& text) {
  const qsizetype semicolon = text.indexOf(u';');
  if (semicolon < 0) return std::nullopt;
  const QString period = text.left(semicolon).trimmed();
  if (IsWord(period, QT_TRANSLATE_NOOP("PlanTermsTexts", "per day"))) return plans::FeePeriod::kDay;
  if (IsWord(period, QT_TRANSLATE_NOOP("PlanTermsTexts", "per month"))) return plans::FeePeriod::kMonth;
  return std::nullopt;
}

// Begins with a fee period and a semicolon: meant for a billing, whether
// the rest of it reads or not.
bool StartsWithFeePeriod(const QString& cell) { return FeePeriod(cell.simplified()).has_value(); }

// The same terms, the places in a file left out.
bool SameTexts(const plans::Billing& a, const plans::Billing& b) {
  return a.first.text == b.first.text && a.next.text == b.next.text && a.freeUnder.text == b.freeUnder.text;
}

bool SameTexts(const std::vector<plans::Package>& a, const std::vector<plans::Package>& b) {
  // With both ends given, lists of different lengths are unequal. Order counts too, so the same
  // packages in another order are a change.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const plans::Package& x, const plans::Package& y) {
    return x.minutes.text == y.minutes.text && x.covers == y.covers && x.carryOver == y.carryOver;
  });
}

}  // namespace

std::optional<BillingCell> ReadBillingCell(const QString& cell) {
  // Runs of blanks and line breaks become one space and the ends are trimmed. IsWord forgives only
  // case, so words of several parts, such as "per month", depend on this.
  const QString text = cell.simplified();
  const std::optional<plans::FeePeriod> period = FeePeriod(text);
  if (!period) return std::nullopt;
  BillingCell read;
  read.feePeriod = *period;
  QString steps = text.mid(text.indexOf(u';') + 1).trimmed();
  // "60/6, free under 3 s" leaves "60/6" as the steps and "3" as freeUnder. Without that ending
  // the steps stay whole and freeUnder keeps its default.
  if (const auto free = Match(steps, QT_TRANSLATE_NOOP("PlanTermsTexts", "%1, free under %2 s"))) {
    steps = (*free)[0];
    read.billing.freeUnder = Figure((*free)[1]);
  }
  if (!ReadSteps(steps, read.billing)) return std::nullopt;
  return read;
}

std::optional<std::vector<plans::Package>> ReadPackagesCell(const QString& cell) {
  const QString text = cell.simplified();
  std::vector<plans::Package> packages;
  // An empty cell would split into one empty part, which ReadPackage refuses, so it is answered
  // here as a list without packages.
  if (text.isEmpty()) return packages;
  for (const QString& part : text.split(QStringLiteral(" + "))) {
    std::optional<plans::Package> package = ReadPackage(part.trimmed());
    // One part that does not read refuses the whole cell, so that no package is dropped unnoticed.
    if (!package) return std::nullopt;
    packages.push_back(std::move(*package));
  }
  return packages;
}

bool PasteBillingCell(PlanRow& plan, const QString& cell) {
  // Checked before anything is written, which is what keeps the plan unchanged on false.
  if (!cell.trimmed().isEmpty() && !StartsWithFeePeriod(cell)) return false;
  plan.pastedBilling.clear();
  if (cell.trimmed().isEmpty()) {
    // A plan already on the fixed formula keeps its perSecond and perSecondWord; only an earlier
    // pasted text is cleared.
    if (!plan.billed()) return true;
    plan.billing.reset();
    plan.feePeriod = plans::FeePeriod::kMonth;
    plan.packages.clear();
    return true;
  }
  std::optional<BillingCell> read = ReadBillingCell(cell);
  if (!read) {
    // The cell is kept as it came, not simplified, and the plan's own billing, fee period and
    // packages stay as they were.
    plan.pastedBilling = cell.toStdString();
    return true;
  }
  plan.perSecond = false;
  plan.perSecondWord.clear();
  plan.feePeriod = read->feePeriod;
  // The figures just read hold no place in a file, so equal terms are not assigned over those the
  // plan has.
  if (!plan.billing || !SameTexts(*plan.billing, read->billing)) plan.billing = std::move(read->billing);
  return true;
}

void PastePackagesCell(PlanRow& plan, const QString& cell) {
  plan.pastedPackages.clear();
  std::optional<std::vector<plans::Package>> read = ReadPackagesCell(cell);
  // billed() is asked of the plan as PasteBillingCell left it, so the billing cell has to be
  // pasted first. An empty packages cell passes for either kind of plan.
  if (!read || (!plan.billed() && !read->empty())) {
    plan.pastedPackages = cell.toStdString();
    return;
  }
  if (!SameTexts(plan.packages, *read)) plan.packages = std::move(*read);
}

}  // namespace compare
