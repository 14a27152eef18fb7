// SPDX-License-Identifier: MIT
#include "compare/widgets/reading_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace compare {

QHBoxLayout* ReadingStatusRow(QLabel* status, QProgressBar* busy, const QString& busyName) {
  status->setWordWrap(true);
  status->setTextFormat(Qt::PlainText);
  // A long name or message wraps or is cut, never widens the dialog.
  status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  busy->setRange(0, 0);
  busy->setTextVisible(false);
  busy->setAccessibleName(busyName);
  busy->setMaximumWidth(busy->fontMetrics().averageCharWidth() * 12);
  QSizePolicy keepRoom = busy->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  busy->setSizePolicy(keepRoom);
  busy->hide();
  auto* row = new QHBoxLayout;
  row->addWidget(status, 1);
  row->addWidget(busy, 0, Qt::AlignTop);
  return row;
}

}  // namespace compare
