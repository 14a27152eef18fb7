// SPDX-License-Identifier: MIT
#include "ui/Unit5.h"

#include <QPixmap>

#include "desktop/artwork.h"
#include "desktop/home_page.h"
#include "ui/widgets/make_control.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent, TControlsAt controlsAt)
    : TPlacedDialog(TPosition::poScreenCenter, QSize(298, 195), parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  // The visible title is English, so the name for screen readers is set separately, in Russian.
  setAccessibleName(QStringLiteral("О программе"));
  setAccessibleDescription(QStringLiteral("Название, версия и автор программы, ссылка на ее страницу"));
  MakeControlsAt(controlsAt);
}

void TAboutBox::CreateControls() {
  auto* panel = MakeControl<TPanel>(this, "Panel1", {8, 8, 281, 137});
  Panel1 = panel;

  // Children of the panel are placed relative to it: {8, 8} here is (16, 16) in the window.
  auto* icon = MakeControl<QLabel>(panel, "ProgramIcon", {8, 8, 33, 33});
  ProgramIcon = icon;
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(desktop::LoadArtwork(QStringLiteral(":/icons/zolvex.png")));

  ProductName = MakeLabel(panel, "ProductName", {64, 16}, QStringLiteral("Product Name: Zolvex"));
  // The escape is the Cyrillic small letter that looks like a Latin "a", so a search for "1.0a"
  // typed in Latin does not match it. HistoryLines() spells the version the same way.
  Version = MakeLabel(panel, "Version", {64, 40}, QStringLiteral("Version: 1.0\u0430"));
  Copyright = MakeLabel(panel, "Copyright", {8, 64}, QStringLiteral("Copyright:"));
  Label2 = MakeLabel(panel, "Label2", {64, 64}, QStringLiteral("Orbekin"));

  auto* link = Named(new TLinkLabel(panel), "LMDSimpleLabel1");
  LMDSimpleLabel1 = link;
  link->move(104, 64);
  link->setText(HomePageAddress());
  // Caption and target come from the same function, so the link opens the address it shows.
  link->SetJump(QUrl(HomePageAddress()));
  link->setAccessibleDescription(QStringLiteral("Открывает страницу программы в браузере"));

  Comments = MakeWrappedLabel(panel, "Comments", QRect(8, 88, 52, 13), QStringLiteral("Comments:"));
  Label1 = MakeWrappedLabel(panel, "Label1", QRect(64, 88, 193, 33),
                            QStringLiteral("Программа по расчету оптимального тарифа для сотового телефона"));

  // The button's parent is the window, not the panel: its top at 164 counts from the window and
  // lies below the panel's lower edge, 8 + 137 = 145.
  auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), "OKButton", {111, 164, 75, 25});
  OKButton = ok;
  ok->setDefault(true);
  DescribeAsClosing(ok);
  // Ends the dialog with result 1, the value of QDialog::Accepted, which exec() returns.
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
}
