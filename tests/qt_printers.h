// SPDX-License-Identifier: MIT
#ifndef TESTS_QT_PRINTERS_H
#define TESTS_QT_PRINTERS_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// How GoogleTest prints Qt values in a failure message: readable text in
// place of the bytes of the object. Found by argument-dependent lookup.

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }

inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }

inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << '(' << r.left() << ", " << r.top() << ") " << r.width() << " x " << r.height();
}

#endif  // TESTS_QT_PRINTERS_H
