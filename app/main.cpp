// The program: map the faces, make the application, show the main window.
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "about/program_icon.h"
#include "app/dialog_memory.h"
#include "app/font_setup.h"
#include "mainwindow/frm_sovaki.h"
#include "app/print_command.h"
#include "toolkit/qt/qt_color_dialog.h"
#include "toolkit/qt/qt_file_system.h"
#include "toolkit/qt/qt_font_dialog.h"
#include "toolkit/qt/qt_message_box.h"
#include "toolkit/qt/qt_program_starter.h"
#include "toolkit/qt/system_clock.h"
#include "toolkit/registry.h"

namespace {

bool HasDisplay() {
  // Qt aborts without a display; an explicit platform (offscreen, for
  // example) needs none.
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "sovaki: no display found; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to "
                 "the display to open the window on\n");
    return 1;
  }
#endif
  sovaki::InstallFontSubstitutions();
  sovaki::KeepDialogMemoryInProcess();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sovaki");
  QApplication::setDesktopFileName(QStringLiteral("io.github.sovaki.Sovaki"));
  QApplication::setWindowIcon(sovaki::ProgramIcon());
  // Qt's own dialogs (colour, print) speak the desktop's language.
  QTranslator qtTranslations;
  if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslations);
  }
  // The menus, tooltips and dialogs use the window's Japanese face, as on a
  // Japanese desktop; otherwise their Japanese texts would fall back to a
  // second CJK face and load it as well.
  QFont menuFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  menuFont.setHintingPreference(QFont::PreferNoHinting);
  QApplication::setFont(menuFont);

  const sovaki::toolkit::SystemClock clock;
  sovaki::toolkit::QtFontDialog fontDialog;
  sovaki::toolkit::QtColorDialog colorDialog;

  // Made at the first print: the printer loads the print system, which a
  // run that never prints need not pay for in start-up time and memory. It
  // then lives for the run, so the dialog reopens on the last choice.
  std::unique_ptr<sovaki::toolkit::QtPrinter> printer;
  const std::unique_ptr<sovaki::toolkit::Registry> registry =
      sovaki::toolkit::CreateSystemRegistry();
  sovaki::toolkit::QtFileSystem fileSystem;
  sovaki::toolkit::QtProgramStarter starter;
  sovaki::toolkit::QtMessageBox messageBox(nullptr);
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  const sovaki::SysInfoServices sysInfo{*registry, fileSystem, starter, messageBox,
                                        desktop ? desktop : ""};

  sovaki::frmSovaki* window = nullptr;
  auto printYear = [&printer, &window](int16_t year, int16_t weekdayMode) {
    if (!printer) printer = std::make_unique<sovaki::toolkit::QtPrinter>();
    sovaki::printing::PrintYearSheetFromWindow(*printer, window, year, weekdayMode);
  };
  window = new sovaki::frmSovaki({clock, fontDialog, colorDialog, printYear, sysInfo});
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Show();
  return QApplication::exec();
}
