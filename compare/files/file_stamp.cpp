// SPDX-License-Identifier: MIT
#include "compare/files/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace compare {

FileStamp FileStamp::Of(const QString& path) {
  FileStamp stamp;
  QFile file(path);
  const QFileInfo info(path);
  // A FIFO or a device is never read here: it could block or never end.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return stamp;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return stamp;
  stamp.exists = true;
  stamp.size = info.size();
  stamp.modified = info.lastModified().toMSecsSinceEpoch();
  stamp.hash = hash.result();
  return stamp;
}

bool FileStamp::differsFrom(const FileStamp& before) const {
  if (exists != before.exists) return true;
  return exists && (size != before.size || hash != before.hash);
}

}  // namespace compare
