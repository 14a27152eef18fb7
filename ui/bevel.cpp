#include "ui/bevel.h"

#include <QPainter>
#include <qdrawutil.h>

TBevel::TBevel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadeRect(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1, /*midLineWidth=*/0);
}

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
  qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, /*lineWidth=*/1);
}
