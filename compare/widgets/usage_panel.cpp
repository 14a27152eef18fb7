// SPDX-License-Identifier: MIT
#include "compare/widgets/usage_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "compare/document/figure_places.h"
#include "compare/editing/document_editor.h"
#include "compare/model/figure_titles.h"
#include "compare/model/problem_texts.h"
#include "compare/widgets/figure_edit.h"

namespace compare {

using compare::UsageField;

namespace {

// The usage figures on the panel: the plain fields top to bottom, or the
// shares, in two rows of three as the plans table orders the prices.
std::vector<const plans::FigureInfo*> FiguresOnPanel(bool shares) {
  std::vector<const plans::FigureInfo*> figures;
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    // Comparing the two truths picks one half: true keeps the figures of the shares section, false
    // all the others.
    if ((info->section == plans::Section::kShares) == shares) figures.push_back(info);
  }
  std::sort(figures.begin(), figures.end(),
            [](const plans::FigureInfo* a, const plans::FigureInfo* b) { return a->windowPlace < b->windowPlace; });
  return figures;
}

// One number serves as the place on the panel, the UsageField and the index into fields_, so
// changing a figure's windowPlace changes which field of the document it edits.
UsageField FieldOf(const plans::FigureInfo* figure) { return static_cast<UsageField>(figure->windowPlace); }

constexpr int kSharesPerRow = 3;
constexpr int kFieldWidthChars = 9;

}  // namespace

// Builds the fields from the figure table and ties them to the editor both ways: typing goes out
// through setUsageText, and the document's texts and check come back through showUsageText and
// showCheck.
UsagePanel::UsagePanel(DocumentEditor* editor, QWidget* parent)
    : QGroupBox(tr("Usage"), parent), editor_(editor), sharesTotal_(new QLabel(this)) {
  auto* plain = new QGridLayout;
  plain->setColumnStretch(0, 1);
  auto* shares = new QGridLayout;
  // `shares` is captured only to tell which grid is being filled. Each figure takes two columns,
  // the label's and the field's.
  const auto makeField = [this, shares](const plans::FigureInfo* figure, QGridLayout* grid, int row, int column) {
    const UsageField field = FieldOf(figure);
    const FigureTitle& title = TitleOf(*figure);
    auto* edit = new FigureEdit(this);
    edit->setObjectName(QStringLiteral("usageField%1").arg(static_cast<int>(field)));
    edit->setAccessibleName(tr(title.description));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kFieldWidthChars);
    auto* label = new QLabel(tr(title.title), this);
    label->setBuddy(edit);
    // On a narrow screen a long label takes two lines rather than widen
    // the window past it; the shares' labels are short.
    label->setWordWrap(grid != shares);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    // Each UsageField must get its entry here: showUsageText and showCheck use the pointers
    // without testing them.
    fields_[static_cast<std::size_t>(field)] = edit;
    // textEdited, unlike textChanged, is not sent when code sets the text, which keeps a text
    // shown from the document from going back as an edit.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { editor_->setUsageText(field, text); });
  };

  const std::vector<const plans::FigureInfo*> plainFigures = FiguresOnPanel(false);
  const std::vector<const plans::FigureInfo*> shareFigures = FiguresOnPanel(true);
  int row = 0;
  for (const plans::FigureInfo* figure : plainFigures) makeField(figure, plain, row++, 0);

  shares->addWidget(new QLabel(tr("Share of talk time, %"), this), 0, 0, 1, 2 * kSharesPerRow);
  for (int i = 0; i < static_cast<int>(shareFigures.size()); ++i) {
    // Row 0 holds the heading. The share at i = 4 has its label in row 2, column 2, and its field
    // in column 3.
    makeField(shareFigures[static_cast<std::size_t>(i)], shares, 1 + i / kSharesPerRow, 2 * (i % kSharesPerRow));
  }
  sharesTotal_->setObjectName(QStringLiteral("sharesTotal"));
  sharesTotal_->setWordWrap(true);
  // Row 3 is free as long as there are at most six shares, which fill rows 1 and 2; more would
  // need the total moved down.
  shares->addWidget(sharesTotal_, 3, 0, 1, 2 * kSharesPerRow);
  // The empty row below takes up spare height, so the shares stay together at the top.
  shares->setRowStretch(4, 1);

  auto* layout = new QHBoxLayout(this);
  // Room for the wrapped labels to stand on one line where the window is wide.
  layout->addLayout(plain, 1);
  layout->addSpacing(fontMetrics().averageCharWidth() * 3);
  layout->addLayout(shares, 1);

  // Tab order as the screen reads: the plain fields down, then the shares
  // row by row.
  QWidget* previous = nullptr;
  // The first field has none before it and is only remembered; each later one is linked to its
  // predecessor.
  const auto chain = [&previous](QWidget* next) {
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  for (const plans::FigureInfo* figure : plainFigures) chain(field(FieldOf(figure)));
  for (const plans::FigureInfo* figure : shareFigures) chain(field(FieldOf(figure)));

  connect(editor_, &DocumentEditor::usageTextChanged, this, &UsagePanel::showUsageText);
  connect(editor_, &DocumentEditor::comparisonChanged, this, &UsagePanel::showCheck);
  // The signals tell only of changes, so the panel is filled once here. The texts go first,
  // because showCheck reads them back from the fields.
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) showUsageText(static_cast<UsageField>(i));
  showCheck();
}

// The last share in panel order, where the chain of tabs above ends; back() needs at least one
// share figure.
QWidget* UsagePanel::lastField() const { return field(FieldOf(FiguresOnPanel(true).back())); }

void UsagePanel::showUsageText(UsageField field) {
  // The parameter hides the method of the same name, hence `this->`.
  this->field(field)->showText(QString::fromStdString(editor_->document().Usage(field)));
}

void UsagePanel::showCheck() {
  const compare::DocumentCheck& check = editor_->check();
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) {
    const plans::FigureInfo& figure = FigureOfField(static_cast<UsageField>(i));
    // Goes to every field, with or without a problem, so that a mark left from an earlier check is
    // replaced.
    fields_[i]->setProblem(ProblemTexts::CellProblem(check.usage[i], fields_[i]->text(), &figure));
  }
  QString total;
  // Without a total there is nothing to compare with 100, so a dash stands in for the number.
  if (!check.sharesTotal) {
    total = tr("Sum of shares: —. Every share must be a number.");
  } else {
    const QString sum = QString::fromStdString(calc::MoneyToText(*check.sharesTotal));
    // The total is in units of kMoneyOne, so 100 % is 100 * kMoneyOne and the comparison is exact:
    // shares of 60 and 30 with the rest at 0 make 90 and get the second text.
    total = *check.sharesTotal == 100 * calc::kMoneyOne
                ? tr("Sum of shares: %1 %").arg(sum)
                : tr("Sum of shares: %1 %. It must be 100: no plan is ranked until it is.").arg(sum);
  }
  sharesTotal_->setText(total);
}

}  // namespace compare
