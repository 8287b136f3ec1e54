#include "app/application_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "about/program_icon.h"
#include "ports/faces.h"

namespace sovaki::app {

void SetUpApplicationLook() {
  QApplication::setApplicationName("Sovaki");
  QApplication::setDesktopFileName(QStringLiteral("io.github.sovaki.Sovaki"));
  QApplication::setWindowIcon(ProgramIcon());
  // Qt's own dialogs (colour, print) speak the desktop's language. The
  // translator serves the application's whole life.
  auto* qtTranslations = new QTranslator(QApplication::instance());
  if (qtTranslations->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qtTranslations);
  }
  // The menus, tooltips and dialogs use the window's Japanese face, as on a
  // Japanese desktop; otherwise their Japanese texts would fall back to a
  // second CJK face and load it as well.
  QFont menuFont(QString::fromUtf8(ports::kPropGothic), 9);
  menuFont.setHintingPreference(QFont::PreferNoHinting);
  QApplication::setFont(menuFont);
}

}  // namespace sovaki::app
