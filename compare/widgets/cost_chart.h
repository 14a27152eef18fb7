#ifndef COMPARE_WIDGETS_COST_CHART_H
#define COMPARE_WIDGETS_COST_CHART_H

// Monthly cost in conventional units against minutes per month, one line per
// plan. Along the minutes axis a band shows which plan is cheapest where,
// each change of plan labelled with its first minute, and a line marks the
// usage's own minutes.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"

QT_BEGIN_NAMESPACE
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace compare {

class CostChart : public QChartView {
  Q_OBJECT

 public:
  explicit CostChart(QWidget* parent = nullptr);

  // The plans of check.file with their curves; nothing when the usage is not
  // ready.
  void showCurves(const compare::DocumentCheck& check, const compare::CostCurves& curves);

  // What the band shows: each range's first and last minute and its plan's
  // index into the checked file (none: no plan can be priced there).
  const std::vector<plans::MinuteRange>& markedRanges() const { return ranges_; }
  // The minutes labelled along the axis, where the cheapest plan changes.
  QList<int> crossingMinutes() const;

  // The colour of the line of plan `index` of the checked file.
  static QColor PlanColour(std::size_t index);

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  QPointF position(double minutes, double dollars) const;
  void describe(const compare::DocumentCheck& check);

  QValueAxis* minutesAxis_;
  QValueAxis* costAxis_;
  QList<QLineSeries*> series_;
  std::vector<std::shared_ptr<const plans::CostCurve>> shown_;  // the curve each series shows
  std::vector<double> highest_;                                  // its highest cost
  std::vector<plans::MinuteRange> ranges_;
  std::optional<double> usageMinutes_;
  QString usageText_;  // the minutes as the field shows them
  int upTo_ = 0;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_COST_CHART_H
