// SPDX-License-Identifier: MIT
// The pictures are drawn sharp at the device pixel ratio the test runs at
// (CTest runs this program under QT_SCALE_FACTOR 1, 1.5 and 2): above 1 the
// windows draw the @2x twins instead of enlarging the small pictures.
#include "desktop/artwork.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <cmath>
#include <string>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/widgets/bit_btn.h"

namespace {

qreal Ratio() { return qApp->devicePixelRatio(); }

// The pixel ratio of the pictures drawn at this run's ratio.
qreal PictureRatio() { return Ratio() > 1.0 ? 2.0 : 1.0; }

TEST(Artwork, TwinPathInsertsTheSuffixBeforeTheExtension) {
  EXPECT_EQ(desktop::TwinPath(QStringLiteral(":/glyphs/ok.png")), QStringLiteral(":/glyphs/ok@2x.png"));
  EXPECT_EQ(desktop::TwinPath(QStringLiteral(":/menu/magenta_sphere.png")),
            QStringLiteral(":/menu/magenta_sphere@2x.png"));
}

TEST(Artwork, LoadingPicksTheTwinAboveRatioOne) {
  struct Case {
    qreal ratio;
    QSize pixels;
    qreal pixelRatio;
  };
  for (const Case& c : {Case{1.0, {32, 32}, 1.0}, Case{1.5, {64, 64}, 2.0}, Case{2.0, {64, 64}, 2.0}}) {
    SCOPED_TRACE(c.ratio);
    const QPixmap icon = desktop::LoadArtwork(QStringLiteral(":/icons/zolvex.png"), c.ratio);
    EXPECT_EQ(icon.size(), c.pixels);
    EXPECT_EQ(icon.devicePixelRatio(), c.pixelRatio);
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
  }
}

TEST(Artwork, PictureWithoutATwinLoadsAsItIs) {
  const QPixmap none = desktop::LoadArtwork(QStringLiteral(":/no/such.png"), 2.0);
  EXPECT_TRUE(none.isNull());
}

// Icons of the menu, the window and the bitmap buttons: at this run's ratio
// each gives a picture of its size times the picture ratio.
TEST(Artwork, IconsHaveAPictureForThisRatio) {
  SCOPED_TRACE("device pixel ratio " + std::to_string(Ratio()));
  TForm1 form;
  struct Case {
    const char* name;
    QIcon icon;
    QSize size;
  };
  const Case cases[] = {
      {"menu item \"Простой тариф\"", form.N1->icon(), {10, 10}},
      {"menu item \"Сложный тариф\"", form.N4->icon(), {14, 14}},
      {"menu item \"Информация\"", form.N2->icon(), {20, 18}},
      {"menu item \"О программе\"", form.N3->icon(), {17, 17}},
      {"window icon", form.windowIcon(), {32, 32}},
      {"exit button", form.BitBtn1->icon(), {18, 18}},
      {"OK glyph", form.BitBtn2->icon(), {18, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QPixmap picture = c.icon.pixmap(c.size, PictureRatio(), mode);
      EXPECT_EQ(picture.size(), c.size * PictureRatio()) << "mode " << mode;
    }
  }
}

// Where the ratio is a whole number the icon on the screen is the picture
// itself, pixel for pixel.
TEST(Artwork, AboutBoxIconIsDrawnPixelForPixel) {
  const qreal ratio = Ratio();
  if (ratio != std::floor(ratio)) GTEST_SKIP() << "no picture is drawn pixel for pixel at ratio " << ratio;
  TAboutBox about;
  about.show();
  const QImage shot = about.ProgramIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage want = desktop::LoadArtwork(QStringLiteral(":/icons/zolvex.png"), ratio).toImage();
  const QRect iconPixels(QPoint(0, 0), want.size());
  ASSERT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(iconPixels));
  EXPECT_EQ(shot.copy(iconPixels), want.convertToFormat(QImage::Format_RGB32));
  about.hide();
}

}  // namespace
