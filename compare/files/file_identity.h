// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_FILE_IDENTITY_H
#define COMPARE_FILES_FILE_IDENTITY_H

// Whether two names mean one file, however they are spelt: "plans.toml",
// "./plans.toml", a link to it or a second hard link.

#include <QString>

namespace compare {

// The same device and inode when both exist; otherwise the same canonical
// absolute path (the folder resolved, for a file not yet written).
bool SameFile(const QString& a, const QString& b);

}  // namespace compare

#endif  // COMPARE_FILES_FILE_IDENTITY_H
