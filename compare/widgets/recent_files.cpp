// SPDX-License-Identifier: MIT
#include "compare/widgets/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "compare/files/file_name.h"
#include "compare/widgets/compare_settings.h"

namespace compare {
namespace {

const QString kKey = QStringLiteral("recentFiles");

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) { fillMenu(); }

// A settings file written by hand may hold any number: only the first are
// kept, so that a list of a million names cannot hold up the start.
QStringList RecentFiles::files() const {
  QStringList list = CompareSettings().value(kKey).toStringList();
  if (list.size() > kMostFiles) list.resize(kMostFiles);
  return list;
}

void RecentFiles::add(const QString& path) {
  // The settings hold text: a name that is not UTF-8 would come back as
  // another.
  if (ShownFileName(path) != path) return;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = files();
  list.removeAll(absolute);
  list.prepend(absolute);
  store(list.mid(0, kMostFiles));
}

void RecentFiles::remove(const QString& path) {
  QStringList list = files();
  if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0) store(list);
}

void RecentFiles::store(const QStringList& files) {
  CompareSettings().setValue(kKey, files);
  fillMenu();
}

void RecentFiles::fillMenu() {
  menu_->clear();
  const QStringList list = files();
  for (int i = 0; i < list.size(); ++i) {
    // "&1 plans.toml", the folder in the tool tip and status bar.
    const QString& path = list[i];
    QAction* item = menu_->addAction(
        tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    item->setToolTip(QDir::toNativeSeparators(path));
    item->setStatusTip(item->toolTip());
    connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
  }
  if (!list.isEmpty()) menu_->addSeparator();
  QAction* clear = menu_->addAction(tr("&Clear List"));
  clear->setEnabled(!list.isEmpty());
  connect(clear, &QAction::triggered, this, [this] { store({}); });
}

}  // namespace compare
