#include "compare/widgets/usage_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "compare/editing/document_editor.h"
#include "compare/model/problem_texts.h"
#include "compare/widgets/figure_edit.h"

namespace compare {

using compare::UsageField;

namespace {

// What a field is called on the screen and to a screen reader.
struct FieldTitle {
  UsageField field;
  const char* label;
  const char* accessibleName;
};

// The plain fields, top to bottom.
constexpr FieldTitle kPlainFields[] = {
    {UsageField::Minutes, QT_TRANSLATE_NOOP("compare::UsagePanel", "&Minutes per month:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Minutes per month")},
    {UsageField::ShortShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "Calls under a minute, % of &time:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of talk time in calls under a minute, per cent")},
    {UsageField::ShortSeconds, QT_TRANSLATE_NOOP("compare::UsagePanel", "Their average &length, s:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Average length of a call under a minute, seconds")},
    {UsageField::Rate, QT_TRANSLATE_NOOP("compare::UsagePanel", "&Rate, roubles per $:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Exchange rate, roubles per conventional unit")},
};

// The shares, in two rows of three as the plans table orders the prices.
constexpr FieldTitle kShareFields[] = {
    {UsageField::OutOwnShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "To own:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to mobiles of one's own company, per cent")},
    {UsageField::OutOtherShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "To other:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to other mobiles, per cent")},
    {UsageField::OutLandlineShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "To landline:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to landlines, per cent")},
    {UsageField::InOwnShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "From own:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from mobiles of one's own company, per cent")},
    {UsageField::InOtherShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "From other:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from other mobiles, per cent")},
    {UsageField::InLandlineShare, QT_TRANSLATE_NOOP("compare::UsagePanel", "From landline:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from landlines, per cent")},
};

constexpr int kSharesPerRow = 3;
constexpr int kFieldWidthChars = 9;

}  // namespace

UsagePanel::UsagePanel(DocumentEditor* editor, QWidget* parent)
    : QGroupBox(tr("Usage"), parent), editor_(editor), sharesTotal_(new QLabel(this)) {
  const auto makeField = [this](const FieldTitle& title, QGridLayout* grid, int row, int column) {
    auto* edit = new FigureEdit(this);
    edit->setObjectName(QStringLiteral("usageField%1").arg(static_cast<int>(title.field)));
    edit->setAccessibleName(tr(title.accessibleName));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kFieldWidthChars);
    auto* label = new QLabel(tr(title.label), this);
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    fields_[static_cast<std::size_t>(title.field)] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, field = title.field](const QString& text) { editor_->setUsageText(field, text); });
  };

  auto* plain = new QGridLayout;
  int row = 0;
  for (const FieldTitle& title : kPlainFields) makeField(title, plain, row++, 0);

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
  for (const FieldTitle& title : kPlainFields) chain(field(title.field));
  for (const FieldTitle& title : kShareFields) chain(field(title.field));

  connect(editor_, &DocumentEditor::usageTextChanged, this, &UsagePanel::showUsageText);
  connect(editor_, &DocumentEditor::comparisonChanged, this, &UsagePanel::showCheck);
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) showUsageText(static_cast<UsageField>(i));
  showCheck();
}

QWidget* UsagePanel::lastField() const { return field(std::end(kShareFields)[-1].field); }

void UsagePanel::showUsageText(UsageField field) {
  this->field(field)->showText(QString::fromStdString(editor_->document().Usage(field)));
}

void UsagePanel::showCheck() {
  const compare::DocumentCheck& check = editor_->check();
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) {
    fields_[i]->setProblem(ProblemTexts::CellProblem(check.usage[i], fields_[i]->text()));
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

}  // namespace compare
