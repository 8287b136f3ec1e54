#include "app/dialog_memory.h"

#include <QSettings>
#include <QString>

namespace sovaki {

void KeepDialogMemoryInProcess() {
  // The dialogs open their settings by scope and organisation, which Qt
  // offers no way to switch off; what can be set is the folder of such
  // settings. No file can ever exist below /dev/null, which is not a
  // folder (not even for root), so every read finds nothing and every write
  // fails quietly. On Windows these settings live in the registry, where
  // the native dialogs keep their own memory as every program's do.
  const QString nowhere = QStringLiteral("/dev/null");
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
  }
}

}  // namespace sovaki
