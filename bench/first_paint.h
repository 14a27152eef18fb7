// SPDX-License-Identifier: MIT
#ifndef BENCH_FIRST_PAINT_H
#define BENCH_FIRST_PAINT_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the event loop with exit code 0 once `window` has had its first paint
// event: the quit is queued behind the paint, so the painted backing store is
// flushed first. For the start-up probes only; the program itself never quits
// on its own.
class TQuitAfterFirstPaint : public QObject {
 public:
  explicit TQuitAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

#endif  // BENCH_FIRST_PAINT_H
