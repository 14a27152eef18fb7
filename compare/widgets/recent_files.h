// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_RECENT_FILES_H
#define COMPARE_WIDGETS_RECENT_FILES_H

// File > Open Recent: the plan files last opened or saved, the latest
// first, kept in the settings between runs.

#include <QObject>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QMenu;
QT_END_NAMESPACE

namespace compare {

class RecentFiles : public QObject {
  Q_OBJECT

 public:
  // The list fills `menu`, which it owns the items of.
  explicit RecentFiles(QMenu* menu, QObject* parent = nullptr);

  static constexpr int kMostFiles = 8;

  QStringList files() const;
  // Puts `path` first.
  void add(const QString& path);
  // Takes `path` off, as when it no longer opens.
  void remove(const QString& path);

 signals:
  void chosen(const QString& path);

 private:
  void store(const QStringList& files);
  void fillMenu();

  QMenu* menu_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_RECENT_FILES_H
