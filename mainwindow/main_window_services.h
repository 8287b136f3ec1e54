// What the main window needs from outside: today's date, the common
// dialogs, the year sheet's printer and the system-information services of
// the About box. Tests pass doubles; the program passes the real ones.
#pragma once

#include <cstdint>
#include <functional>

#include "about/sys_info.h"
#include "calendar/view_options.h"
#include "ports/clock.h"
#include "ports/color_dialog.h"
#include "ports/font_dialog.h"

namespace sovaki {

struct MainWindowServices {
  const ports::Clock& Clock;
  ports::FontDialog& FontDialog;
  ports::ColorDialog& ColorDialog;
  // Prints the sheet of a year drawn with the given options.
  std::function<void(int16_t year, const ViewOptions& options)> PrintYear;
  const SysInfoServices& SysInfo;
};

}  // namespace sovaki
