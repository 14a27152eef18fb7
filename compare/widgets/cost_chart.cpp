#include "compare/widgets/cost_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "calc/money.h"
#include "plans/figure_text.h"

namespace compare {

namespace {

// A plan's cost grows in proportion to the minutes but for the rounding of
// its steps, so a line through 100 of its points looks no different from one
// through all, and draws many times faster; the marked ranges stay exact.
constexpr int kMostPointsPerLine = 100;
constexpr qreal kBandHeight = 8;
constexpr qreal kLabelGap = 3;

double Units(calc::TMoney amount) { return static_cast<double>(amount) / static_cast<double>(calc::kMoneyOne); }

// The chart's axis numbers with the decimal separator the fields use.
QLocale NumberLocale() {
  QLocale locale = calc::DecimalSeparator() == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QColor CostChart::PlanColour(std::size_t index) {
  // Told apart by most kinds of colour blindness (Okabe and Ito).
  static const QColor kColours[] = {
      QColor(0, 114, 178), QColor(213, 94, 0),  QColor(0, 158, 115),  QColor(204, 121, 167),
      QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 0, 0),     QColor(240, 228, 66),
  };
  return kColours[index % std::size(kColours)];
}

CostChart::CostChart(QWidget* parent)
    : QChartView(parent), minutesAxis_(new QValueAxis(this)), costAxis_(new QValueAxis(this)) {
  setObjectName(QStringLiteral("costChart"));
  setRenderHint(QPainter::Antialiasing);
  setAccessibleName(tr("Monthly cost by minutes"));
  QChart* chart = this->chart();
  chart->setLocalizeNumbers(true);
  chart->setLocale(NumberLocale());
  chart->legend()->setAlignment(Qt::AlignRight);
  minutesAxis_->setTitleText(tr("Minutes per month"));
  minutesAxis_->setLabelFormat(QStringLiteral("%.0f"));
  costAxis_->setTitleText(tr("Monthly cost, $"));
  costAxis_->setLabelFormat(QStringLiteral("%.2f"));
  chart->addAxis(minutesAxis_, Qt::AlignBottom);
  chart->addAxis(costAxis_, Qt::AlignLeft);
  minutesAxis_->setRange(0, 1);
  costAxis_->setRange(0, 1);
}

void CostChart::showCurves(const compare::DocumentCheck& check, const compare::CostCurves& curves) {
  const std::size_t count = curves.curves().size();
  while (static_cast<std::size_t>(series_.size()) > count) {
    QLineSeries* series = series_.takeLast();
    chart()->removeSeries(series);
    delete series;
  }
  shown_.resize(count);
  highest_.resize(count);
  while (static_cast<std::size_t>(series_.size()) < count) {
    auto* series = new QLineSeries(this);
    chart()->addSeries(series);
    series->attachAxis(minutesAxis_);
    series->attachAxis(costAxis_);
    series->setColor(PlanColour(static_cast<std::size_t>(series_.size())));
    series_.append(series);
  }

  upTo_ = curves.upTo();
  const int step = std::max(1, (upTo_ + kMostPointsPerLine - 1) / kMostPointsPerLine);
  double most = 0;
  for (std::size_t i = 0; i < count; ++i) {
    QLineSeries* series = series_[static_cast<qsizetype>(i)];
    const QString name = QString::fromStdString(check.file.plans[i].name);
    if (series->name() != name) series->setName(name);
    if (shown_[i] != curves.curves()[i]) {
      shown_[i] = curves.curves()[i];
      QList<QPointF> points;
      const plans::CostCurve& curve = *shown_[i];
      for (int m = 0; m <= upTo_; m = (m < upTo_ && m + step > upTo_) ? upTo_ : m + step) {
        if (const std::optional<calc::TMoney>& amount = curve[static_cast<std::size_t>(m)]) {
          points.append({static_cast<double>(m), Units(*amount)});
        }
        if (m == upTo_) break;
      }
      highest_[i] = 0;
      for (const QPointF& point : points) highest_[i] = std::max(highest_[i], point.y());
      series->replace(points);
    }
    most = std::max(most, highest_[i]);
  }
  minutesAxis_->setRange(0, std::max(upTo_, 1));
  costAxis_->setRange(0, most > 0 ? most * 1.05 : 1);
  costAxis_->applyNiceNumbers();

  ranges_ = curves.ranges();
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

QList<int> CostChart::crossingMinutes() const {
  QList<int> minutes;
  for (std::size_t i = 1; i < ranges_.size(); ++i) minutes.append(ranges_[i].from);
  return minutes;
}

void CostChart::describe(const compare::DocumentCheck& check) {
  QStringList parts;
  for (const plans::MinuteRange& range : ranges_) {
    const QString plan = range.plan ? QString::fromStdString(check.file.plans[*range.plan].name) : tr("no plan");
    parts.append(tr("%1–%2 minutes: %3").arg(range.from).arg(range.to).arg(plan));
  }
  setAccessibleDescription(parts.isEmpty() ? tr("No plan is ranked.")
                                           : tr("Cheapest by minutes: %1.").arg(parts.join(QStringLiteral("; "))));
}

QPointF CostChart::position(double minutes, double dollars) const {
  return chart()->mapToScene(chart()->mapToPosition({minutes, dollars}, series_.front()));
}

void CostChart::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (series_.isEmpty() || upTo_ <= 0) return;
  const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
  const qreal bandTop = plot.bottom() - kBandHeight;
  const auto x = [this](double minutes) { return position(std::clamp(minutes, 0.0, double(upTo_)), 0).x(); };

  painter->save();
  painter->setPen(Qt::NoPen);
  for (const plans::MinuteRange& range : ranges_) {
    if (!range.plan) continue;
    painter->setBrush(PlanColour(*range.plan));
    painter->drawRect(QRectF(QPointF(x(range.from - 0.5), bandTop), QPointF(x(range.to + 0.5), plot.bottom())));
  }

  const QFontMetricsF metrics(painter->font());
  painter->setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
  for (int minute : crossingMinutes()) {
    const qreal at = x(minute - 0.5);
    painter->drawLine(QPointF(at, plot.top()), QPointF(at, bandTop));
    const QString label = QString::number(minute);
    const qreal width = metrics.horizontalAdvance(label);
    painter->drawText(QPointF(at - width / 2, bandTop - kLabelGap - metrics.descent()), label);
  }
  if (usageMinutes_ && *usageMinutes_ >= 0 && *usageMinutes_ <= upTo_) {
    const qreal at = x(*usageMinutes_);
    painter->setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
    painter->drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    const QString label = tr("usage: %1 min").arg(usageText_);
    painter->drawText(QPointF(at + kLabelGap, plot.top() + metrics.ascent()), label);
  }
  painter->restore();
}

}  // namespace compare
