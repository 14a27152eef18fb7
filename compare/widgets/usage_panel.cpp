#include "compare/widgets/usage_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "compare/model/comparison_model.h"
#include "compare/model/problem_texts.h"
#include "compare/widgets/figure_edit.h"

using compare::TUsageField;

namespace {

// What a field is called on the screen and to a screen reader.
struct TFieldTitle {
  TUsageField field;
  const char* label;
  const char* accessibleName;
};

// The plain fields, top to bottom.
constexpr TFieldTitle kPlainFields[] = {
    {TUsageField::Minutes, QT_TRANSLATE_NOOP("TUsagePanel", "&Minutes per month:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Minutes per month")},
    {TUsageField::ShortShare, QT_TRANSLATE_NOOP("TUsagePanel", "Calls under a minute, % of &time:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of talk time in calls under a minute, per cent")},
    {TUsageField::ShortSeconds, QT_TRANSLATE_NOOP("TUsagePanel", "Their average &length, s:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Average length of a call under a minute, seconds")},
    {TUsageField::Rate, QT_TRANSLATE_NOOP("TUsagePanel", "&Rate, roubles per $:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Exchange rate, roubles per conventional unit")},
};

// The shares, in two rows of three as the plans table orders the prices.
constexpr TFieldTitle kShareFields[] = {
    {TUsageField::OutOwnShare, QT_TRANSLATE_NOOP("TUsagePanel", "To own:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls to mobiles of one's own company, per cent")},
    {TUsageField::OutOtherShare, QT_TRANSLATE_NOOP("TUsagePanel", "To other:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls to other mobiles, per cent")},
    {TUsageField::OutLandlineShare, QT_TRANSLATE_NOOP("TUsagePanel", "To landline:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls to landlines, per cent")},
    {TUsageField::InOwnShare, QT_TRANSLATE_NOOP("TUsagePanel", "From own:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls from mobiles of one's own company, per cent")},
    {TUsageField::InOtherShare, QT_TRANSLATE_NOOP("TUsagePanel", "From other:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls from other mobiles, per cent")},
    {TUsageField::InLandlineShare, QT_TRANSLATE_NOOP("TUsagePanel", "From landline:"),
     QT_TRANSLATE_NOOP("TUsagePanel", "Share of calls from landlines, per cent")},
};

constexpr int kSharesPerRow = 3;
constexpr int kFieldWidthChars = 9;

}  // namespace

TUsagePanel::TUsagePanel(TComparisonModel* model, QWidget* parent)
    : QGroupBox(tr("Usage"), parent), model_(model), sharesTotal_(new QLabel(this)) {
  const auto makeField = [this](const TFieldTitle& title, QGridLayout* grid, int row, int column) {
    auto* edit = new TFigureEdit(this);
    edit->setObjectName(QStringLiteral("usageField%1").arg(static_cast<int>(title.field)));
    edit->setAccessibleName(tr(title.accessibleName));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kFieldWidthChars);
    auto* label = new QLabel(tr(title.label), this);
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    fields_[static_cast<std::size_t>(title.field)] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, field = title.field](const QString& text) { model_->setUsageText(field, text); });
  };

  auto* plain = new QGridLayout;
  int row = 0;
  for (const TFieldTitle& title : kPlainFields) makeField(title, plain, row++, 0);

  auto* shares = new QGridLayout;
  shares->addWidget(new QLabel(tr("Share of talk time, %"), this), 0, 0, 1, 2 * kSharesPerRow);
  for (int i = 0; i < static_cast<int>(std::size(kShareFields)); ++i) {
    makeField(kShareFields[i], shares, 1 + i / kSharesPerRow, 2 * (i % kSharesPerRow));
  }
  sharesTotal_->setObjectName(QStringLiteral("sharesTotal"));
  sharesTotal_->setWordWrap(true);
  shares->addWidget(sharesTotal_, 3, 0, 1, 2 * kSharesPerRow);
  shares->setRowStretch(4, 1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(plain);
  layout->addSpacing(fontMetrics().averageCharWidth() * 3);
  layout->addLayout(shares, 1);

  // Tab order as the screen reads: the plain fields down, then the shares
  // row by row.
  QWidget* previous = nullptr;
  const auto chain = [&previous](QWidget* next) {
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  for (const TFieldTitle& title : kPlainFields) chain(field(title.field));
  for (const TFieldTitle& title : kShareFields) chain(field(title.field));

  connect(model_, &TComparisonModel::usageTextChanged, this, &TUsagePanel::showUsageText);
  connect(model_, &TComparisonModel::comparisonChanged, this, &TUsagePanel::showCheck);
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) showUsageText(static_cast<TUsageField>(i));
  showCheck();
}

QWidget* TUsagePanel::lastField() const { return field(std::end(kShareFields)[-1].field); }

void TUsagePanel::showUsageText(TUsageField field) {
  this->field(field)->showText(QString::fromStdString(model_->document().Usage(field)));
}

void TUsagePanel::showCheck() {
  const compare::TDocumentCheck& check = model_->check();
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) {
    fields_[i]->setProblem(TProblemTexts::CellProblem(check.usage[i], fields_[i]->text()));
  }
  QString total;
  if (!check.sharesTotal) {
    total = tr("Sum of shares: —. Every share must be a number.");
  } else {
    const QString sum = QString::fromStdString(calc::MoneyToText(*check.sharesTotal));
    total = *check.sharesTotal == 100 * calc::kMoneyOne
                ? tr("Sum of shares: %1 %").arg(sum)
                : tr("Sum of shares: %1 %. It must be 100: no plan is ranked until it is.").arg(sum);
  }
  sharesTotal_->setText(total);
}
