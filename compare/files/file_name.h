// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_FILE_NAME_H
#define COMPARE_FILES_FILE_NAME_H

// File names as the file system has them. A name is bytes; Qt would turn
// those that are not UTF-8 into U+FFFD and so name another file. Here each
// such byte is held as the lone surrogate U+DC80 + (byte - 0x80), which no
// UTF-8 text holds, so that the name comes back byte for byte.

#include <QByteArray>
#include <QString>

namespace compare {

QString FileNameFromNative(const QByteArray& native);
QByteArray NativeFileName(const QString& name);

// The name for a person: each byte that is not UTF-8 as U+FFFD.
QString ShownFileName(const QString& name);

}  // namespace compare

#endif  // COMPARE_FILES_FILE_NAME_H
