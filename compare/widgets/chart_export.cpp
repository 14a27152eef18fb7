// SPDX-License-Identifier: MIT
#include "compare/widgets/chart_export.h"

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "compare/files/plan_document_file.h"
#include "compare/widgets/cost_chart.h"

namespace compare {

namespace {

// Resizes the chart and lays it out at once, shown or not: a hidden view
// would otherwise size its chart only when shown.
void LayOut(CostChart& chart, QSize size) {
  if (chart.isVisible() && chart.size() == size) return;
  chart.resize(size);
  chart.setSceneRect(QRectF(QPointF(0, 0), size));
  chart.chart()->resize(size);
  // The chart places its axes and lines in events of its own.
  QCoreApplication::processEvents();
}

bool IsSvg(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }
bool IsPng(const QString& path) { return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive); }

}  // namespace

QString ChartExport::Save(CostChart& chart, const QString& path, QSize size, qreal pixelRatio) {
  if (!IsSvg(path) && !IsPng(path)) return tr("%1: a chart is saved as .png or .svg").arg(path);
  const QSize before = chart.size();
  LayOut(chart, size);
  const QRectF target(QPointF(0, 0), size);
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  bool drawn = false;
  if (IsSvg(path)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(size);
    svg.setViewBox(target);
    svg.setTitle(chart.accessibleName());
    svg.setDescription(chart.accessibleDescription());
    QPainter painter(&svg);
    chart.render(&painter, target, chart.rect());
    drawn = painter.end();
  } else {
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      chart.render(&painter, target, chart.rect());
    }
    drawn = image.save(&bytes, "PNG");
  }
  LayOut(chart, before);
  // An empty picture is never written over a file.
  if (!drawn) return tr("%1: the chart cannot be drawn").arg(path);
  return PlanDocumentFile::WriteAtomically(path, bytes.data());
}

}  // namespace compare
