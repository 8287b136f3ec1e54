#include "about/program_icon.h"

// The resources live in a static library: registering them here keeps the
// linker from dropping them.
static void InitProgramIconResources() { Q_INIT_RESOURCE(program_icon); }

namespace sovaki {

QIcon ProgramIcon() {
  InitProgramIconResources();
  QIcon icon;
  for (const char* file :
       {":/icons/sovaki-16.png", ":/icons/sovaki-32.png", ":/icons/sovaki-48.png"}) {
    icon.addFile(QString::fromLatin1(file));
  }
  return icon;
}

}  // namespace sovaki
