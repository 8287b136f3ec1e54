// The window icon is drawn from pixels kept in the program; they must be the
// PNGs' pixels exactly, so that the icon cannot drift from its source when
// the PNGs are rendered again without the pixels.
#include "about/program_icon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "about/program_icon_pixels.h"

namespace sovaki::testing {
namespace {

QImage Png(int size) {
  return QImage(QStringLiteral(":/icons/sovaki-%1.png").arg(size))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIconTest, EverySizeIsItsPngPixelForPixel) {
  for (const IconPixels& pixels : kProgramIconPixels) {
    SCOPED_TRACE(pixels.Size);
    const QImage png = Png(pixels.Size);
    ASSERT_EQ(png.size(), QSize(pixels.Size, pixels.Size));
    for (int y = 0; y < pixels.Size; ++y) {
      for (int x = 0; x < pixels.Size; ++x) {
        ASSERT_EQ(png.pixel(x, y), pixels.Argb[y * pixels.Size + x]) << x << "," << y;
      }
    }
  }
}

TEST(ProgramIconTest, TheIconHasTheThreeSizesAsDrawn) {
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(
        icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        Png(size));
  }
}

}  // namespace
}  // namespace sovaki::testing
