// The program: map the faces, make the application, show the main window.
#include <QApplication>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/application_look.h"
#include "app/dialog_memory.h"
#include "app/heap_arenas.h"
#include "app/platform_start.h"
#include "app/print_command.h"
#include "mainwindow/frm_sovaki.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/qt_color_dialog.h"
#include "platform/qt/qt_file_system.h"
#include "platform/qt/qt_font_dialog.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/qt/system_clock.h"
#include "platform/system_registry.h"

int main(int argc, char** argv) {
  sovaki::ShareOneHeapArena();
  sovaki::platform::InstallFontSubstitutions();
  sovaki::KeepDialogMemoryInProcess();
  // Every way of having no usable display (none named, a dead one, a
  // platform that is not installed) ends in one line and status 1.
  std::optional<sovaki::PlatformStartGuard> platformStart(std::in_place);
  QApplication app(argc, argv);
  platformStart.reset();
  sovaki::app::SetUpApplicationLook();

  const sovaki::platform::SystemClock clock;
  sovaki::platform::QtFontDialog fontDialog;
  sovaki::platform::QtColorDialog colorDialog;

  // Keeps the last choice of the print dialog for the run.
  sovaki::app::PrintCommand printCommand;
  const std::unique_ptr<sovaki::ports::Registry> registry =
      sovaki::platform::CreateSystemRegistry();
  sovaki::platform::QtFileSystem fileSystem;
  sovaki::platform::QtProgramStarter starter;
  sovaki::platform::QtMessageBox messageBox(nullptr);
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  const sovaki::SysInfoServices sysInfo{*registry, fileSystem, starter, messageBox,
                                        desktop ? desktop : ""};

  auto printYear = [&printCommand](int16_t year, const sovaki::ViewOptions& options) {
    printCommand.Print(year, options);
  };
  auto* window = new sovaki::frmSovaki({clock, fontDialog, colorDialog, printYear, sysInfo});
  printCommand.SetOwner(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Show();
  return QApplication::exec();
}
