// SPDX-License-Identifier: MIT
#include "compare/files/file_identity.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace compare {
namespace {

std::optional<std::pair<dev_t, ino_t>> DeviceAndInode(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return std::pair(status.st_dev, status.st_ino);
}

// The links of the folder resolved; the name itself as written, since it
// may not exist yet.
QString CanonicalPath(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) return info.canonicalFilePath();
  const QString folder = info.absoluteDir().canonicalPath();
  return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const auto first = DeviceAndInode(a);
  const auto second = DeviceAndInode(b);
  if (first && second) return *first == *second;
  if (first || second) return false;
  return CanonicalPath(a) == CanonicalPath(b);
}

}  // namespace compare
