// SPDX-License-Identifier: MIT
#include "compare/widgets/cost_chart.h"

#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "calc/money.h"
#include "compare/document/drawn_plans.h"
#include "compare/model/long_texts.h"
#include "compare/widgets/axis_ticks.h"
#include "plans/figure_text.h"

namespace compare {
namespace {

// The constructor's top margin and foreground() both use these two sizes, so the room kept above
// the plot follows what is drawn there.
constexpr qreal kBandHeight = 8;
constexpr qreal kLabelGap = 3;
// The longest name the legend shows, in characters, before its "…".
constexpr int kLegendNameChars = 40;

// Both sides become double before the division, so the fraction survives. showCurves() passes
// minutes through here too, since FigureValue gives them in the same fixed-point scale as money.
double Units(calc::TMoney amount) { return static_cast<double>(amount) / static_cast<double>(calc::kMoneyOne); }

// The chart's axis numbers with the decimal separator the fields use.
QLocale NumberLocale() {
  // The Russian locale stands in for a decimal comma; any other separator gets the C locale and
  // its point.
  QLocale locale = calc::DecimalSeparator() == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
  // Russian would otherwise group thousands, so that 10000 came out with a gap in it.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// Enough decimals for every tick of `interval`, two at least (money).
int CostDecimals(double interval) {
  int decimals = 2;
  // Ticks are multiples of the interval, so decimals that write the interval exactly write every
  // tick. An interval of 0.25 is 25 at two decimals and stops there; 0.125 gives 12.5, goes on to
  // 125 and returns 3. The tolerance absorbs floating-point error, and four decimals is the limit.
  while (decimals < 4 &&
         std::abs(interval * std::pow(10.0, decimals) - std::round(interval * std::pow(10.0, decimals))) > 1e-6) {
    ++decimals;
  }
  return decimals;
}

// A chart to a screen reader, with its description; not a plain pane.
class AccessibleChart : public QAccessibleWidget {
 public:
  explicit AccessibleChart(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

// Qt asks the factory with the class names of an object, the most derived first. A null answer
// passes the question on to the other factories, so other widgets keep their usual interfaces.
QAccessibleInterface* CreateAccessibleChart(const QString& className, QObject* object) {
  if (className == QLatin1String(CostChart::staticMetaObject.className()) && object->isWidgetType()) {
    return new AccessibleChart(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

// Creates every series once; showCurves() later refills, renames and hides them rather than adding
// or removing any. The two area series hold no points: they are there for their legend entries,
// and x() also uses bandEntry_ to reach the axes.
CostChart::CostChart(QWidget* parent)
    : QChartView(parent),
      minutesAxis_(new QValueAxis(this)),
      costAxis_(new QValueAxis(this)),
      bandEntry_(new QAreaSeries(new QLineSeries(this))),
      leftOutEntry_(new QAreaSeries(new QLineSeries(this))) {
  // Accessibility factories belong to the whole process, so the first chart installs this one for
  // all later charts.
  static std::once_flag accessible;
  std::call_once(accessible, [] { QAccessible::installFactory(CreateAccessibleChart); });
  setObjectName(QStringLiteral("costChart"));
  setRenderHint(QPainter::Antialiasing);
  setAccessibleName(tr("Monthly cost by minutes"));
  // The view takes the focus, so that a screen reader reads its description;
  // the picture inside is no stop of its own.
  viewport()->setAccessibleName(accessibleName());
  QChart* chart = this->chart();
  chart->setLocalizeNumbers(true);
  chart->setLocale(NumberLocale());
  chart->legend()->setAlignment(Qt::AlignRight);
  // Room above the plot for the crossing labels and the band, clear of the
  // cost axis' highest label.
  const QFontMetricsF metrics(font());
  QMargins margins = chart->margins();
  // The sum is foreground()'s stack from the plot upwards: half a label height, a gap, the band, a
  // gap and a whole label height. A change to the layout there needs the same change here.
  margins.setTop(margins.top() + qCeil(metrics.height() * 1.5 + 2 * kLabelGap + kBandHeight));
  chart->setMargins(margins);
  minutesAxis_->setTitleText(tr("Minutes per month"));
  minutesAxis_->setLabelFormat(QStringLiteral("%.0f"));
  // Dynamic ticks stand at the anchor plus multiples of the interval, which lets setAxes() control
  // them through the interval alone.
  minutesAxis_->setTickType(QValueAxis::TicksDynamic);
  minutesAxis_->setTickAnchor(0);
  costAxis_->setTitleText(tr("Monthly cost, $"));
  // The plot's height changes with the window and the layout, so the title is fitted again each
  // time.
  connect(chart, &QChart::plotAreaChanged, this, &CostChart::fitCostTitle);
  costAxis_->setTickType(QValueAxis::TicksDynamic);
  costAxis_->setTickAnchor(0);
  chart->addAxis(minutesAxis_, Qt::AlignBottom);
  chart->addAxis(costAxis_, Qt::AlignLeft);
  bandEntry_->setParent(this);
  leftOutEntry_->setParent(this);
  bandEntry_->setName(tr("Cheapest"));
  bandEntry_->setPen(Qt::NoPen);
  // The plans without a line are grey in the band, and in the legend.
  leftOutEntry_->setPen(Qt::NoPen);
  leftOutEntry_->setBrush(LineColours::NotDrawnColour());
  // The order of adding is the order in the legend: the band, the lines by colour slot, then the
  // count of plans left out.
  chart->addSeries(bandEntry_);
  for (std::size_t slot = 0; slot < series_.size(); ++slot) {
    // The pen belongs to the slot and never changes, so a plan keeps its colour as long as it
    // keeps its slot.
    series_[slot] = new QLineSeries(this);
    series_[slot]->setPen(QPen(LineColours::Colour(slot), 2));
    chart->addSeries(series_[slot]);
    series_[slot]->setVisible(false);
  }
  chart->addSeries(leftOutEntry_);
  // A series can be attached only to an axis its chart already holds, so this comes after all the
  // addAxis and addSeries calls.
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(minutesAxis_);
    series->attachAxis(costAxis_);
  }
  leftOutEntry_->setVisible(false);
  setAxes(0);
}

// Qt Charts cuts a title longer than its axis to "Mon...": on a plot too
// low for the whole title, the axis says only its unit.
void CostChart::fitCostTitle(const QRectF& plot) {
  const QString whole = costsInRoubles_ ? tr("Cost, roubles") : tr("Monthly cost, $");
  const QString unit = costsInRoubles_ ? tr("roubles") : tr("$");
  // The title runs up the side of the plot, so its length is measured against the plot's height.
  const QString title = QFontMetricsF(costAxis_->titleFont()).horizontalAdvance(whole) <= plot.height() ? whole : unit;
  // A new title can change the layout and lead back here through plotAreaChanged; the comparison
  // ends that loop.
  if (costAxis_->titleText() != title) costAxis_->setTitleText(title);
}

void CostChart::setAxes(double highestCost) {
  // Each change lays the chart out anew: only when there is one. The range
  // and the interval change in the order that never asks for more ticks
  // than either end has: a wide range ticked at a narrow interval would
  // make its thousands of labels.
  const auto set = [](QValueAxis* axis, AxisTicks ticks) {
    // Going from 0–100 ticked by 10 to 0–10000 ticked by 1000, the interval must grow first, or
    // the chart would briefly ask for 1000 ticks. On the way back the range shrinks first, for the
    // same reason.
    const bool wider = ticks.interval > axis->tickInterval();
    if (wider) axis->setTickInterval(ticks.interval);
    if (axis->max() != ticks.end || axis->min() != 0) axis->setRange(0, ticks.end);
    if (!wider && axis->tickInterval() != ticks.interval) axis->setTickInterval(ticks.interval);
  };
  set(minutesAxis_, RoundTicks(std::max(upTo_, 1), true));
  const AxisTicks cost = RoundTicks(highestCost, false);
  set(costAxis_, cost);
  // Only %1 is replaced: two decimals give "%.2f".
  const QString format = QStringLiteral("%.%1f").arg(CostDecimals(cost.interval));
  if (costAxis_->labelFormat() != format) costAxis_->setLabelFormat(format);
}

// Refreshes all the state the chart paints from, and the order matters: ranges_ and upTo_ come
// first because the choice of plans and the axes need them, and drawn_ must be filled before
// markBandEntry() asks rangeColour() for colours. The repaint at the end lets drawForeground()
// pick up the new members.
void CostChart::showCurves(const DocumentCheck& check, const std::vector<RowResult>& results, CostCurves& curves,
                           std::optional<std::size_t> currentRow) {
  ranges_ = curves.ranges();
  upTo_ = curves.upTo();
  if (const bool inRoubles = CostsInRoubles(check.file); inRoubles != costsInRoubles_) {
    // Fitted at once, because a change of currency need not move the plot area and so might not
    // trigger the signal.
    costsInRoubles_ = inRoubles;
    fitCostTitle(chart()->plotArea());
  }
  const std::vector<std::size_t> plans =
      ranges_.empty() ? std::vector<std::size_t>{} : PlansToDraw(check, results, ranges_, currentRow);
  std::vector<QString> names;
  std::vector<std::size_t> rows;
  for (const std::size_t plan : plans) {
    names.push_back(QString::fromStdString(check.file.plans[plan].name));
    // Plans are counted by their index in the checked file, which can differ from their row in the
    // document.
    rows.push_back(check.rowOfPlan[plan]);
  }
  const std::vector<std::size_t> slotOf = colours_.assign(names, rows);
  const std::vector<CostLine> lines = curves.lines(check, plans);

  drawn_.clear();
  std::array<bool, LineColours::kColours> used{};
  double most = 0;
  // plans, names, slotOf and lines run in parallel: entry i of each is the same plan.
  for (std::size_t i = 0; i < slotOf.size(); ++i) {
    const std::size_t slot = slotOf[i];
    used[slot] = true;
    drawn_.emplace_back(plans[i], slot);
    QLineSeries* series = series_[slot];
    // A pasted name of 100 000 characters would hold the legend's layout
    // for seconds: the legend shows its beginning.
    const QString legend = CutText(names[i], kLegendNameChars);
    if (series->name() != legend) series->setName(legend);
    // shown_ keeps the points last given to each slot, so an unchanged line costs no redraw. A
    // hidden series keeps its points too, so the cache stays true for slots out of use.
    if (shown_[slot] != lines[i]) {
      shown_[slot] = lines[i];
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(lines[i].size()));
      for (const auto& [minute, amount] : lines[i]) points.append({static_cast<double>(minute), Units(amount)});
      series->replace(points);
    }
    // Outside the check above, so that unchanged lines still count towards the height of the cost
    // axis.
    for (const auto& point : lines[i]) most = std::max(most, Units(point.second));
    series->setVisible(true);
  }
  for (std::size_t slot = 0; slot < series_.size(); ++slot) {
    if (!used[slot]) series_[slot]->setVisible(false);
  }
  setAxes(most);

  const std::size_t priced = check.usageReady() ? check.file.plans.size() : 0;
  // The min keeps the unsigned subtraction from wrapping round. With 12 plans and 5 lines the
  // legend says 7; when the usage is not ready, priced is 0 and the entry stays hidden.
  const int leftOut = static_cast<int>(priced - std::min(priced, plans.size()));
  leftOutText_ = leftOut > 0 ? tr("Plans not drawn: %1").arg(leftOut) : QString();
  leftOutEntry_->setName(leftOutText_);
  leftOutEntry_->setVisible(leftOut > 0);
  markBandEntry();

  // usageText_ may keep an old value after this; it is read only while usageMinutes_ is set.
  usageMinutes_.reset();
  if (check.usageReady()) {
    if (const std::optional<calc::TMoney> minutes = plans::FigureValue(check.file.usage.minutes.text)) {
      usageMinutes_ = Units(*minutes);
      usageText_ = QString::fromStdString(plans::FigureToFieldText(check.file.usage.minutes.text));
    }
  }
  describe(check);
  viewport()->update();
}

// The band's entry in the legend shows the band's colours, side by side.
void CostChart::markBandEntry() {
  bandEntry_->setVisible(!ranges_.empty());
  QLinearGradient colours(0, 0, 1, 0);
  // In object mode the gradient's 0 to 1 spans whatever shape is filled, so it fits the legend's
  // marker at any size.
  colours.setCoordinateMode(QGradient::ObjectMode);
  for (std::size_t i = 0; i < ranges_.size(); ++i) {
    const double from = double(i) / double(ranges_.size());
    const double to = double(i + 1) / double(ranges_.size());
    colours.setColorAt(from, rangeColour(ranges_[i]));
    // A second stop of the same colour just before the next range gives hard edges instead of a
    // blend. Two ranges get stops at 0 and 0.499999, then at 0.5 and 0.999999. The shares are
    // equal, however many minutes a range covers.
    colours.setColorAt(std::max(from, to - 1e-6), rangeColour(ranges_[i]));
  }
  bandEntry_->setBrush(colours);
  for (QAreaSeries* entry : {bandEntry_, leftOutEntry_}) {
    for (QLegendMarker* marker : chart()->legend()->markers(entry)) marker->setPen(Qt::NoPen);
  }
}

QList<int> CostChart::crossingMinutes() const {
  QList<int> minutes;
  // The first range has no change of plan before it, so ranges 0–99, 100–250 and 251–500 give 100
  // and 251.
  for (std::size_t i = 1; i < ranges_.size(); ++i) minutes.append(ranges_[i].from);
  return minutes;
}

QList<QLineSeries*> CostChart::lines() const {
  QList<QLineSeries*> visible;
  for (QLineSeries* series : series_) {
    if (series->isVisible()) visible.append(series);
  }
  return visible;
}

QString CostChart::leftOutText() const { return leftOutText_; }

QColor CostChart::rangeColour(const costs::MinuteRange& range) const {
  for (const auto& [plan, slot] : drawn_) {
    // A range without a plan equals no index and falls through to grey, as does a plan that has no
    // line.
    if (range.plan == plan) return LineColours::Colour(slot);
  }
  return LineColours::NotDrawnColour();
}

// Puts the band into words for a screen reader. The ranges hold indices into check.file, so
// `check` must be the one they were computed from.
void CostChart::describe(const DocumentCheck& check) {
  QStringList parts;
  for (const costs::MinuteRange& range : ranges_) {
    const QString plan = range.plan ? QString::fromStdString(check.file.plans[*range.plan].name) : tr("no plan");
    // The name goes in last, so a "%1" inside it is not taken for a placeholder.
    parts.append(tr("%1–%2 minutes: %3").arg(range.from).arg(range.to).arg(plan));
  }
  setAccessibleDescription(parts.isEmpty() ? tr("No plan is ranked.")
                                           : tr("Cheapest by minutes: %1.").arg(parts.join(QStringLiteral("; "))));
}

double CostChart::x(double minutes) const {
  // The clamp lets callers ask for half a minute beyond either end: −0.5 lands on 0. Any series
  // would do for the mapping, as all share the same two axes.
  return chart()->mapToScene(chart()->mapToPosition({std::clamp(minutes, 0.0, double(upTo_)), 0}, bandEntry_)).x();
}

// Works out positions without painting, from the members showCurves() set. Without ranges the
// result is empty, the usage line included.
CostChart::Foreground CostChart::foreground(const QFontMetricsF& metrics) const {
  Foreground drawn;
  if (ranges_.empty() || upTo_ <= 0) return drawn;
  const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
  const QRectF scene = chart()->mapRectToScene(chart()->rect());
  // Clear of the half of the cost axis' top label that stands above the plot.
  const qreal bandBottom = plot.top() - metrics.height() / 2 - kLabelGap;
  drawn.band = QRectF(QPointF(x(0), bandBottom - kBandHeight), QPointF(x(upTo_), bandBottom));

  qreal lastRight = -1e9;
  for (const int minute : crossingMinutes()) {
    // The change is drawn halfway between two whole minutes: when one range ends at 99 and the
    // next starts at 100, the line stands at 99.5 and its label says 100.
    const qreal at = x(minute - 0.5);
    drawn.crossingLines.append(QLineF(at, plot.top(), at, plot.bottom()));
    const QString label = QString::number(minute);
    const qreal width = metrics.horizontalAdvance(label);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids, when a label is wider than the chart.
    const qreal left = std::clamp(at - width / 2, scene.left(), std::max(scene.left(), scene.right() - width));
    // The crossing keeps its line and loses only its label. lastRight stays at the last label
    // kept: if that ended at 120, a label starting at 122 is dropped and one at 123 stays.
    if (left < lastRight + kLabelGap) continue;
    drawn.crossingLabels.append(QRectF(left, drawn.band.top() - kLabelGap - metrics.height(), width, metrics.height()));
    drawn.labelledMinutes.append(minute);
    lastRight = left + width;
  }
  if (usageMinutes_ && *usageMinutes_ >= 0 && *usageMinutes_ <= upTo_) {
    const qreal at = x(*usageMinutes_);
    drawn.usageLine = QLineF(at, plot.top(), at, plot.bottom());
    const qreal width = metrics.horizontalAdvance(tr("usage: %1 min").arg(usageText_));
    // Right of the line, or left of it where the plot ends.
    const qreal left = at + kLabelGap + width <= plot.right() ? at + kLabelGap : at - kLabelGap - width;
    drawn.usageLabel = QRectF(left, plot.top() + kLabelGap, width, metrics.height());
  }
  return drawn;
}

void CostChart::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  painter->save();
  const QFontMetricsF metrics(painter->font());
  const Foreground drawn = foreground(metrics);
  if (!drawn.band.isNull()) {
    painter->setPen(Qt::NoPen);
    for (const costs::MinuteRange& range : ranges_) {
      painter->setBrush(rangeColour(range));
      // Half a minute added at both ends makes neighbouring ranges meet without a gap, exactly
      // under the crossing line.
      painter->drawRect(
          QRectF(QPointF(x(range.from - 0.5), drawn.band.top()), QPointF(x(range.to + 0.5), drawn.band.bottom())));
    }
    // A pen of width 0 is cosmetic: one pixel wide at any scale.
    painter->setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
    for (const QLineF& line : drawn.crossingLines) painter->drawLine(line);
    painter->setPen(palette().color(QPalette::Text));
    for (qsizetype i = 0; i < drawn.crossingLabels.size(); ++i) {
      painter->drawText(drawn.crossingLabels[i], Qt::AlignCenter, QString::number(drawn.labelledMinutes[i]));
    }
  }
  if (drawn.usageLine) {
    painter->setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
    painter->drawLine(*drawn.usageLine);
    painter->drawText(drawn.usageLabel, Qt::AlignLeft | Qt::AlignVCenter, tr("usage: %1 min").arg(usageText_));
  }
  // On the screen only, not in an exported picture.
  if (hasFocus() && painter->device() == viewport()) {
    painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // The painter works in scene coordinates, so the viewport's rectangle is mapped there. The
    // inset keeps the two-pixel frame from being cut off at the edges.
    painter->drawRect(mapToScene(viewport()->rect().adjusted(1, 1, -2, -2)).boundingRect());
  }
  painter->restore();
}

void CostChart::focusInEvent(QFocusEvent* event) {
  QChartView::focusInEvent(event);
  // The focus frame is part of drawForeground(), so gaining or losing the focus needs a repaint to
  // show or clear it.
  viewport()->update();
}

void CostChart::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  viewport()->update();
}

}  // namespace compare
