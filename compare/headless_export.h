// SPDX-License-Identifier: MIT
#ifndef COMPARE_HEADLESS_EXPORT_H
#define COMPARE_HEADLESS_EXPORT_H

// The exports of a plan file written without a window being shown.

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include "calls/usage_import.h"

namespace compare {

class HeadlessExport {
  Q_DECLARE_TR_FUNCTIONS(HeadlessExport)

 public:
  // The picture's size.
  static constexpr QSize kChartSize{1000, 600};

  // As a plan file, standard input; as the CSV's file, standard output.
  static inline const QString kStandardStream = QStringLiteral("-");

  // Why the exports cannot be written where they are to go: onto the plan
  // file, or both onto one file; empty when they can.
  static QString ClashingPaths(const QString& planFile, const QString& csvPath, const QString& chartPath);

  // Reads `planFile` and writes the comparison's CSV to `csvPath` and the
  // chart to `chartPath` (each when not empty). With the call logs of
  // `calls`, their usage stands for the file's and billed plans are priced
  // over their calls, as zolvex-calc prices them. 0 when all is written;
  // otherwise 1, the reasons on standard error as "zolvex-compare: ...",
  // and nothing written.
  static int Run(const QString& planFile, const calls::UsageRequest& calls, const QString& csvPath,
                 const QString& chartPath);
};

}  // namespace compare

#endif  // COMPARE_HEADLESS_EXPORT_H
