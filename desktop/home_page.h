// SPDX-License-Identifier: MIT
#ifndef DESKTOP_HOME_PAGE_H
#define DESKTOP_HOME_PAGE_H

#include <QString>

// The programs' home page: the About windows' link caption and target, and
// the end of the version history's feedback line.
inline QString HomePageAddress() { return QStringLiteral("https://zolvex.sourceforge.io/"); }

#endif  // DESKTOP_HOME_PAGE_H
