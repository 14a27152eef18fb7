// The pictures compiled into the windows library.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/bit_btn.h"

namespace {

// Checks the pictures from the resources at three stages: as plain image files, as the glyph on
// the OK button, and as pixmaps in the labels of two windows. Sizes are compared throughout, and
// corner pixels show whether the background is coloured or transparent.
struct PictureCase {
  const char* path;
  QSize size;
};

TEST(Pictures, LoadFromTheResourcesAtTheirSizes) {
  const PictureCase cases[] = {
      {":/glyphs/ok.png", QSize(36, 18)},       {":/glyphs/exit.png", QSize(36, 18)},
      {":/images/roadworks.png", QSize(40, 40)}, {":/icons/zolvex.png", QSize(32, 32)},
      {":/menu/green_disc.png", QSize(10, 10)}, {":/menu/magenta_sphere.png", QSize(14, 14)},
      {":/menu/question.png", QSize(20, 18)},   {":/menu/smile.png", QSize(17, 17)},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.path);
    const QImage image(QString::fromLatin1(c.path));
    // A null image ends the whole test, so later paths go unchecked until this one loads.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.size);
  }
}

TEST(Pictures, GlyphsAreOliveWhereTransparentAndIconAndSignAreOpaque) {
  // QRgb is laid out as alpha, red, green, blue: FF is opaque, then 80, 80, 00.
  const QRgb olive = 0xFF808000;
  EXPECT_EQ(QImage(":/glyphs/ok.png").pixel(0, 0), olive);
  EXPECT_EQ(QImage(":/glyphs/exit.png").pixel(0, 0), olive);
  EXPECT_EQ(QImage(":/icons/zolvex.png").pixel(0, 0), 0xFFFF00FFu);  // magenta, opaque
  // qRgb sets alpha to 255, so equality also proves the pixel opaque.
  EXPECT_EQ(QImage(":/images/roadworks.png").pixel(0, 0), qRgb(190, 190, 190));
}

TEST(OkButton, IsTheDefaultButtonWithModalResultOneAndTheTickGlyph) {
  struct Case {
    const char* name;
    TBitBtn* button;
    QString caption;
  };
  QWidget parent;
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
    EXPECT_EQ(c.button->iconSize(), QSize(18, 18));
  }
}

// The glyph file is opaque olive in its corner, so alpha 0 here shows that the button's icon no
// longer carries that colour.
TEST(OkButton, GlyphCellsAreTransparentWhereOlive) {
  QWidget parent;
  TBitBtn* button = TBitBtn::MakeOk(&parent);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
    // A device pixel ratio of 1.0 keeps the cell at 18 by 18 real pixels on any screen.
    const QImage cell = button->icon().pixmap(QSize(18, 18), 1.0, mode).toImage();
    EXPECT_EQ(qAlpha(cell.pixel(0, 0)), 0) << mode;
    EXPECT_NE(cell, button->icon().pixmap(QSize(18, 18), 1.0, mode == QIcon::Normal ? QIcon::Disabled : QIcon::Normal).toImage());
  }
}

TEST(Pictures, WindowsShowThemSignStretchedIconAtItsOwnSize) {
  TForm3 notice;
  EXPECT_EQ(notice.Image1->pixmap().size(), QSize(40, 40));
  // Scaled contents stretch the picture only when the label paints; the stored pixmap stays 40 by
  // 40.
  EXPECT_TRUE(notice.Image1->hasScaledContents());
  EXPECT_EQ(notice.Image2->pixmap().size(), QSize(40, 40));
  EXPECT_TRUE(notice.Image2->hasScaledContents());
  TAboutBox about;
  EXPECT_EQ(about.ProgramIcon->pixmap().size(), QSize(32, 32));
  EXPECT_FALSE(about.ProgramIcon->hasScaledContents());
}

}  // namespace
