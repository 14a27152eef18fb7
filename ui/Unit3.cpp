// SPDX-License-Identifier: MIT
#include "ui/Unit3.h"

#include <QPixmap>

#include "desktop/artwork.h"
#include "ui/widgets/make_control.h"
#include "ui/widgets/window_style.h"

TForm3* Form3 = nullptr;

namespace {

QLabel* MakeRoadWorksSign(QWidget* parent, const char* name, int left, int top) {
  auto* image = MakeControl<QLabel>(parent, name, {left, top, 41, 41});
  image->setScaledContents(true);
  image->setPixmap(desktop::LoadArtwork(QStringLiteral(":/images/roadworks.png")));
  return image;
}

}  // namespace

TForm3::TForm3(QWidget* parent, TControlsAt controlsAt)
    : TPlacedDialog(TPosition::poDesktopCenter, QSize(479, 159), parent) {
  setObjectName(QStringLiteral("Form3"));
  // No caption. A single space rather than an empty title: given an empty
  // title, Qt's X11 and Wayland back ends show the application's name instead.
  setWindowTitle(QStringLiteral(" "));
  setAccessibleName(QStringLiteral("Сложный тариф"));
  setAccessibleDescription(QStringLiteral("Раздел еще в разработке"));
  MakeControlsAt(controlsAt);
}

void TForm3::CreateControls() {
  Label1 = MakeLabel(this, "Label1", {72, 56}, QStringLiteral("Извините, но раздел еще в разработке"),
                     WindowFont(kLargeFontPixels, /*bold=*/true), QColor::fromRgb(kClBlue));

  Image1 = MakeRoadWorksSign(this, "Image1", 16, 40);
  Image2 = MakeRoadWorksSign(this, "Image2", 424, 40);

  Bevel1 = MakeControl<TBevel>(this, "Bevel1", {8, 104, 457, 4});

  BitBtn1 = MakeOkButton({392, 120, 75, 25});
}
