#include "about/program_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "about/program_icon_pixels.h"

namespace sovaki {

namespace {

// The icon as made once for the run; released with the application, since
// pixmaps must not outlive it.
QIcon* madeIcon = nullptr;

QIcon MakeProgramIcon() {
  QIcon icon;
  for (const IconPixels& size : kProgramIconPixels) {
    // The image reads the pixels where they are, and a pixmap of the
    // format the screen paints with shares them; nothing is decoded or
    // copied.
    const QImage image(reinterpret_cast<const uchar*>(size.Argb), size.Size, size.Size,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  if (!madeIcon) {
    madeIcon = new QIcon(MakeProgramIcon());
    qAddPostRoutine([] {
      delete madeIcon;
      madeIcon = nullptr;
    });
  }
  return *madeIcon;
}

}  // namespace sovaki
