// SPDX-License-Identifier: MIT
#include "compare/files/file_identity.h"

#include <sys/stat.h>

#include <QByteArray>
#include <cstdlib>
#include <optional>
#include <utility>

#include "compare/files/file_name.h"

namespace compare {
namespace {

// Decides whether two names mean one file, by what the file system says of them and, only when
// neither can be looked up, by their paths. SameFile passes both names through NativeFileName
// first, since stat and realpath take bytes.
std::optional<std::pair<dev_t, ino_t>> DeviceAndInode(const QByteArray& path) {
  struct stat status {};
  // stat follows links, so a link gives the device and inode of its target.
  if (::stat(path.constData(), &status) != 0) return std::nullopt;
  return std::pair(status.st_dev, status.st_ino);
}

// The folder's links resolved; the name itself as written, since the file
// does not exist yet.
QByteArray CanonicalPath(QByteArray path) {
  // "plans.toml" becomes "./plans.toml", so there is a slash to split at.
  if (!path.startsWith('/')) path.prepend("./");
  const qsizetype slash = path.lastIndexOf('/');
  QByteArray folder = path.left(slash + 1);
  // realpath allocates the result, hence the free. When it fails, the folder stays as written.
  if (char* real = ::realpath(folder.constData(), nullptr)) {
    folder = QByteArray(real) + '/';
    std::free(real);
  }
  return folder + path.mid(slash + 1);
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const QByteArray first = NativeFileName(a);
  const QByteArray second = NativeFileName(b);
  const auto firstFile = DeviceAndInode(first);
  const auto secondFile = DeviceAndInode(second);
  if (firstFile && secondFile) return *firstFile == *secondFile;
  if (firstFile || secondFile) return false;
  return CanonicalPath(first) == CanonicalPath(second);
}

}  // namespace compare
