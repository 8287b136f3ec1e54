#include "about/program_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

// The resources live in a static library: registering them here keeps the
// linker from dropping them.
static void InitProgramIconResources() { Q_INIT_RESOURCE(program_icon); }

namespace sovaki {

namespace {

// The icon as decoded once for the run; released with the application, since
// pixmaps must not outlive it.
QIcon* decodedIcon = nullptr;

QIcon DecodeProgramIcon() {
  InitProgramIconResources();
  QIcon icon;
  for (const char* file :
       {":/icons/sovaki-16.png", ":/icons/sovaki-32.png", ":/icons/sovaki-48.png"}) {
    // Read by Qt's own PNG reader alone: left to guess, and even when told
    // the format, Qt loads every image-format plugin to ask each whether it
    // reads the file.
    QImageReader reader(QString::fromLatin1(file), "PNG");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  if (!decodedIcon) {
    decodedIcon = new QIcon(DecodeProgramIcon());
    qAddPostRoutine([] {
      delete decodedIcon;
      decodedIcon = nullptr;
    });
  }
  return *decodedIcon;
}

}  // namespace sovaki
