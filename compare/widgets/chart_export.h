// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_CHART_EXPORT_H
#define COMPARE_WIDGETS_CHART_EXPORT_H

// The chart as a picture: PNG or SVG, chosen by the file's suffix.

#include <QCoreApplication>
#include <QSize>
#include <QString>

namespace compare {

class CostChart;

class ChartExport {
  Q_DECLARE_TR_FUNCTIONS(ChartExport)

 public:
  // Draws `chart` at `size` (device-independent pixels; a PNG has
  // `pixelRatio` pixels for each) into `path`; an empty error when saved.
  static QString Save(CostChart& chart, const QString& path, QSize size, qreal pixelRatio = 1);
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_CHART_EXPORT_H
