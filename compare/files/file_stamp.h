// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_FILE_STAMP_H
#define COMPARE_FILES_FILE_STAMP_H

// What a file was like when the window read or wrote it, so that a save
// can tell whether someone else has written it since: another program, or
// another window on the same file.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace compare {

struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  qint64 modified = 0;  // milliseconds since the epoch
  QByteArray hash;      // SHA-256 of the contents

  // The file as it is now; one that cannot be read does not exist.
  static FileStamp Of(const QString& path);

  // Whether the file holds other contents than it did: its size or its
  // hash differs (a file touched but not changed is the same).
  bool differsFrom(const FileStamp& before) const;
};

}  // namespace compare

#endif  // COMPARE_FILES_FILE_STAMP_H
