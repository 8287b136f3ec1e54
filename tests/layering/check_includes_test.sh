#!/usr/bin/env bash
# The include check against small trees of one source each: every arrow it
# guards is broken once and must fail, and the includes the folders rely on,
# a command-line program among them, must pass.
set -euo pipefail

check=$(dirname "$0")/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect FILE INCLUDE pass|fail
expect() {
  local file=$1 include=$2 want=$3 tree got
  tree=$(mktemp -d "$work/tree.XXXX")
  mkdir -p "$tree/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$tree/$file"
  if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "$file with $include: expected $want, got $got" >&2
    failures=$((failures + 1))
  fi
}

# Along the arrows.
expect calendar/calendar.h '#include <cstdint>' pass
expect calendar/lunar_date.cpp '#include "calendar/year_table.h"' pass
expect toolkit/form.h '#include <QMainWindow>' pass
expect toolkit/qt/qt_printer.cpp '#include "toolkit/qt/qt_printer.h"' pass
expect toolkit/qt/qt_printer.cpp '#include "toolkit/printer.h"' pass
expect toolkit/windows/windows_registry.cpp '#include <windows.h>' pass
expect about/sys_info.h '#include "toolkit/registry.h"' pass
expect printing/year_sheet.h '#include "calendar/calendar.h"' pass
expect mainwindow/frm_sovaki.h '#include "about/frm_sovaki_about.h"' pass
expect app/main.cpp '#include "toolkit/qt/system_clock.h"' pass
expect app/main.cpp '#include "toolkit/windows/windows_registry.h"' pass
expect cli/main.cpp '#include "calendar/calendar.h"' pass
expect cli/sheet_pdf.cpp '#include "printing/year_sheet.h"' pass
expect cli/sheet_pdf.cpp '#include "toolkit/qt/qt_printer.h"' pass
expect tests/printing/qt_printer_test.cpp '#include "toolkit/qt/qt_printer.h"' pass
expect bench/window_bench.cpp '#include "mainwindow/frm_sovaki.h"' pass
expect tests/printing/pdf_text.cpp '#include "pdf_text.h"' pass
expect toolkit/font.cpp '#include <gtest/gtest.h>' pass

# Against them.
expect calendar/calendar.h '#include <QString>' fail
expect calendar/calendar.h '#include <gtest/gtest.h>' fail
expect calendar/calendar.h '#include "toolkit/clock.h"' fail
expect calendar/calendar.h '#  include "gsl/span"' fail
expect toolkit/clock.h '#include "calendar/calendar.h"' fail
expect toolkit/form.cpp '#include "mainwindow/frm_sovaki.h"' fail
expect toolkit/qt/qt_printer.cpp '#include "printing/year_sheet.h"' fail
expect toolkit/label.cpp '#include "about/sys_info.h"' fail
expect toolkit/form.cpp '#include "toolkit/qt/qt_message_box.h"' fail
expect toolkit/qt/no_registry.cpp '#include "toolkit/windows/windows_registry.h"' fail
expect printing/year_sheet.cpp '#include "mainwindow/frm_sovaki.h"' fail
expect printing/year_sheet.cpp '#include "toolkit/qt/qt_printer.h"' fail
expect about/frm_sovaki_about.cpp '#include "mainwindow/calendar_state.h"' fail
expect about/sys_info.cpp '#include "toolkit/windows/windows_registry.h"' fail
expect mainwindow/navigation.cpp '#include "printing/year_sheet.h"' fail
expect mainwindow/navigation.cpp '#include "app/print_command.h"' fail
expect mainwindow/create_controls.cpp '#include "toolkit/qt/system_clock.h"' fail
expect cli/main.cpp '#include "mainwindow/frm_sovaki.h"' fail
expect cli/text_view.cpp '#include "toolkit/qt/qt_printer.h"' fail
expect widgets/panel.h '#include "toolkit/form.h"' fail

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "every case as expected"
