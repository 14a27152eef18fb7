// SPDX-License-Identifier: MIT
#include "compare/widgets/plan_terms_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "compare/editing/document_editor.h"
#include "compare/editing/plan_kind.h"
#include "compare/model/long_texts.h"
#include "compare/model/plan_terms_texts.h"
#include "compare/model/problem_texts.h"
#include "compare/model/tick_texts.h"
#include "compare/widgets/figure_edit.h"
#include "plans/figures.h"

namespace compare {
namespace {

// Measured in zeros of the field's own font. It caps the width of a field, not the length of what
// can be typed into it.
constexpr int kFieldMostChars = 14;
// The list grows no higher than this many rows; further packages are reached by scrolling.
constexpr int kPackageRows = 4;
constexpr int kListChars = 16;
// A plan's name above the controls, and a package's text in the list, are
// cut: the panel never widens for them.
constexpr int kMostNameChars = 30;
constexpr int kMostPackageChars = 60;

// The fields whose typing merges into one undo step; kMinutes + n for the
// minutes of package n.
enum class TypedField { kFirst, kNext, kFreeUnder, kMinutes };

// The direction boxes, in [usage.shares] order: a digit each for a
// mnemonic, since the window's letters are taken.
constexpr std::array<const char*, calc::kCallDirections> kDirectionBoxes = {
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&1 To own"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&2 To other"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&3 To landline"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&4 From own"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&5 From other"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "&6 From landline"),
};
// What a screen reader is given for each box, in place of its short label. The index is shared
// with kDirectionBoxes, covers_ and plans::Package::covers, so a change of order in one of them
// must be made in all, or a box would be announced as another direction.
constexpr std::array<const char*, calc::kCallDirections> kDirectionNames = {
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls to mobiles of one's own company"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls to other mobiles"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls to landlines"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls from mobiles of one's own company"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls from other mobiles"),
    QT_TRANSLATE_NOOP("compare::PlanTermsPanel", "The package covers calls from landlines"),
};

// Looks up what is known of a figure, for the text of its problem. The section and key must name
// an entry of plans::kBilledFigures, since the search result is dereferenced as it is. The
// reference points into that table, not to a copy.
const plans::BilledFigureInfo& BilledFigure(plans::Section section, std::string_view key) {
  return *std::find_if(plans::kBilledFigures.begin(), plans::kBilledFigures.end(),
                       [&](const plans::BilledFigureInfo& info) { return info.section == section && info.key == key; });
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

FigureEdit* MakeField(QWidget* parent, const QString& name, const QString& accessibleName) {
  auto* field = new FigureEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(accessibleName);
  field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kFieldMostChars);
  return field;
}

QComboBox* MakeChoice(QWidget* parent, const QString& name, const QString& accessibleName, const QStringList& items) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(name);
  choice->setAccessibleName(accessibleName);
  choice->addItems(items);
  return choice;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // In a dialog, Qt makes push buttons auto-default, and Enter typed in a field could then press
  // one of them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Builds all controls first, then lays them out, connects them and fills them. The connections and
// the showPlan() at the end come last because the slots touch nearly every control. Both editor
// and rows are read again at each later signal, so they must outlive the panel's use of them.
PlanTermsPanel::PlanTermsPanel(DocumentEditor* editor, QItemSelectionModel* rows, QWidget* parent)
    : QScrollArea(parent), editor_(editor), rows_(rows) {
  setObjectName(QStringLiteral("planTermsPanel"));
  setAccessibleName(tr("Plan terms"));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  auto* box = new QGroupBox(tr("Plan terms"), this);

  planName_ = new QLabel(box);
  planName_->setObjectName(QStringLiteral("termsPlanName"));
  planName_->setWordWrap(true);
  // With its width hint ignored, a long name wraps inside the column and does not push it wider.
  planName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Index 0 is the fixed formula and 1 is billed: setKind() and showPlan() both rely on these
  // numbers.
  kind_ = MakeChoice(box, QStringLiteral("planKind"), tr("Kind of plan"), {tr("Fixed formula"), tr("Billed")});
  fixedFormula_ = new QLabel(tr("A plan on the fixed formula: the per-second box and its prices decide its cost. "
                                "A billed plan has billing steps, free calls and packages."),
                             box);
  fixedFormula_->setObjectName(QStringLiteral("fixedFormulaNote"));
  fixedFormula_->setWordWrap(true);

  // The items stand in the order of plans::FeePeriod: showPlan() casts the value to an index and
  // setFeePeriod() casts it back.
  feePeriod_ = MakeChoice(box, QStringLiteral("feePeriod"), tr("The fee is paid per"), {tr("month"), tr("day")});
  // In the order of BillingPreset, for the same reason: the index is cast to and from it in
  // setPreset() and showPlan().
  billing_ = MakeChoice(box, QStringLiteral("billingPreset"), tr("Billing"),
                        {tr("per minute"), tr("per second"), tr("from the 61st second"), tr("own steps")});
  first_ = MakeField(box, QStringLiteral("billingFirst"),
                     tr("First step: a call up to this many seconds is billed as this many"));
  next_ = MakeField(box, QStringLiteral("billingNext"),
                    tr("Next steps: the rest is billed in blocks of this many seconds"));
  freeUnder_ = MakeField(box, QStringLiteral("billingFreeUnder"), tr("Calls shorter than this many seconds are free"));

  packageTerms_ = new QWidget(box);
  packages_ = new QListWidget(packageTerms_);
  packages_->setObjectName(QStringLiteral("packageList"));
  packages_->setAccessibleName(tr("Packages, drawn in this order"));
  // Rows of text with two pixels to spare each, plus the frame at top and bottom. A font 16 high
  // and a frame of 1 give (16 + 2) * 4 + 2 = 74 pixels.
  packages_->setMaximumHeight((fontMetrics().height() + 2) * kPackageRows + packages_->frameWidth() * 2);
  // As narrow as a package's minutes and first direction: each whole in
  // its tooltip and in the controls below.
  packages_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The ignored width policy leaves the layout no minimum of its own, so without this one the list
  // could be squeezed to nothing.
  packages_->setMinimumWidth(fontMetrics().averageCharWidth() * kListChars);
  packages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  add_ = MakeButton(packageTerms_, QStringLiteral("addPackage"), tr("&Add"));
  remove_ = MakeButton(packageTerms_, QStringLiteral("removePackage"), tr("Rem&ove"));
  up_ = MakeButton(packageTerms_, QStringLiteral("packageUp"), tr("U&p"));
  down_ = MakeButton(packageTerms_, QStringLiteral("packageDown"), tr("Do&wn"));
  add_->setAccessibleName(tr("Add a package"));
  remove_->setAccessibleName(tr("Remove the package"));
  up_->setAccessibleName(tr("Move the package up"));
  down_->setAccessibleName(tr("Move the package down"));

  packageEditor_ = new QWidget(packageTerms_);
  minutes_ = MakeField(packageEditor_, QStringLiteral("packageMinutes"), tr("Minutes the package includes a month"));
  // The labels were only marked for translation in the table; tr() looks them up here, once the
  // translators can be in place. Object names count from 0 while the mnemonics count from 1, so
  // packageCovers0 is the box labelled with 1.
  for (std::size_t d = 0; d < covers_.size(); ++d) {
    covers_[d] = new QCheckBox(tr(kDirectionBoxes[d]), packageEditor_);
    covers_[d]->setObjectName(QStringLiteral("packageCovers%1").arg(d));
  }
  coversProblem_ = new QLabel(packageEditor_);
  coversProblem_->setObjectName(QStringLiteral("packageCoversProblem"));
  coversProblem_->setWordWrap(true);
  coversProblem_->hide();
  carryOver_ = new QCheckBox(tr("&Carry over unused minutes"), packageEditor_);
  carryOver_->setObjectName(QStringLiteral("packageCarryOver"));

  // Two columns, low enough to stand beside the chart: the plan and its
  // billing on the left, its packages on the right.
  auto* buttons = new QGridLayout;
  buttons->addWidget(add_, 0, 0);
  buttons->addWidget(remove_, 0, 1);
  buttons->addWidget(up_, 1, 0);
  buttons->addWidget(down_, 1, 1);
  // The empty third row takes the spare height, which keeps the four buttons together at the top
  // beside the list.
  buttons->setRowStretch(2, 1);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(packages_, 1);
  listRow->addLayout(buttons);
  auto* coversGrid = new QGridLayout;
  for (std::size_t d = 0; d < covers_.size(); ++d) {
    // Fills the grid column by column: outgoing calls on the left, incoming on the right.
    // Direction 4, "From other", lands in row 4 % 3 = 1 and column 4 / 3 = 1, next to "To other".
    coversGrid->addWidget(covers_[d], static_cast<int>(d % 3), static_cast<int>(d / 3));
  }
  auto* packageForm = new QFormLayout(packageEditor_);
  packageForm->setContentsMargins(0, 0, 0, 0);
  packageForm->addRow(tr("Si&ze, minutes:"), minutes_);
  packageForm->addRow(new QLabel(tr("Covers calls:"), packageEditor_));
  packageForm->addRow(coversGrid);
  packageForm->addRow(coversProblem_);
  packageForm->addRow(carryOver_);
  auto* packagesLabel = new QLabel(tr("Packa&ges:"), packageTerms_);
  // The label's mnemonic moves the focus to its buddy, as the list has no text of its own to carry
  // one.
  packagesLabel->setBuddy(packages_);
  auto* packagesColumn = new QVBoxLayout(packageTerms_);
  packagesColumn->setContentsMargins(0, 0, 0, 0);
  packagesColumn->addWidget(packagesLabel);
  packagesColumn->addLayout(listRow);
  packagesColumn->addWidget(packageEditor_);
  packagesColumn->addStretch(1);

  // Kept as a member because showPlan() hides and shows whole rows of it, labels included.
  planForm_ = new QFormLayout;
  planForm_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  planForm_->addRow(planName_);
  planForm_->addRow(tr("&Kind:"), kind_);
  planForm_->addRow(fixedFormula_);
  planForm_->addRow(tr("Fee per&iod:"), feePeriod_);
  planForm_->addRow(tr("&Billing:"), billing_);
  planForm_->addRow(tr("First &step, s:"), first_);
  planForm_->addRow(tr("&Next steps, s:"), next_);
  planForm_->addRow(tr("Free un&der, s:"), freeUnder_);
  auto* columns = new QHBoxLayout(box);
  columns->addLayout(planForm_, 1);
  columns->addSpacing(fontMetrics().averageCharWidth() * 2);
  columns->addWidget(packageTerms_, 1);
  setWidget(box);
  // As wide as the billed plan's controls, whichever plan is shown; where
  // the chart leaves less room, the panel scrolls.
  box->setMinimumWidth(box->minimumSizeHint().width());

  const std::vector<QWidget*> order = tabOrder();
  // setTabOrder() links just two widgets, so the chain is made pair by pair, each from the one
  // before it.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // The signals activated, textEdited and clicked come from the user's actions and not from
  // setCurrentIndex(), setText() or setChecked(). That lets showPlan() fill the controls without
  // each of them editing the document in turn. With valueChanged-like signals, showing a plan
  // would write it back.
  connect(kind_, &QComboBox::activated, this, &PlanTermsPanel::setKind);
  connect(feePeriod_, &QComboBox::activated, this, &PlanTermsPanel::setFeePeriod);
  connect(billing_, &QComboBox::activated, this, &PlanTermsPanel::setPreset);
  connect(first_, &QLineEdit::textEdited, this, [this](const QString& text) { setStep(&plans::Billing::first, text); });
  connect(next_, &QLineEdit::textEdited, this, [this](const QString& text) { setStep(&plans::Billing::next, text); });
  connect(freeUnder_, &QLineEdit::textEdited, this,
          [this](const QString& text) { setStep(&plans::Billing::freeUnder, text); });
  // Unlike the signals above, this one also comes when the code moves the current row, which is
  // why showPlan() blocks it. Choosing a package changes no document, so only the package's own
  // controls are refreshed.
  connect(packages_, &QListWidget::currentRowChanged, this, [this](int package) {
    packageIndex_ = package;
    if (const PlanRow* shown = plan()) showPackage(*shown);
  });
  connect(add_, &QPushButton::clicked, this, &PlanTermsPanel::addNewPackage);
  connect(remove_, &QPushButton::clicked, this, &PlanTermsPanel::removeCurrentPackage);
  connect(up_, &QPushButton::clicked, this, [this] { movePackage(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { movePackage(+1); });
  connect(minutes_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each package has its own undo number: kMinutes is 3, so typing in package 2 merges under 5
    // and never with typing in package 1. This works as long as kMinutes stays the last of
    // TypedField. The text may be captured by reference because the change is applied before this
    // call returns.
    changePackage([&text](plans::Package& p) { p.minutes.text = text.toStdString(); },
                  static_cast<int>(TypedField::kMinutes) + packageIndex_);
  });
  for (std::size_t d = 0; d < covers_.size(); ++d) {
    connect(covers_[d], &QCheckBox::clicked, this,
            [this, d](bool ticked) { changePackage([d, ticked](plans::Package& p) { p.covers[d] = ticked; }); });
  }
  connect(carryOver_, &QCheckBox::clicked, this,
          [this](bool ticked) { changePackage([ticked](plans::Package& p) { p.carryOver = ticked; }); });

  // The list would otherwise handle some of these keys itself, such as Ctrl with the arrows.
  packages_->installEventFilter(this);

  connect(rows_, &QItemSelectionModel::currentRowChanged, this, &PlanTermsPanel::showPlan);
  connect(editor_, &DocumentEditor::comparisonChanged, this, &PlanTermsPanel::showPlan);
  // No signal has come yet, so the first state is shown by hand.
  showPlan();
}

// QScrollArea limits its own hint to a modest size, so the hint is made here from the content. The
// box's explicit minimum width is not part of its hint and has to be merged in. Room for the
// vertical scroll bar is added, so that its appearing does not force sideways scrolling as well.
QSize PlanTermsPanel::sizeHint() const {
  const int frame = 2 * frameWidth();
  const QSize content = widget()->sizeHint().expandedTo(widget()->minimumSize());
  return QSize(content.width() + frame + verticalScrollBar()->sizeHint().width(), content.height() + frame);
}

// Follows the layout: the left column downwards, then the packages. Hidden and disabled controls
// stay in the chain, since Qt passes over them when Tab is pressed.
std::vector<QWidget*> PlanTermsPanel::tabOrder() const {
  std::vector<QWidget*> order = {kind_,     feePeriod_, billing_, first_, next_, freeUnder_,
                                 packages_, add_,       remove_,  up_,    down_, minutes_};
  order.insert(order.end(), covers_.begin(), covers_.end());
  order.push_back(carryOver_);
  return order;
}

// The plan of the current row, or null when no row is chosen or the row is past the last plan. It
// points into the editor's document, so take it as good only until the next edit: the handlers
// copy the row, change the copy and hand that over.
const PlanRow* PlanTermsPanel::plan() const {
  if (row_ < 0 || row_ >= editor_->planCount()) return nullptr;
  return &editor_->document().plans[static_cast<std::size_t>(row_)];
}

// Brings every control in line with the document. It runs when the table's row changes, when the
// comparison changes and when an edit came to nothing, so it must stand being called at each
// keystroke.
void PlanTermsPanel::showPlan() {
  const QModelIndex current = rows_->currentIndex();
  const int row = current.isValid() ? current.row() : -1;
  // Another row starts at its first package. The same row keeps its package, or typing in the
  // third one would jump back to the first at every key.
  if (row != row_) {
    row_ = row;
    packageIndex_ = 0;
  }
  const PlanRow* shown = plan();
  widget()->setEnabled(shown != nullptr);
  const bool billed = shown && shown->billed();
  kind_->setCurrentIndex(billed ? 1 : 0);
  fixedFormula_->setVisible(!billed);
  for (QWidget* field : std::initializer_list<QWidget*>{feePeriod_, billing_, first_, next_, freeUnder_}) {
    planForm_->setRowVisible(field, billed);
  }
  packageTerms_->setVisible(billed);
  if (!shown) {
    planName_->setText(tr("No plan is chosen in the table."));
    planName_->setToolTip({});
    return;
  }
  const QString name = Text(shown->name);
  planName_->setText(tr("Plan “%1”").arg(CutText(name, kMostNameChars)));
  planName_->setToolTip(ToolTipText(name));
  // Below, shown->billing is dereferenced, so a plan on the fixed formula must leave here. Its
  // billed controls are hidden already, and what they still hold is not seen.
  if (!billed) return;
  feePeriod_->setCurrentIndex(static_cast<int>(shown->feePeriod));
  billing_->setCurrentIndex(static_cast<int>(PresetOf(*shown->billing)));
  first_->showText(Text(shown->billing->first.text));
  next_->showText(Text(shown->billing->next.text));
  freeUnder_->showText(Text(shown->billing->freeUnder.text));

  const int count = static_cast<int>(shown->packages.size());
  // Taking out the current item or setting the current row would run the list's slot, which
  // overwrites packageIndex_. Blocked, the index that edit() has just set lasts until the clamp
  // below.
  const QSignalBlocker quiet(packages_);
  while (packages_->count() > count) delete packages_->takeItem(count);
  for (int i = 0; i < count; ++i) {
    const QString text = PlanTermsTexts::Packages({shown->packages[static_cast<std::size_t>(i)]});
    const QString cut = CutText(text, kMostPackageChars);
    // Rows are reused, and the list is never more than one item short here, so a single addItem()
    // is enough for item(i) to exist.
    if (i >= packages_->count()) packages_->addItem(cut);
    QListWidgetItem* item = packages_->item(i);
    if (item->text() != cut) item->setText(cut);
    item->setToolTip(ToolTipText(text));
  }
  // With 2 packages left, an index of 2 becomes 1; with none, both bounds are -1 and so is the
  // index. A lower bound of 0 would then lie above the upper one, which std::clamp does not allow.
  // An index of -1 becomes 0 once there is a package.
  packageIndex_ = std::clamp(packageIndex_, count > 0 ? 0 : -1, count - 1);
  packages_->setCurrentRow(packageIndex_);
  // Called outright, since the list's signal is blocked.
  showPackage(*shown);
}

// Fills the controls of the package at packageIndex_. With 3 packages, index 0 can only move down,
// 2 only up, and 1 both ways.
void PlanTermsPanel::showPackage(const PlanRow& plan) {
  const int count = static_cast<int>(plan.packages.size());
  const bool any = packageIndex_ >= 0 && packageIndex_ < count;
  remove_->setEnabled(any);
  up_->setEnabled(any && packageIndex_ > 0);
  down_->setEnabled(any && packageIndex_ + 1 < count);
  packageEditor_->setEnabled(any);
  // With no package chosen, an empty one is shown, so the disabled controls do not keep the
  // figures of the last.
  const plans::Package package = any ? plan.packages[static_cast<std::size_t>(packageIndex_)] : plans::Package{};
  minutes_->showText(Text(package.minutes.text));
  for (std::size_t d = 0; d < covers_.size(); ++d) {
    covers_[d]->setChecked(package.covers[d]);
    // The spoken name is made from the tick, so it has to be set again whenever the tick may have
    // changed. A click gets here too, through changePackage() and showPlan().
    covers_[d]->setAccessibleName(TickTexts::Spoken(tr(kDirectionNames[d]), package.covers[d]));
  }
  carryOver_->setChecked(package.carryOver);
  carryOver_->setAccessibleName(TickTexts::Spoken(tr("Unused minutes move to the next month"), package.carryOver));
  // Last, because the problem texts are made from what the fields hold: they must show this
  // package first.
  showProblems();
}

// Marks the fields whose figures the editor's check found wrong. The check's terms are matched to
// plans by row and to packages by index; where it has no entry, the plan is shown as having no
// problem.
void PlanTermsPanel::showProblems() {
  const std::vector<TermsProblems>& terms = editor_->check().terms;
  const TermsProblems problems = row_ >= 0 && static_cast<std::size_t>(row_) < terms.size()
                                     ? terms[static_cast<std::size_t>(row_)]
                                     : TermsProblems{};
  const auto mark = [](FigureEdit* field, CellProblem problem, const plans::BilledFigureInfo& figure) {
    // Called for every field, also with no problem, so that a mark left from another plan or
    // package is replaced.
    field->setProblem(ProblemTexts::TermProblem(problem, field->text(), figure));
  };
  mark(first_, problems.first, BilledFigure(plans::Section::kBilling, "first"));
  mark(next_, problems.next, BilledFigure(plans::Section::kBilling, "next"));
  mark(freeUnder_, problems.freeUnder, BilledFigure(plans::Section::kBilling, "free_under"));
  const bool listed = packageIndex_ >= 0 && static_cast<std::size_t>(packageIndex_) < problems.packageMinutes.size();
  mark(minutes_, listed ? problems.packageMinutes[static_cast<std::size_t>(packageIndex_)] : CellProblem::kNone,
       BilledFigure(plans::Section::kPackage, "minutes"));
  const bool coversNone = packageIndex_ >= 0 &&
                          static_cast<std::size_t>(packageIndex_) < problems.packageCovers.size() &&
                          problems.packageCovers[static_cast<std::size_t>(packageIndex_)] != CellProblem::kNone;
  const QString coversText = coversNone ? tr("The package covers no calls: tick one direction at least.") : QString();
  coversProblem_->setText(coversText);
  coversProblem_->setVisible(coversNone);
  // The label's text is repeated as each box's description, so it can be heard from the box
  // itself; an empty text takes it away again.
  for (QCheckBox* box : covers_) box->setAccessibleDescription(coversText);
}

// The one way from the controls to the document. A given package becomes the current one; without
// it the choice stays. The field number tells the editor which typing may merge into one undo
// step.
void PlanTermsPanel::edit(const PlanRow& after, const QString& stepText, std::optional<int> package, int field) {
  // Before editPlan(), because the signal it raises runs showPlan(), which already reads this
  // index.
  if (package) packageIndex_ = *package;
  // The editor's comparisonChanged shows the plan; with no change, the
  // controls go back to it.
  if (!editor_->editPlan(row_, after, stepText, field)) showPlan();
}

void PlanTermsPanel::setKind(int index) {
  const PlanRow* shown = plan();
  if (!shown) return;
  // The 0 is the package to choose, not an undo field. For a plan without packages showPlan()
  // turns it into -1.
  edit(index == 1 ? ToBilled(*shown) : ToFixedFormula(*shown), tr("kind change"), 0);
}

void PlanTermsPanel::setFeePeriod(int index) {
  const PlanRow* shown = plan();
  if (!shown || !shown->billed()) return;
  PlanRow after = *shown;
  after.feePeriod = static_cast<plans::FeePeriod>(index);
  edit(after, tr("fee period change"));
}

void PlanTermsPanel::setPreset(int index) {
  const PlanRow* shown = plan();
  if (!shown || !shown->billed()) return;
  const auto preset = static_cast<BillingPreset>(index);
  // Nothing is edited here, so the box stays at "own steps" until the next showPlan(), which sets
  // it again from the steps themselves.
  if (preset == BillingPreset::kCustom) {
    // The steps as they are, for the user to type.
    first_->setFocus(Qt::OtherFocusReason);
    first_->selectAll();
    return;
  }
  PlanRow after = *shown;
  after.billing = WithPreset(*after.billing, preset);
  edit(after, tr("billing change"));
}

// Serves all three step fields, told apart by the member pointer. The text is stored just as
// typed, even if it is no number: showProblems() then marks it, and the user's typing is not lost.
void PlanTermsPanel::setStep(plans::Figure plans::Billing::*step, const QString& text) {
  const PlanRow* shown = plan();
  if (!shown || !shown->billed()) return;
  PlanRow after = *shown;
  ((*after.billing).*step).text = text.toStdString();
  // Whatever is neither first nor next counts as freeUnder, so a further figure would need a case
  // of its own here to keep its undo steps apart.
  const TypedField field = step == &plans::Billing::first  ? TypedField::kFirst
                           : step == &plans::Billing::next ? TypedField::kNext
                                                           : TypedField::kFreeUnder;
  edit(after, tr("billing change"), std::nullopt, static_cast<int>(field));
}

void PlanTermsPanel::addNewPackage() {
  const PlanRow* shown = plan();
  if (!shown) return;
  // Right after the current package, or at the end when none is chosen: with package 1 current,
  // the new one goes to 2.
  const std::size_t at = packageIndex_ < 0 ? shown->packages.size() : static_cast<std::size_t>(packageIndex_) + 1;
  if (const std::optional<PlanRow> after = WithPackageAdded(*shown, at)) {
    // The focus comes after the edit: with no package before, the minutes field was disabled and
    // could not take it, and only now does it hold the new package's text to select.
    edit(*after, tr("new package"), static_cast<int>(std::min(at, shown->packages.size())));
    // Its minutes to type.
    minutes_->setFocus(Qt::OtherFocusReason);
    minutes_->selectAll();
  }
}

void PlanTermsPanel::removeCurrentPackage() {
  const PlanRow* shown = plan();
  if (!shown || packageIndex_ < 0) return;
  if (const std::optional<PlanRow> after = WithPackageRemoved(*shown, static_cast<std::size_t>(packageIndex_))) {
    // The package that moves into the gap becomes current. Removing the last of three gives min(2,
    // 1) = 1, the one before it; removing the only one gives min(0, -1) = -1, none.
    edit(*after, tr("package removal"), std::min(packageIndex_, static_cast<int>(after->packages.size()) - 1));
  }
}

// In the list, the keys that add, remove and move a plan in the table do
// the same to the packages.
bool PlanTermsPanel::eventFilter(QObject* watched, QEvent* event) {
  // Qt first asks with a ShortcutOverride whether the widget wants the key. Accepting that keeps a
  // window shortcut on the same key from taking it, and the key then arrives as a KeyPress.
  if (watched != packages_ || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)) {
    return QScrollArea::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const QKeyCombination pressed = key->keyCombination();
  const std::array<std::pair<QKeyCombination, std::function<void()>>, 4> actions = {{
      {QKeyCombination(Qt::Key_Insert), [this] { addNewPackage(); }},
      {QKeyCombination(Qt::Key_Delete), [this] { removeCurrentPackage(); }},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Up), [this] { movePackage(-1); }},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Down), [this] { movePackage(+1); }},
  }};
  for (const auto& [combination, act] : actions) {
    // The modifiers must match exactly, so Shift+Delete is left to the list.
    if (pressed != combination) continue;
    event->accept();
    // Both events of one press get here, and acting on the first as well would add or remove two
    // packages.
    if (event->type() == QEvent::KeyPress) act();
    // Also when the action had nothing to do, so the list does not use the key for its own
    // navigation.
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}

void PlanTermsPanel::movePackage(int delta) {
  const PlanRow* shown = plan();
  if (!shown || packageIndex_ < 0) return;
  if (const std::optional<PlanRow> after = WithPackageMoved(*shown, static_cast<std::size_t>(packageIndex_), delta)) {
    // The choice follows the moved package, from 2 to 1 when it goes up, so pressing again moves
    // the same one further.
    edit(*after, tr("package move"), packageIndex_ + delta);
  }
}

// Applies a change to a copy of the current package and hands the whole plan to edit(). The change
// gets a reference into the copy, so the document stays as it was until the editor takes the new
// row. The index is checked against the packages first, since the change writes to that element.
template <typename Change>
void PlanTermsPanel::changePackage(Change change, int field) {
  const PlanRow* shown = plan();
  if (!shown || packageIndex_ < 0 || static_cast<std::size_t>(packageIndex_) >= shown->packages.size()) return;
  PlanRow after = *shown;
  change(after.packages[static_cast<std::size_t>(packageIndex_)]);
  edit(after, tr("package change"), std::nullopt, field);
}

}  // namespace compare
