// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_CHEAPEST_STATUS_H
#define COMPARE_WIDGETS_CHEAPEST_STATUS_H

// The status bar's word on the ranking: which plan is the cheapest and at
// what cost, or why none is ranked. A change of the cheapest plan is told
// to a screen reader as a change of this label's value (Qt 6.4 has no
// announcement event), not every new figure.

#include <QLabel>

namespace compare {

class DocumentEditor;

class CheapestStatus : public QLabel {
  Q_OBJECT

 public:
  explicit CheapestStatus(DocumentEditor* editor, QWidget* parent = nullptr);

 signals:
  // The cheapest plan changed: `news` was told to a screen reader.
  void announced(const QString& news);

 private:
  void showRanking();

  DocumentEditor* editor_;
  // The cheapest plans' names as last told; empty when none was ranked.
  QString toldCheapest_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_CHEAPEST_STATUS_H
