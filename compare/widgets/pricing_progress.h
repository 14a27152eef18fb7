// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_PRICING_PROGRESS_H
#define COMPARE_WIDGETS_PRICING_PROGRESS_H

// How far the pricing over imported calls has gone, when it takes long:
// a progress dialog over the window, which stays painted meanwhile but
// takes no input, so that the document cannot change under the pricing.

#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QProgressDialog;
class QWidget;
QT_END_NAMESPACE

namespace compare {

class DocumentEditor;

class PricingProgress : public QObject {
  Q_OBJECT

 public:
  // Tells the progress of `editor`'s pricing over `window`.
  PricingProgress(DocumentEditor* editor, QWidget* window);

 private:
  void show(double done);
  void finish();

  QWidget* window_;
  QPointer<QProgressDialog> dialog_;  // while a long pricing goes on
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_PRICING_PROGRESS_H
