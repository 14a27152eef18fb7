// SPDX-License-Identifier: MIT
#include "compare/files/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <cerrno>

#include "compare/files/file_name.h"

namespace compare {

// Takes a fingerprint of a file (whether it could be read, its size, its modification time and its
// hash) and weighs one fingerprint against an earlier one. Of fills its stamp only once the file
// has been read to the end without an error, so a caller gets either a complete stamp or the
// default one with exists false.
FileStamp FileStamp::Of(const QString& path) {
  FileStamp stamp;
  // A FIFO or a device is never read here: it could block or never end.
  const int file = ::open(NativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return stamp;
  struct stat status {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // Anything but a regular file fails here, so the loop is not entered and the default stamp is
  // returned.
  bool read = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  char buffer[65536];
  // 0 bytes mark the end of the file; a read interrupted by a signal is tried again.
  for (ssize_t got = 0; read && (got = ::read(file, buffer, sizeof buffer)) != 0;) {
    if (got > 0) {
      hash.addData(QByteArrayView(buffer, got));
    } else if (errno != EINTR) {
      read = false;
    }
  }
  ::close(file);
  if (!read) return stamp;
  stamp.exists = true;
  stamp.size = status.st_size;
  // Nanoseconds are cut to whole milliseconds: 5 s and 7,900,000 ns give 5007.
  stamp.modified = static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
  stamp.hash = hash.result();
  return stamp;
}

bool FileStamp::differsFrom(const FileStamp& before) const {
  if (exists != before.exists) return true;
  // Two stamps of files that do not exist are the same, whatever their other fields hold.
  return exists && (size != before.size || hash != before.hash);
}

}  // namespace compare
