// SPDX-License-Identifier: MIT
#include "compare/widgets/about_box.h"

#include <QMessageBox>

#include "desktop/home_page.h"

namespace compare {

// Fills a translated rich-text template with the build's version and the home page address, the
// latter used both as link target and as link text, and shows it in Qt's modal about box over the
// given parent.
QString AboutBox::Text() {
  const QString home = HomePageAddress();
  return tr("<h3>Zolvex: plan comparison</h3>"
            "<p>Version %1</p>"
            "<p>Compares calling plans for a mobile phone by what a month of your own calls costs on each.</p>"
            "<p>Copyright: Orbekin. Free software under the MIT licence.</p>"
            "<p><a href=\"%2\">%2</a></p>")
      .arg(QStringLiteral(ZOLVEX_COMPARE_VERSION), home);
}

void AboutBox::Show(QWidget* parent) { QMessageBox::about(parent, tr("About Zolvex: plan comparison"), Text()); }

}  // namespace compare
