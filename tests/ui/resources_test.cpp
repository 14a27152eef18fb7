// SPDX-License-Identifier: MIT
// The pictures compiled into the windows library.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <array>

#include "desktop/artwork.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/widgets/bit_btn.h"

namespace {

// Checks the pictures first as stored, then as the widgets show them. The stored ones are loaded
// by resource path, and again through desktop::TwinPath, which must lead to a picture of twice the
// width and height. The olive corner found in the glyph files is the one that must come out
// transparent in the OK button's icon. The tests share no state: each loads its own images or
// builds its own widgets.
struct PictureCase {
  const char* path;
  QSize size;
};

TEST(Pictures, LoadFromTheResourcesAtTheirSizes) {
  const PictureCase cases[] = {
      {":/glyphs/ok.png", QSize(36, 18)},        {":/glyphs/exit.png", QSize(36, 18)},
      {":/images/roadworks.png", QSize(40, 40)}, {":/icons/zolvex.png", QSize(32, 32)},
      {":/menu/green_disc.png", QSize(10, 10)},  {":/menu/magenta_sphere.png", QSize(14, 14)},
      {":/menu/question.png", QSize(20, 18)},    {":/menu/smile.png", QSize(17, 17)},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.path);
    const QImage image(QString::fromLatin1(c.path));
    // A path that is not in the resources gives a null image. The assertion then ends the whole
    // test, so later rows go unchecked.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.size);
    const QImage twin(desktop::TwinPath(QString::fromLatin1(c.path)));  // for pixel ratio 2
    ASSERT_FALSE(twin.isNull());
    EXPECT_EQ(twin.size(), 2 * c.size);
  }
}

TEST(Pictures, GlyphsAreOliveWhereTransparentAndIconAndSignAreOpaque) {
  // Alpha is 0xFF: the files hold olive as an ordinary opaque colour, and the transparency appears
  // only in the button's icon.
  const QRgb olive = 0xFF808000;
  const auto twins = [](const char* path) {
    return std::array{QImage(QString::fromLatin1(path)), QImage(desktop::TwinPath(QString::fromLatin1(path)))};
  };
  for (const QImage& image : twins(":/glyphs/ok.png")) EXPECT_EQ(image.pixel(0, 0), olive);
  for (const QImage& image : twins(":/glyphs/exit.png")) EXPECT_EQ(image.pixel(0, 0), olive);
  for (const QImage& image : twins(":/icons/zolvex.png")) EXPECT_EQ(image.pixel(0, 0), 0xFFFF00FFu);  // magenta, opaque
  // qRgb sets alpha to 255, so this comparison also demands an opaque pixel.
  for (const QImage& image : twins(":/images/roadworks.png")) EXPECT_EQ(image.pixel(0, 0), qRgb(190, 190, 190));
}

TEST(OkButton, IsTheDefaultButtonWithModalResultOneAndTheTickGlyph) {
  struct Case {
    const char* name;
    TBitBtn* button;
    QString caption;
  };
  QWidget parent;
  // The second row shows that a caption of its own changes the text and nothing else checked
  // below.
  const Case cases[] = {
      {"standard caption", TBitBtn::MakeOk(&parent), QStringLiteral("OK")},
      {"caption of its own", TBitBtn::MakeOk(&parent, QStringLiteral("Подсчитать")), QStringLiteral("Подсчитать")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.button->text(), c.caption);
    EXPECT_TRUE(c.button->isDefault());
    EXPECT_EQ(c.button->ModalResult(), 1);
    EXPECT_FALSE(c.button->icon().isNull());
    // Half the width of the 36 by 18 glyph file.
    EXPECT_EQ(c.button->iconSize(), QSize(18, 18));
  }
}

TEST(OkButton, GlyphCellsAreTransparentWhereOlive) {
  QWidget parent;
  TBitBtn* button = TBitBtn::MakeOk(&parent);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
    // The explicit ratio of 1.0 asks for 18 by 18 pixels whatever the screen's own ratio is.
    const QImage cell = button->icon().pixmap(QSize(18, 18), 1.0, mode).toImage();
    EXPECT_EQ(qAlpha(cell.pixel(0, 0)), 0) << mode;
    // Compares each mode with the other one, so a single picture used for both would fail.
    EXPECT_NE(
        cell,
        button->icon().pixmap(QSize(18, 18), 1.0, mode == QIcon::Normal ? QIcon::Disabled : QIcon::Normal).toImage());
  }
}

// Sizes in device-independent pixels: at a pixel ratio above 1 the windows
// show the twins, of twice the pixels.
TEST(Pictures, WindowsShowThemSignStretchedIconAtItsOwnSize) {
  // The expected ratio is 1 or 2, never between: at a scale of 1.5 the pixmap is still the twin
  // marked 2, and 80 pixels count as 40.
  const qreal ratio = qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
  TForm3 notice;
  for (const QLabel* image : {notice.Image1, notice.Image2}) {
    EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), QSize(40, 40));
    EXPECT_EQ(image->pixmap().devicePixelRatio(), ratio);
    EXPECT_TRUE(image->hasScaledContents());
  }
  TAboutBox about;
  EXPECT_EQ(about.ProgramIcon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
  EXPECT_EQ(about.ProgramIcon->pixmap().devicePixelRatio(), ratio);
  EXPECT_FALSE(about.ProgramIcon->hasScaledContents());
}

}  // namespace
