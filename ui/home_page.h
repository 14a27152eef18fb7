#ifndef UI_HOME_PAGE_H
#define UI_HOME_PAGE_H

#include <QString>

// The program's home page: the About window's link caption and target, and
// the end of the version history's feedback line.
inline QString HomePageAddress() { return QStringLiteral("https://zolvex.sourceforge.io/"); }

#endif  // UI_HOME_PAGE_H
