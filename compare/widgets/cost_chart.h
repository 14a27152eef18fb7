// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_COST_CHART_H
#define COMPARE_WIDGETS_COST_CHART_H

// Monthly cost in conventional units against minutes per month: a line for
// each of the cheapest plans and for the current one, each in a colour of
// its own that stays with it. Above the lines a band shows which plan is
// cheapest where, each change of plan labelled with its first minute, and a
// line marks the usage's own minutes.

#include <QChartView>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "compare/widgets/line_colours.h"

QT_BEGIN_NAMESPACE
class QAreaSeries;
class QFontMetricsF;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace compare {

class CostChart : public QChartView {
  Q_OBJECT

 public:
  explicit CostChart(QWidget* parent = nullptr);

  // The plans of check.file ranked as `results` (by row) says, the plan of
  // `currentRow` among them; nothing when the usage is not ready.
  void showCurves(const DocumentCheck& check, const std::vector<RowResult>& results, CostCurves& curves,
                  std::optional<std::size_t> currentRow = std::nullopt);

  // What the band shows: each range's first and last minute and its plan's
  // index into the checked file (none: no plan can be priced there).
  const std::vector<costs::MinuteRange>& markedRanges() const { return ranges_; }
  // The minutes labelled along the band, where the cheapest plan changes.
  QList<int> crossingMinutes() const;
  // The lines drawn, in the order of the legend.
  QList<QLineSeries*> lines() const;
  // How many plans have no line, in words; empty when every plan has one.
  QString leftOutText() const;

  // Where the band, the crossings and the usage are drawn, in the scene's
  // coordinates (the chart's own).
  struct Foreground {
    QRectF band;
    QList<QLineF> crossingLines;
    // Above the band; one that would touch the label before it is left out.
    QList<QRectF> crossingLabels;
    QList<int> labelledMinutes;
    std::optional<QLineF> usageLine;
    QRectF usageLabel;
  };
  Foreground foreground(const QFontMetricsF& metrics) const;

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  double x(double minutes) const;
  QColor rangeColour(const costs::MinuteRange& range) const;
  void describe(const DocumentCheck& check);
  void markBandEntry();
  void setAxes(double highestCost);
  void fitCostTitle(const QRectF& plot);

  QValueAxis* minutesAxis_;
  QValueAxis* costAxis_;
  QAreaSeries* bandEntry_;                                    // the band's entry in the legend
  QAreaSeries* leftOutEntry_;                                 // how many plans have no line, in the legend
  std::array<QLineSeries*, LineColours::kColours> series_{};  // one per colour
  std::array<CostLine, LineColours::kColours> shown_;
  LineColours colours_;
  bool costsInRoubles_ = false;                             // as soon as one billed plan is in the file
  std::vector<std::pair<std::size_t, std::size_t>> drawn_;  // plan of the checked file, its colour
  std::vector<costs::MinuteRange> ranges_;
  std::optional<double> usageMinutes_;
  QString usageText_;  // the minutes as the field shows them
  QString leftOutText_;
  int upTo_ = 0;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_COST_CHART_H
