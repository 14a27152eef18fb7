// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_READING_STATUS_H
#define COMPARE_WIDGETS_READING_STATUS_H

// The line under a list that files fill in a thread of their own: what was
// found or went wrong, and a busy bar while the files are read.

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QString;

namespace compare {

// Sets up `status` and `busy` (hidden, its room kept) and lays them out in
// one row; `busyName` is what a screen reader says of the bar.
QHBoxLayout* ReadingStatusRow(QLabel* status, QProgressBar* busy, const QString& busyName);

}  // namespace compare

#endif  // COMPARE_WIDGETS_READING_STATUS_H
